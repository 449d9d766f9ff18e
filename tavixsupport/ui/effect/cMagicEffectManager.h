#pragma once

#include <map>
#include <set>

#include "tavixsupport/resource/cLoadDelegate.h"
#include "tavixsupport/ui/effect/cMagicEffectSet.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"

/// The effect manager: owns the playing effects and fetches those that are not on the device.
class cMagicEffectManager : public engine::Object, public iMagicEffectManager, public nsTavixsuport::cLoadDelegate {
public:
    unsigned CreateMagic(const std::string& name) override;
    unsigned CreateMagic(const stMagicParam& request) override;
    unsigned CreateMagic(const stMagicEffectProperty* row, const stMagicParam& request) override;
    bool IsHaveMagic(unsigned handle) const override { return m_sets.contains(handle); }
    bool IsHaveMagicOnNode(const engine::Node* node) const override { return m_nodeHandles.contains(node); }
    void Run(unsigned seconds) override;
    bool RemoveMagic(unsigned handle) override;
    bool RemoveMagic(const std::string& name) override;
    bool RemoveMagic(const engine::Node* node, const std::string& name) override;
    bool RemoveMagic(const engine::Node* node) override;
    void RemoveAll() override;
    bool PrepareResource(const std::string& name) override;
    Json GetJson(const std::string& path) override;

    bool OnSuccess(cLoadDelegate* group, const nsTavixsuport::strResInfo& info) override;
    bool OnError(cLoadDelegate* group, const nsTavixsuport::strResInfo& info, unsigned code) override;

private:
    /// What an effect lacks: its row, or else some of its files.
    struct Needs {
        std::string effect;
        bool row = false;
        std::vector<std::string> files;

        bool any() const { return row || !files.empty(); }
        bool overlaps(const Needs& other) const;
    };
    /// A request that does not play, and only waits for its callbacks.
    struct PendingRequest {
        stMagicParam request;
        engine::Ref<engine::Node> node;
    };

    void Loop(float seconds) { Run(static_cast<unsigned>(seconds)); }
    void resumeLoop();

    unsigned CreateHandle() { return ++m_handleCounter; }
    /// Files an effect under its node, which stays alive while it has one.
    void AddNodeMagic(engine::Node* node, unsigned handle);
    void RemoveNodeMagic(const engine::Node* node, unsigned handle);
    void RemoveAllJson() { m_jsonCache.clear(); }
    engine::Ref<iMagicEffect> CreateMagicEffect(const stMagicEffectProperty& row);
    bool AppendMagicEffect(cMagicEffectSet& set, const stMagicEffectProperty& head);
    void answerNextFrame(const stMagicParam& request);
    void answerPending();
    void processSets(unsigned seconds);
    /// True when some set has ended. They are gone when it returns, and so are the animations only they held.
    bool collectFinishedSets();

    Needs needsOf(const std::string& name);
    void fetch(Needs needs);
    void DealDownLoad();
    static const Needs* fetchOf(cLoadDelegate* group);

    std::map<unsigned, engine::Ref<cMagicEffectSet>> m_sets;
    /// The effects of each node that has some, in the order they began.
    struct NodeHandles {
        engine::Ref<engine::Node> node;
        std::vector<unsigned> handles;
    };
    std::map<const engine::Node*, NodeHandles> m_nodeHandles;
    unsigned m_handleCounter = 0;
    std::map<std::string, JsonDocument> m_jsonCache;
    std::map<std::string, Needs> m_downloading;
    std::set<std::string> m_ready;
    std::vector<std::string> m_finishedDownloads;
    std::vector<PendingRequest> m_pending;
};
