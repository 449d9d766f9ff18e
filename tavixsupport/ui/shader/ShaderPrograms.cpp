/*
 * Assembles three shader programs from shared pieces of source and hands them out. One `Programs`
 * object holds all three, and each getter returns one of its members. `g_IniShaderCacheAdd` goes
 * through the same getters, so it links the very programs that callers receive.
 */
#include "tavixsupport/ui/shader/ShaderPrograms.h"

#include <string>

#include "engine/core/Immortal.h"
#include "engine/render/ShaderProgram.h"

using engine::ShaderProgram;

namespace {

// The picture's own coordinates must stay within v 0 to 0.5: a vertex at v 0.25 takes its alpha
// from 0.75.
constexpr const char* kMaskedVertexSource = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvpMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying vec2 v_alphaCoord;

void main() {
    gl_Position = u_mvpMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
    v_alphaCoord = a_texCoord + vec2(0.0, 0.5);
})";

// A fragment stage is one way to read a texel, followed by one way to show it.

constexpr const char* kPlainTexel = R"(
uniform sampler2D u_texture;
varying vec2 v_texCoord;

vec4 texel() { return texture2D(u_texture, v_texCoord); }
)";

// Multiplies the colour by the alpha, so the result is premultiplied. Only `kMaskedVertexSource`
// writes `v_alphaCoord`, so this part must be paired with it.
constexpr const char* kMaskedTexel = R"(
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec2 v_alphaCoord;

vec4 texel() {
    float alpha = texture2D(u_texture, v_alphaCoord).r;
    return vec4(texture2D(u_texture, v_texCoord).rgb * alpha, alpha);
}
)";

constexpr const char* kShowTinted = R"(
varying vec4 v_fragmentColor;

void main() { gl_FragColor = v_fragmentColor * texel(); }
)";

// The weights add up to 1, so white stays white, while pure red becomes 0.299.
constexpr const char* kShowGray = R"(
void main() {
    vec4 color = texel();
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
)";

struct Programs {
    // The texel part comes first because GLSL wants `texel()` declared before `main` calls it.
    engine::Ref<ShaderProgram> gray =
        ShaderProgram::create(ShaderProgram::kStandardVertexSource, std::string(kPlainTexel) + kShowGray);
    engine::Ref<ShaderProgram> etc =
        ShaderProgram::create(kMaskedVertexSource, std::string(kMaskedTexel) + kShowTinted);
    engine::Ref<ShaderProgram> grayEtc =
        ShaderProgram::create(kMaskedVertexSource, std::string(kMaskedTexel) + kShowGray);
};

}  // namespace

bool g_IniShaderCacheAdd() {
    bool linked = true;
    for (ShaderProgram* program : {g_GetGrayProgram(), g_GetEtcProgram(), g_GetGrayEtcProgram()}) {
        // `&=` does not short-circuit, so the remaining programs are linked even after one fails.
        linked &= program->link();
    }
    return linked;
}

ShaderProgram* g_GetGrayProgram() {
    return engine::immortal<Programs>().gray;
}

ShaderProgram* g_GetEtcProgram() {
    return engine::immortal<Programs>().etc;
}

ShaderProgram* g_GetGrayEtcProgram() {
    return engine::immortal<Programs>().grayEtc;
}
