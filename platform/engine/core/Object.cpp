#include "engine/core/Object.h"

namespace engine {
namespace {

std::atomic<std::size_t> liveObjects = 0;

}  // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
}

std::size_t Object::liveCount() {
    return liveObjects;
}

void Object::release() const {
    // A destructor may hold its own object for a moment; letting go again must not destroy it twice.
    if (m_references.fetch_sub(1, std::memory_order_acq_rel) != 1 || m_dying) return;
    m_dying = true;
    m_lifeToken.reset();
    delete this;
}

std::weak_ptr<const void> Object::lifeToken() const {
    if (!m_lifeToken && !m_dying) m_lifeToken = std::make_shared<char>();
    return m_lifeToken;
}

}  // namespace engine
