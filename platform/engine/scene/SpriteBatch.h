#pragma once

#include <string>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Draws many pieces of one texture: an open array of quads, which need no node each, and any child sprites.
class SpriteBatch : public Node {
public:
    /// The capacity is only a hint. Null when the texture is missing.
    static SpriteBatch* create(const std::string& file, size_t capacity = 0);
    static SpriteBatch* createWithTexture(Texture* texture, size_t capacity = 0);
    bool initWithTexture(Texture* texture, size_t capacity = 0);

    Texture* texture() const { return m_texture.get(); }
    void setTexture(Texture* texture) { m_texture = texture; }
    ShaderProgram* program() const { return m_program.get(); }
    void setProgram(ShaderProgram* program) { m_program = program; }

    /// In this node's space, drawn in order. They are read afresh each frame, so a change needs no announcing.
    std::vector<Quad>& quads() { return m_quads; }
    const std::vector<Quad>& quads() const { return m_quads; }
    /// An index past the end appends.
    void insertQuad(const Quad& quad, size_t index);
    /// An index past the end grows the array with empty quads.
    void updateQuad(const Quad& quad, size_t index);
    void removeQuad(size_t index);

    void draw() override;
    /// Also around the open quads, which may lie anywhere.
    std::optional<Rect> drawnArea() const override;

private:
    Ref<Texture> m_texture;
    Ref<ShaderProgram> m_program;
    std::vector<Quad> m_quads;
};

}  // namespace engine
