#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Colorable.h"

namespace engine {

/// A picture that fills its content size by stretching its middle and keeping its corners. Anchored at its centre.
///
/// The cap insets are the middle's rectangle, in pixels from the picture's top left; an empty one means the middle
/// third. Where the size is smaller than the two caps, they shrink to fit.
class NineSlice : public ColorNode {
public:
    /// An empty one. The other factories give null when their picture is missing.
    static NineSlice* create();
    static NineSlice* create(const std::string& file, const Rect& capInsets = {});
    static NineSlice* createWithFrame(SpriteFrame* frame, const Rect& capInsets = {});
    static NineSlice* createWithFrameName(const std::string& name, const Rect& capInsets = {});

    NineSlice();
    /// These may be called again to change the picture. The size becomes the picture's; a failure changes nothing.
    bool initWithFile(const std::string& file, const Rect& capInsets = {});
    bool initWithFrame(SpriteFrame* frame, const Rect& capInsets = {});

    SpriteFrame* frame() const { return m_frame.get(); }
    Size originalSize() const;
    const Rect& capInsets() const { return m_capInsets; }
    void setCapInsets(const Rect& capInsets) { m_capInsets = capInsets; }
    /// Setting it also sets the content size.
    const Size& preferredSize() const { return m_preferredSize; }
    void setPreferredSize(const Size& size);

    void draw() override;

private:
    Ref<SpriteFrame> m_frame;
    Rect m_capInsets;
    Size m_preferredSize;
};

}  // namespace engine
