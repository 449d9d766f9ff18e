#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

/// A GLSL ES program for drawing quads. It is compiled by `link`, or when it first draws.
///
/// Attributes: "a_position" 0, "a_color" 1, "a_texCoord" 2. The renderer sets `uniform mat4 u_mvpMatrix` and puts
/// `uniform sampler2D u_texture` on unit 0; the sources declare what they use. Fragment floats have a default
/// precision.
class ShaderProgram : public Object {
public:
    enum Attribute : unsigned { kPosition = 0, kColor = 1, kTexCoord = 2 };

    /// Passes on `varying vec4 v_fragmentColor` and `varying vec2 v_texCoord`.
    static const char* const kStandardVertexSource;
    /// The threshold uniform of `createAlphaTest` programs.
    static inline const std::string kAlphaThreshold = "u_alpha_value";

    /// Texture times vertex colour: what a sprite without a program of its own is drawn with.
    static ShaderProgram* standard();
    /// A new program like the standard one that discards pixels whose alpha is at or below the threshold.
    static ShaderProgram* createAlphaTest(float threshold);
    static ShaderProgram* create(const std::string& vertexSource, const std::string& fragmentSource);

    ~ShaderProgram() override;
    bool init(const std::string& vertexSource, const std::string& fragmentSource);
    /// False, with the compiler's message logged, when the sources are faulty. Needs the GL context.
    bool link();
    void setUniform(const std::string& name, float value);
    const std::vector<std::pair<std::string, float>>& uniforms() const { return m_uniforms; }
    /// Tells programs apart even when one has taken the place in memory of another that is gone.
    uint64_t serial() const { return m_serial; }

    /// For the renderer: makes the program current, with its uniforms. False when it does not link.
    bool use(const float* mvpMatrix);

private:
    static uint64_t nextSerial();

    std::string m_vertexSource;
    std::string m_fragmentSource;
    std::vector<std::pair<std::string, float>> m_uniforms;
    unsigned m_name = 0;
    int m_matrixLocation = -1;
    bool m_faulty = false;
    uint64_t m_serial = nextSerial();
};

}  // namespace engine
