#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// An off-screen picture: whatever is visited or drawn between `begin` and `end` lands in it.
class RenderTexture : public Node {
public:
    /// Starts transparent. Null for a size that GL cannot hold.
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;
    bool init(int width, int height);

    void begin();
    void end();

    /// A child that shows the picture upright, centred on this node. It can be taken out and outlive this node.
    Sprite* sprite() const { return m_sprite.get(); }
    /// The picture, top row first.
    Image image();

private:
    Ref<Texture> m_texture;
    Ref<Sprite> m_sprite;
    unsigned m_framebuffer = 0;
    unsigned m_stencil = 0;
};

}  // namespace engine
