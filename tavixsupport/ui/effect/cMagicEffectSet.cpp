/*
 * Drives a set's elements through their life: Init starts them, Process steps them and drops the
 * finished ones, and an emptied set fires the end callback. Each removal goes through RemoveMagic,
 * which terminates the element and detaches it.
 */
#include "tavixsupport/ui/effect/cMagicEffectSet.h"

#include <algorithm>

#include "engine/scene/Node.h"

cMagicEffectSet::cMagicEffectSet(const stMagicParam& request) : m_param(request.retaining()), m_node(request.node) {}

cMagicEffectSet::~cMagicEffectSet() {
    RemoveAll();
}

bool cMagicEffectSet::Init() {
    for (const auto& element : m_elements)
        if (!element->Init()) return false;
    m_status = eMagicStatus::Running;
    return true;
}

eMagicStatus cMagicEffectSet::Process(unsigned seconds) {
    // Walks a copy, as RemoveMagic changes m_elements during the loop. An element that finishes in
    // this step is dropped at the next.
    for (const auto& element : std::vector(m_elements)) {
        if (element->GetStatus() == eMagicStatus::Finished)
            RemoveMagic(element);
        else if (element->GetStatus() != eMagicStatus::Created)
            element->Process(seconds);
    }
    if (m_elements.empty() && m_status != eMagicStatus::Finished) {
        m_status = eMagicStatus::Finished;
        // Moved out before the call, so it fires once. Terminate sets Finished first and so skips
        // it.
        std::exchange(m_param.endCallback, {})(m_node, &m_param);
    }
    return m_status;
}

void cMagicEffectSet::Terminate() {
    m_status = eMagicStatus::Finished;
    RemoveAll();
}

bool cMagicEffectSet::AddMagic(iMagicEffect* element) {
    if (element) m_elements.emplace_back(element);
    return element != nullptr;
}

bool cMagicEffectSet::RemoveMagic(iMagicEffect* element) {
    // The erase may drop the last other reference, yet the element is used below.
    const engine::Ref<iMagicEffect> keptAlive = element;
    if (std::erase(m_elements, element) == 0) return false;
    element->Terminate();
    // An action that is in the middle of its step may keep the element for longer than this set lives.
    element->SetEffectSet(nullptr);
    return true;
}

void cMagicEffectSet::RemoveAll() {
    while (!m_elements.empty()) RemoveMagic(m_elements.front());
}
