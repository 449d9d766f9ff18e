/*
 * Builds GL programs from source text, lazily and at most once for each set of sources. `init`
 * only stores text; `link` compiles it when first asked, and `use` calls `link` before each draw,
 * so programs can be created without touching GL. Uniform values are kept on the CPU side and sent
 * again by each `use`. Changing one first makes the renderer draw what it has collected.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>
#include <array>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr const char* kStandardFragmentSource = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
})";

constexpr const char* kAlphaTestFragmentSource = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alpha_value;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    if (texel.a <= u_alpha_value) discard;
    gl_FragColor = v_fragmentColor * texel;
})";

// Medium precision cannot address every pixel of a shared page.
constexpr const char* kFragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

using Message = std::array<char, 1024>;

void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A stage that fails is logged here but attached all the same; linking then fails too, and
    // that is how `link` learns of it.
    if (!compiled) {
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        log("shader does not compile: %s", message.data());
    }
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it lives until the program is deleted and
    // needs no further care.
    glDeleteShader(shader);
}

struct StandardProgram : ShaderProgram {
    StandardProgram() { init(kStandardVertexSource, kStandardFragmentSource); }
};

}  // namespace

const char* const ShaderProgram::kStandardVertexSource = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvpMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_mvpMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

ShaderProgram* ShaderProgram::standard() {
    return &immortal<StandardProgram>();
}

ShaderProgram* ShaderProgram::createAlphaTest(float threshold) {
    ShaderProgram* program = create(kStandardVertexSource, kAlphaTestFragmentSource);
    program->setUniform(kAlphaThreshold, threshold);
    return program;
}

ShaderProgram* ShaderProgram::create(const std::string& vertexSource, const std::string& fragmentSource) {
    return engine::create<ShaderProgram>(vertexSource, fragmentSource);
}

// Counting starts at 1, so no program has serial 0.
uint64_t ShaderProgram::nextSerial() {
    static uint64_t count = 0;
    return ++count;
}

ShaderProgram::~ShaderProgram() {
    if (m_name) glDeleteProgram(m_name);
}

bool ShaderProgram::init(const std::string& vertexSource, const std::string& fragmentSource) {
    // Zeroing the name makes the next `link` build from the new sources. Uniform values set
    // earlier are kept.
    if (m_name) glDeleteProgram(std::exchange(m_name, 0));
    m_vertexSource = vertexSource;
    m_fragmentSource = kFragmentPreamble + fragmentSource;
    return true;
}

bool ShaderProgram::link() {
    // The name is set even after a failed attempt, so faulty sources are compiled and logged once,
    // not at every draw.
    if (m_name) return !m_faulty;
    m_name = glCreateProgram();
    attach(m_name, GL_VERTEX_SHADER, m_vertexSource);
    attach(m_name, GL_FRAGMENT_SHADER, m_fragmentSource);
    // Attribute locations take effect only at linking, so they must be bound before it.
    glBindAttribLocation(m_name, kPosition, "a_position");
    glBindAttribLocation(m_name, kColor, "a_color");
    glBindAttribLocation(m_name, kTexCoord, "a_texCoord");
    glLinkProgram(m_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    m_faulty = !linked;
    if (m_faulty) {
        Message message{};
        glGetProgramInfoLog(m_name, message.size(), nullptr, message.data());
        log("shader program does not link: %s", message.data());
        return false;
    }
    // Samplers need no setting: they start on unit 0.
    m_matrixLocation = glGetUniformLocation(m_name, "u_mvpMatrix");
    return true;
}

void ShaderProgram::setUniform(const std::string& name, float value) {
    // Collected quads read the uniforms only when they are drawn, so they must go out before the
    // value changes.
    Renderer::instance().flush();
    for (auto& uniform : m_uniforms) {
        if (uniform.first != name) continue;
        uniform.second = value;
        return;
    }
    m_uniforms.emplace_back(name, value);
}

bool ShaderProgram::use(const float* mvpMatrix) {
    if (!link()) return false;
    glUseProgram(m_name);
    glUniformMatrix4fv(m_matrixLocation, 1, GL_FALSE, mvpMatrix);
    // Uniforms are set on the current program, hence after `glUseProgram`. A name the program
    // lacks gives location -1, which GL ignores.
    for (const auto& [name, value] : m_uniforms) glUniform1f(glGetUniformLocation(m_name, name.c_str()), value);
    return true;
}

}  // namespace engine
