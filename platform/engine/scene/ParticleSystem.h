#pragma once

#include <array>
#include <random>
#include <string>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Plist;

/// Emits particles as a ".plist" file describes (docs/particles.md). They stay behind when the emitter moves.
class ParticleSystem : public Node {
public:
    /// Null when the file or its picture is missing.
    static ParticleSystem* create(const std::string& file) { return engine::create<ParticleSystem>(file); }
    bool init(const std::string& file);

    std::size_t particleCount() const { return m_particles.size(); }
    bool isEmitting() const { return m_duration < 0 || m_age < m_duration; }

    void onEnter() override;
    void update(float seconds) override;
    void draw() override;
    /// Particles fly wherever their emitter sends them.
    std::optional<Rect> drawnArea() const override { return std::nullopt; }

private:
    /// A value that each particle draws from mean ± variance.
    struct Range {
        float mean = 0;
        float variance = 0;
    };
    /// What changes steadily over a particle's life.
    struct Look {
        std::array<float, 4> color{};
        float size = 0;
        float rotation = 0;
    };
    struct LookRange {
        std::array<Range, 4> color;
        Range size;
        Range rotation;
    };
    struct Particle {
        Point origin;  // where the emitter was in its parent
        Point offset;
        Point velocity;
        float radialAcceleration;
        float tangentialAcceleration;
        float life;
        float age;
        Look first;
        Look last;
    };

    void readSettings(const Plist& settings);
    float pick(Range range);
    Look pick(const LookRange& range);
    void emit();
    void advance(Particle& particle, float seconds) const;
    Quad quadOf(const Particle& particle) const;

    Ref<Texture> m_texture;
    Blend m_blend = Blend::Normal;
    std::size_t m_capacity = 0;
    float m_duration = 0;
    Point m_gravity;
    Range m_life, m_angle, m_speed, m_spreadX, m_spreadY, m_radialAcceleration, m_tangentialAcceleration;
    LookRange m_firstLook, m_lastLook;

    std::vector<Particle> m_particles;
    std::vector<Quad> m_quads;
    std::minstd_rand m_random;
    float m_age = 0;
    float m_particlesDue = 0;
};

}  // namespace engine
