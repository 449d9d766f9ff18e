/*
 * Creates effects by name, drives them once per step of the scheduler and fetches whatever they
 * lack. CreateMagic turns a table row and the rows chained to it into one set, registers it under
 * a handle and wakes the loop. Run then handles finished downloads, answers requests that could
 * not be shown, processes the sets and last collects the finished ones. Removing an effect by
 * handle, name or node just marks it as finished, and the next Run takes it out. Callbacks may
 * re-enter the manager at nearly any point, so lists are swapped out or copied before they are
 * walked.
 */
#include "tavixsupport/ui/effect/cMagicEffectManager.h"

#include <algorithm>

#include "common/table/iTableManager.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/Director.h"
#include "tavixsupport/resource/cLoad.h"
#include "tavixsupport/ui/effect/cAnimationPackLoader.h"
#include "tavixsupport/ui/effect/cMagicEffectAction.h"
#include "tavixsupport/ui/effect/cMagicEffectArrAni.h"
#include "tavixsupport/ui/effect/cMagicEffectComposeEffect.h"

using nsTavixsuport::cLoad;
using nsTavixsuport::strResInfo;

namespace {

constexpr size_t kMaxFetches = 5;

bool haveEffectTable() {
    return nsCommon::GetTableManager()->GetPropertyTable(kMagicEffectTable) != nullptr;
}

}  // namespace

iMagicEffectManager* GetMagicEffectManager() {
    return &engine::immortal<cMagicEffectManager>();
}

stMagicEffectSound& GetMagicEffectSound() {
    return engine::immortal<stMagicEffectSound>();
}

// Starting

unsigned cMagicEffectManager::CreateMagic(const std::string& name) {
    return CreateMagic(stMagicParam(name, engine::Director::instance().runningScene()));
}

unsigned cMagicEffectManager::CreateMagic(const stMagicParam& request) {
    // These requests get 0 and no callback. Those that fail further down also get 0, but their
    // callbacks run in the next Run.
    if (!haveEffectTable() || request.name.empty() || !request.node) return 0;
    // False also while files are being fetched: this request is answered without being shown, and
    // a later one plays the effect once everything is there.
    if (PrepareResource(request.name)) {
        if (const auto row = stMagicEffectProperty::find(request.name)) return CreateMagic(&*row, request);
    }
    // Even a row that vanished is answered: battles and stories go on only from an effect's callbacks.
    answerNextFrame(request);
    return 0;
}

unsigned cMagicEffectManager::CreateMagic(const stMagicEffectProperty* row, const stMagicParam& request) {
    if (!row || !request.node) return 0;
    const auto set = engine::make<cMagicEffectSet>(request);
    AppendMagicEffect(*set, *row);
    if (!set->Init()) {
        engine::reportMissing("effect", row->name);
        // Discarded, but answered as a missing effect is, or whoever waits for its end would wait for ever.
        answerNextFrame(request);
        return 0;
    }
    // The handle has to be set before the first Process, because cMagicEffectAction tags its
    // playback with it. 0 stands for no effect in the return value.
    set->SetHandle(CreateHandle());
    m_sets[set->GetHandle()] = set;
    AddNodeMagic(set->node(), set->GetHandle());
    resumeLoop();
    return set->GetHandle();
}

engine::Ref<iMagicEffect> cMagicEffectManager::CreateMagicEffect(const stMagicEffectProperty& row) {
    switch (row.type) {
        case eMagicEffectType::FrameAnimation: return engine::make<cMagicEffectArrAni>(*this, row);
        case eMagicEffectType::ActionList: return engine::make<cMagicEffectAction>(*this, row);
        case eMagicEffectType::Composed: return engine::make<cMagicEffectComposeEffect>(*this, row);
    }
    return nullptr;
}

// Follows the chain until a row names no successor or one that is already in the set: A to B to A
// gives the elements A and B. A successor without a row ends it with false, but the elements added
// so far stay in the set.
bool cMagicEffectManager::AppendMagicEffect(cMagicEffectSet& set, const stMagicEffectProperty& head) {
    std::set<std::string> appended;  // downloaded rows may chain in a circle
    for (std::optional row = head; row; row = stMagicEffectProperty::find(row->chainedEffect)) {
        const auto element = CreateMagicEffect(*row);
        if (!element) return false;
        element->SetEffectSet(&set);
        set.AddMagic(element);
        appended.insert(row->name);
        if (row->chainedEffect.empty() || appended.contains(row->chainedEffect)) return true;
    }
    return false;
}

// The callbacks are put off to Run, so the caller has its return value before they fire.
void cMagicEffectManager::answerNextFrame(const stMagicParam& request) {
    m_pending.push_back({request.retaining(), request.node});
    resumeLoop();
}

// Asking and stopping

void cMagicEffectManager::AddNodeMagic(engine::Node* node, unsigned handle) {
    if (!node) return;
    NodeHandles& entry = m_nodeHandles[node];
    entry.node = node;
    entry.handles.push_back(handle);
}

void cMagicEffectManager::RemoveNodeMagic(const engine::Node* node, unsigned handle) {
    const auto entry = m_nodeHandles.find(node);
    if (entry == m_nodeHandles.end()) return;
    std::erase(entry->second.handles, handle);
    // An entry without handles is dropped, so that removal by this node reports false again.
    if (entry->second.handles.empty()) m_nodeHandles.erase(entry);
}

bool cMagicEffectManager::RemoveMagic(unsigned handle) {
    if (!IsHaveMagic(handle)) return false;
    // The set stays in m_sets until collectFinishedSets, which is why the other overloads can call
    // this while they iterate over the map.
    m_sets[handle]->SetStatus(eMagicStatus::Finished);
    return true;
}

bool cMagicEffectManager::RemoveMagic(const std::string& name) {
    for (const auto& [handle, set] : m_sets)
        if (set->GetMagicName() == name) RemoveMagic(handle);
    return true;
}

// True means that the node has effects, not that one of them bore this name.
bool cMagicEffectManager::RemoveMagic(const engine::Node* node, const std::string& name) {
    const auto entry = m_nodeHandles.find(node);
    if (entry == m_nodeHandles.end()) return false;
    for (const unsigned handle : entry->second.handles) {
        const auto set = m_sets.find(handle);
        if (set != m_sets.end() && set->second->GetMagicName() == name) RemoveMagic(handle);
    }
    return true;
}

bool cMagicEffectManager::RemoveMagic(const engine::Node* node) {
    const auto entry = m_nodeHandles.find(node);
    if (entry == m_nodeHandles.end()) return false;
    for (const unsigned handle : entry->second.handles) RemoveMagic(handle);
    return true;
}

void cMagicEffectManager::RemoveAll() {
    m_nodeHandles.clear();
    // m_sets is already empty when the first Terminate runs, so an effect started from there lands
    // in the new map and does not disturb this loop.
    for (const auto& [handle, set] : std::exchange(m_sets, {})) set->Terminate();
    RemoveAllJson();
}

// The frame step. Callbacks, and the destructors of the nodes that it lets go, may start and remove effects.

void cMagicEffectManager::resumeLoop() {
    engine::Scheduler::instance().schedule({this, &cMagicEffectManager::Loop});
}

void cMagicEffectManager::Run(unsigned seconds) {
    // The loop unschedules itself when nothing is left, so code that adds a set, a pending answer
    // or a finished download has to call resumeLoop.
    if (m_sets.empty() && m_pending.empty() && m_finishedDownloads.empty())
        return engine::Scheduler::instance().unscheduleAll(this);

    DealDownLoad();
    // Comes before processSets, so an effect that one of these callbacks starts is processed in
    // the same frame.
    answerPending();
    if (m_sets.empty()) return;

    processSets(seconds);
    const bool someEnded = collectFinishedSets();
    cAnimationPackLoader* packs = cAnimationPackLoader::getInstance();
    if (!packs) return;
    if (m_sets.empty()) return packs->RemoveAllAnimations();
    // An effect that loops, as the hub's scenery does, would otherwise keep every pack loaded since it began.
    if (someEnded) packs->freeUnusedAnimations();
}

void cMagicEffectManager::answerPending() {
    // Requests that fail inside a callback go into the emptied list and wait for the next frame,
    // instead of growing the one being walked.
    for (auto& [request, node] : std::exchange(m_pending, {})) {
        request.callCallback(node, &request);
        request.endCallback(node, &request);
    }
}

void cMagicEffectManager::processSets(unsigned seconds) {
    // The second round shows an effect that an end callback has started in this same frame. A third could go on
    // forever.
    constexpr int kRounds = 2;
    unsigned handle = 0;
    for (int round = 0; round < kRounds; ++round) {
        const unsigned newest = m_handleCounter;
        // The map is searched again from the last handle at each step, because Process may add or
        // erase sets and leave an iterator dangling. The handle is not reset between rounds, so a
        // set gets one turn per frame. Say the newest set is 7 and its callback starts 8: round
        // one stops at 7, round two processes 8, and a set 9 started by 8 waits for the next
        // frame.
        for (auto next = m_sets.upper_bound(handle); next != m_sets.end() && next->first <= newest;
             next = m_sets.upper_bound(handle)) {
            handle = next->first;
            // This copy of the reference keeps the set alive even if its own callback empties the
            // map.
            const auto set = next->second;
            if (set->GetStatus() != eMagicStatus::Finished) set->Process(seconds);
        }
    }
}

bool cMagicEffectManager::collectFinishedSets() {
    // The finished sets are gathered first, since Terminate may change m_sets. Each is
    // unregistered before its Terminate, so code called from there no longer finds the handle.
    std::vector<engine::Ref<cMagicEffectSet>> finished;
    for (const auto& [handle, set] : m_sets)
        if (set->GetStatus() == eMagicStatus::Finished) finished.push_back(set);
    for (const auto& set : finished) {
        m_sets.erase(set->GetHandle());
        RemoveNodeMagic(set->node(), set->GetHandle());
        set->Terminate();
    }
    return !finished.empty();
}

// Files

Json cMagicEffectManager::GetJson(const std::string& path) {
    if (!m_jsonCache.contains(path)) {
        const auto text = engine::FileSystem::instance().read(path);
        // A failed read is not cached, so the file is found once a download has brought it.
        if (!text) return {};
        m_jsonCache[path] = JsonDocument::parse(*text);
    }
    return m_jsonCache[path].root();
}

bool cMagicEffectManager::PrepareResource(const std::string& name) {
    if (name.empty() || m_downloading.contains(name)) return false;
    // Once an effect is ready its files are not looked up again.
    if (m_ready.contains(name)) return true;

    Needs needs = needsOf(name);
    if (needs.any()) {
        fetch(std::move(needs));
        return false;
    }
    m_ready.insert(name);
    return true;
}

cMagicEffectManager::Needs cMagicEffectManager::needsOf(const std::string& name) {
    const auto row = stMagicEffectProperty::find(name);
    // Without a row the type and path are unknown, so the row is fetched alone and its files are
    // worked out afterwards.
    Needs needs{name, !row};
    if (!row) return needs;
    switch (row->type) {
        case eMagicEffectType::FrameAnimation:
            cMagicEffectArrAni::PrepareResource(row->resourcePath, needs.files);
            break;
        case eMagicEffectType::ActionList: cMagicEffectAction::PrepareResource(row->resourcePath, needs.files); break;
        case eMagicEffectType::Composed:
            cMagicEffectComposeEffect::PrepareResource(*this, row->resourcePath, needs.files);
    }
    return needs;
}

bool cMagicEffectManager::Needs::overlaps(const Needs& other) const {
    return (row && other.row) ||
           std::find_first_of(files.begin(), files.end(), other.files.begin(), other.files.end()) != files.end();
}

void cMagicEffectManager::fetch(Needs needs) {
    // Beyond the limit the need is dropped, not queued; the next request for the effect tries
    // again.
    if (m_downloading.size() >= kMaxFetches) return;
    // The entry is made first and the request gets copies, because the answer may come before the request returns.
    Needs* entry = &(m_downloading[needs.effect] = needs);
    const bool accepted = needs.row ? cLoad::s_LoadTableStatue(this, kMagicEffectTable, needs.effect, entry)
                                    : cLoad::s_LoadStatue(this, needs.files, entry);
    // Without this a refused request would leave the name marked as downloading, and
    // PrepareResource would turn it away from then on.
    if (!accepted) m_downloading.erase(needs.effect);
}

const cMagicEffectManager::Needs* cMagicEffectManager::fetchOf(cLoadDelegate* group) {
    return group ? static_cast<const Needs*>(group->GetUserData()) : nullptr;
}

bool cMagicEffectManager::OnSuccess(cLoadDelegate* group, const strResInfo&) {
    // Just notes the name. The entry stays in m_downloading until DealDownLoad, which keeps a
    // second fetch of the same effect from starting.
    if (const Needs* fetched = fetchOf(group)) m_finishedDownloads.push_back(fetched->effect);
    resumeLoop();
    return true;
}

bool cMagicEffectManager::OnError(cLoadDelegate* group, const strResInfo&, unsigned) {
    // The name is copied because the original lives in the entry that is being erased.
    if (const Needs* failed = fetchOf(group)) m_downloading.erase(std::string(failed->effect));
    return true;
}

void cMagicEffectManager::DealDownLoad() {
    for (const std::string& name : std::exchange(m_finishedDownloads, {})) {
        // The entry must be taken out first, as PrepareResource refuses names that are
        // downloading. A new effect may pass here several times: the row arrives, then its
        // description, then the images. If the fetch was for "a.zip" and "a.zip" is still needed,
        // the two overlap and the chain stops instead of asking forever.
        const auto fetched = m_downloading.extract(name);
        // A row brings files and a description brings images; but a fetch that brought nothing has failed.
        if (fetched && !fetched.mapped().overlaps(needsOf(name))) PrepareResource(name);
    }
}
