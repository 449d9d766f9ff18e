/*
 * Turns a settings file into a running particle effect. Loading fills the ranges from which `emit`
 * draws each new particle's values. `update` then ages, moves and removes the living particles
 * before it emits new ones, and `draw` rebuilds one quad per particle from its age. A particle
 * keeps the emitter position of its birth, and `quadOf` subtracts the present one to leave it
 * behind. `init` has to succeed first, as it supplies the texture, the ranges and the capacity
 * that the rest relies on.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/io/Plist.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Bounds both what a settings file can ask for and the memory that `init` reserves.
constexpr int kMostParticles = 10000;
// Keeps two divisions away from zero: the emission rate in `update` and age over life in `quadOf`.
constexpr float kShortestLife = 0.01f;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// Unit vector for an angle counted anticlockwise from the right: 0 gives (1, 0), 90 gives (0, 1).
Point direction(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

}  // namespace

bool ParticleSystem::init(const std::string& file) {
    const Plist settings = Plist::load(file);
    if (!settings.isDictionary()) {
        reportMissing("file", file);
        return false;
    }
    // The picture's name is relative to the settings file's folder.
    const auto picture = std::filesystem::path(file).parent_path() / settings["textureFileName"].text();
    m_texture = TextureCache::instance().load(picture.string());
    if (!m_texture) return false;

    readSettings(settings);
    m_particles.reserve(m_capacity);
    m_quads.reserve(m_capacity);

    // Emitters side by side differ, yet a run can be repeated.
    static unsigned emitters = 0;
    m_random.seed(++emitters);
    return true;
}

void ParticleSystem::readSettings(const Plist& settings) {
    // Each range takes two entries: "life" reads `life` and `lifeSpread`, and `look("start")`
    // reads `startRed`, `startRedSpread` and so on.
    const auto range = [&](const std::string& key) {
        return Range{settings[key].number(), settings[key + "Spread"].number()};
    };
    const auto look = [&](const std::string& when) {
        return LookRange{{range(when + "Red"), range(when + "Green"), range(when + "Blue"), range(when + "Alpha")},
                         range(when + "Size"),
                         range(when + "Rotation")};
    };

    // Clamped while still signed, as a negative count would turn into a huge `size_t`.
    m_capacity = static_cast<std::size_t>(std::clamp(settings["particleCount"].integer(), 0, kMostParticles));
    // Without an entry the duration is -1, which `isEmitting` takes as endless.
    m_duration = settings["duration"].number(-1);
    m_blend = settings["glows"].boolean() ? Blend::Additive : Blend::Normal;
    m_gravity = {settings["gravityX"].number(), settings["gravityY"].number()};
    m_life = range("life");
    m_angle = range("angle");
    m_speed = range("speed");
    m_spreadX = range("x");
    m_spreadY = range("y");
    m_radialAcceleration = range("outwardPull");
    m_tangentialAcceleration = range("sidewaysPull");
    m_firstLook = look("start");
    m_lastLook = look("finish");
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    // Moving comes before emitting, so a new particle is first drawn at its birthplace with age 0.
    for (Particle& particle : m_particles) advance(particle, seconds);
    // Leaves only particles with age below life, so `quadOf` blends with a fraction below 1. The
    // survivors keep their order, oldest first.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Once the duration is over the living particles still fly on to their end.
    if (!isEmitting()) return;
    m_age += seconds;
    // At this rate the oldest particle dies just as the system is full.
    m_particlesDue += seconds * static_cast<float>(m_capacity) / std::max(m_life.mean, kShortestLife);
    for (; m_particlesDue >= 1 && m_particles.size() < m_capacity; --m_particlesDue) emit();
    // A full system leaves its due particles unpaid. Without this cap they would pile up and burst
    // out as soon as places came free. With 100 particles of 2 seconds, 50 fall due per second;
    // the fraction left after whole ones carries over to the next step.
    m_particlesDue = std::min(m_particlesDue, 1.f);
}

void ParticleSystem::draw() {
    m_quads.clear();
    for (const Particle& particle : m_particles) m_quads.push_back(quadOf(particle));
    Renderer::instance().drawQuads(m_quads, m_texture, nullptr, m_blend);
}

// Mean 2 with variance 0.5 gives values from 1.5 to 2.5.
float ParticleSystem::pick(Range range) {
    return range.mean + range.variance * std::uniform_real_distribution<float>(-1, 1)(m_random);
}

ParticleSystem::Look ParticleSystem::pick(const LookRange& range) {
    Look look{{}, std::max(0.f, pick(range.size)), pick(range.rotation)};
    // `quadOf` scales the channels to bytes, so they must stay between 0 and 1.
    for (std::size_t i = 0; i < look.color.size(); ++i) look.color[i] = std::clamp(pick(range.color[i]), 0.f, 1.f);
    return look;
}

void ParticleSystem::emit() {
    Particle particle{.origin = position(),
                      .offset = {pick(m_spreadX), pick(m_spreadY)},
                      .velocity = direction(pick(m_angle)) * pick(m_speed),
                      .radialAcceleration = pick(m_radialAcceleration),
                      .tangentialAcceleration = pick(m_tangentialAcceleration),
                      .life = std::max(pick(m_life), kShortestLife),
                      .age = 0,
                      .first = pick(m_firstLook),
                      .last = pick(m_lastLook)};
    // A negative mean finish size means "keep the start size". The range is tested because `pick`
    // has already raised the drawn size to 0 or more.
    if (m_lastLook.size.mean < 0) particle.last.size = particle.first.size;
    m_particles.push_back(particle);
}

void ParticleSystem::advance(Particle& particle, float seconds) const {
    const float distance = particle.offset.length();
    // At the very centre there is no outward direction; the zero vector avoids dividing by zero
    // and leaves gravity alone to act.
    const Point outward = distance > 0 ? particle.offset / distance : Point();
    // The sideways pull acts along outward turned a quarter anticlockwise: offset (3, 4) gives
    // outward (0.6, 0.8) and sideways (-0.8, 0.6).
    const Point acceleration = m_gravity + outward * particle.radialAcceleration +
                               Point(-outward.y, outward.x) * particle.tangentialAcceleration;
    particle.velocity += acceleration * seconds;
    particle.offset += particle.velocity * seconds;
    particle.age += seconds;
}

Quad ParticleSystem::quadOf(const Particle& particle) const {
    const float t = particle.age / particle.life;
    const auto channel = [&](std::size_t i) {
        return static_cast<std::uint8_t>(255 * std::lerp(particle.first.color[i], particle.last.color[i], t));
    };
    Quad quad;
    quad.setTextureRect({{}, m_texture->size()}, m_texture->size());
    quad.setColor({channel(0), channel(1), channel(2), channel(3)});

    // Born with the emitter at x = 100 and now 5 to the right, a particle whose emitter has moved
    // to 130 is drawn at 100 - 130 + 5 = -25, which is still 105 in the parent if the node is not
    // turned or scaled.
    const Point centre = particle.origin - position() + particle.offset;
    // Half the side, along the turned picture's own x axis. The minus makes positive rotation
    // clockwise. The quad is square whatever the picture's proportions.
    const Point right = direction(-std::lerp(particle.first.rotation, particle.last.rotation, t)) *
                        (std::lerp(particle.first.size, particle.last.size, t) / 2);
    const Point up(-right.y, right.x);
    const auto place = [](Vertex& vertex, Point point) {
        vertex.x = point.x;
        vertex.y = point.y;
    };
    place(quad.bottomLeft, centre - right - up);
    place(quad.bottomRight, centre + right - up);
    place(quad.topLeft, centre - right + up);
    place(quad.topRight, centre + right + up);
    return quad;
}

}  // namespace engine
