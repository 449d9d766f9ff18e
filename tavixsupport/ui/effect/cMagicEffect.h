#pragma once

#include "engine/action/Actions.h"
#include "tavixsupport/ui/effect/iMagicEffect.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"

/// What the three kinds of element share: the status, the sound, the place on the target and the "call" entries.
class cMagicEffect : public iMagicEffect {
public:
    cMagicEffect(iMagicEffectManager& manager, stMagicEffectProperty row) : m_row(std::move(row)), m_manager(manager) {}

    bool Init() override;
    /// Starts an element that is ready, and checks on one that runs.
    eMagicStatus Process(unsigned seconds) override;
    void Terminate() override;
    eMagicStatus GetStatus() const override { return m_status; }
    void SetStatus(eMagicStatus status) override { m_status = status; }
    void SetEffectSet(iMagicEffectSet* set) override { m_set = set; }
    iMagicEffectSet* GetEffectSet() const override { return m_set; }

    virtual float GetStartTime() const { return 0; }
    virtual float GetEndTime() const { return 0; }

protected:
    /// False when there is nothing to play.
    virtual bool Start() = 0;
    /// Ends the element when what it plays has been stopped from outside.
    virtual void CheckNodeAction() {}
    virtual void SaveNodeState() {}
    virtual void RestoreNodeState() {}
    void ActionOver() { m_status = eMagicStatus::Finished; }

    const stMagicParam& request() const { return *m_set->GetMagicEffectPara(); }
    engine::Node& target() const { return *request().node; }
    /// The row's entry in its description file.
    Json description() const;
    /// Replaces one member of a description file, keeping the others.
    static bool saveDescription(const std::string& file, const std::string& key, JsonDocument entry);

    /// Adds a node that is anchored at its centre to the target, where the row wants it.
    void addToTarget(engine::Node* node) const;
    /// `m_action` at the request's speed, forever or followed by the end of the element.
    engine::Ref<engine::Action> playback();
    /// Fires the request's call callback; null when it has none.
    engine::actions::Interval callAction();

    const stMagicEffectProperty m_row;
    engine::actions::Interval m_action;

private:
    void fireCall();
    void startSound();
    void PlayMusic();
    void StopMusic();

    eMagicStatus m_status = eMagicStatus::Created;
    iMagicEffectManager& m_manager;
    iMagicEffectSet* m_set = nullptr;
    unsigned m_soundId = 0;
};
