/*
 * Draws a sprite through a fragment shader that replaces each texel's colour with its brightness.
 * The creators differ only in where the picture comes from. The shader is installed in
 * `initWithTexture` alone, so the file and frame creators depend on their base initialisers
 * passing through that override.
 */
#include "tavixsupport/ui/control/KxGraySprite.h"

#include "engine/render/SpriteFrameCache.h"

namespace {

// The three weights add up to 1, so white stays white and black stays black, while pure red
// becomes a gray of 0.299. Alpha passes through unchanged.
constexpr const char* kGrayFragmentSource = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float gray = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(gray, gray, gray, texel.a);
}
)";

}  // namespace

KxGraySprite* KxGraySprite::create(const std::string& file) {
    return engine::create<KxGraySprite, &KxGraySprite::initWithFile>(file);
}

KxGraySprite* KxGraySprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    return engine::create<KxGraySprite, &KxGraySprite::initWithFrame>(frame);
}

KxGraySprite* KxGraySprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(engine::SpriteFrameCache::instance().frame(name));
}

KxGraySprite* KxGraySprite::createWithTexture(engine::Texture* texture, const engine::Rect& rect) {
    return engine::create<KxGraySprite, &KxGraySprite::initWithTexture>(texture, rect);
}

bool KxGraySprite::initWithTexture(engine::Texture* texture, const engine::Rect& rect) {
    if (!texture || !Sprite::initWithTexture(texture, rect)) return false;
    setProgram(engine::ShaderProgram::create(engine::ShaderProgram::kStandardVertexSource, kGrayFragmentSource));
    return true;
}
