#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace engine {

/// What a node with a colour and an opacity offers. Plain nodes lack it: ask with `dynamic_cast<Colorable*>`.
class Colorable {
public:
    virtual Color3 color() const = 0;
    virtual void setColor(const Color3& color) = 0;
    virtual uint8_t opacity() const = 0;
    virtual void setOpacity(uint8_t opacity) = 0;

protected:
    ~Colorable() = default;
};

/// Multiplies two colours channel by channel.
Color4 modulate(const Color4& a, const Color4& b);

/// Gives a node class a colour and an opacity, which reach its children only when told to cascade.
template <class Base>
class Colored : public Base, public Colorable {
public:
    Color3 color() const override { return m_color; }
    void setColor(const Color3& color) override { m_color = color; }
    uint8_t opacity() const override { return m_opacity; }
    void setOpacity(uint8_t opacity) override { m_opacity = opacity; }

    void setCascadeColor(bool cascade) { m_cascadesColor = cascade; }
    void setCascadeOpacity(bool cascade) { m_cascadesOpacity = cascade; }

    /// The node's own colour and opacity under those that cascade from its parent.
    Color4 displayedColor() const {
        const Color4 own{m_color.r, m_color.g, m_color.b, m_opacity};
        return this->parent() ? modulate(own, this->parent()->tintForChildren()) : own;
    }

    Color4 tintForChildren() const override {
        if (!m_cascadesColor && !m_cascadesOpacity) return Base::tintForChildren();
        Color4 tint = displayedColor();
        if (!m_cascadesColor) tint.r = tint.g = tint.b = 255;
        if (!m_cascadesOpacity) tint.a = 255;
        return tint;
    }

private:
    Color3 m_color{255, 255, 255};
    uint8_t m_opacity = 255;
    bool m_cascadesColor = false;
    bool m_cascadesOpacity = false;
};

using ColorNode = Colored<Node>;

}  // namespace engine
