/*
 * Keeps listeners and their registry pointing at each other, so that whichever is destroyed first
 * removes itself from the other.
 */
#include "common/event/cListener.h"

#include <algorithm>

namespace nsCommon {

iListen::iListen(cListener* registry) : m_listener(registry) {
    if (m_listener) m_listener->RegisterListen(this);
}

iListen& iListen::operator=(const iListen& other) {
    if (this == &other) return *this;
    // Leaving before joining puts the object at the end of the list, even when both objects share
    // one registry.
    if (m_listener) m_listener->UnregisterListen(this);
    m_listener = other.m_listener;
    if (m_listener) m_listener->RegisterListen(this);
    return *this;
}

iListen::~iListen() {
    if (m_listener) m_listener->UnregisterListen(this);
}

bool cListener::RegisterListen(iListen* listen) {
    if (!listen) return false;
    if (std::find(m_listens.begin(), m_listens.end(), listen) == m_listens.end()) m_listens.push_back(listen);
    return true;
}

bool cListener::UnregisterListen(iListen* listen) {
    std::erase(m_listens, listen);
    return true;
}

void cListener::ClearListen() {
    // Only the back pointers are reset here; unregistering would erase from the list while the
    // loop walks it.
    for (iListen* listen : m_listens) listen->ClearListener();
    m_listens.clear();
}

}  // namespace nsCommon
