#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Colorable.h"

namespace engine {

/// Shows a texture, or a rectangle of one. Anchored at its centre; without a texture it draws nothing.
class Sprite : public ColorNode {
public:
    /// An empty sprite. The other factories give null when their picture is missing.
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithFrameName(const std::string& name);

    Sprite();
    /// These may be called again to change the picture. All of them go through `initWithTexture`.
    bool initWithFile(const std::string& file);
    bool initWithFrame(SpriteFrame* frame);
    virtual bool initWithTexture(Texture* texture, const Rect& rect);

    Texture* texture() const { return m_texture.get(); }
    /// Keeps the texture rectangle.
    virtual void setTexture(Texture* texture);
    /// In pixels from the texture's top left. Setting it also sets the content size.
    const Rect& textureRect() const { return m_rect; }
    void setTextureRect(const Rect& rect);
    /// A new frame for what the sprite shows now; null without a texture.
    SpriteFrame* frame() const;
    void setFrame(SpriteFrame* frame);

    /// Flips mirror the picture in place; children are not affected.
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);

    ShaderProgram* program() const { return m_program ? m_program.get() : ShaderProgram::standard(); }
    /// Null restores the standard program.
    void setProgram(ShaderProgram* program) { m_program = program; }
    Blend blend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }
    /// The depth given to the corners. Nothing tests depth: the order of drawing decides.
    float depth() const { return m_depth; }
    void setDepth(float depth);

    /// The quad in the sprite's own space, with its displayed colour.
    const Quad& quad();
    void draw() override;

private:
    void setPicture(const Rect& rect, bool rotated, const Point& trimOffset, const Size& untrimmedSize);

    Ref<Texture> m_texture;
    Ref<ShaderProgram> m_program;
    Rect m_rect;
    Point m_trimOffset;
    Size m_untrimmedSize;
    Quad m_quad;
    float m_depth = 0;
    Blend m_blend = Blend::Normal;
    bool m_rotated = false;
    bool m_flippedX = false;
    bool m_flippedY = false;
    bool m_quadStale = true;
};

}  // namespace engine
