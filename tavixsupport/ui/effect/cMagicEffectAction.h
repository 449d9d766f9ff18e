#pragma once

#include "tavixsupport/ui/effect/cMagicEffect.h"
#include "tavixsupport/ui/effect/stActionPara.h"

/// An element that runs a timeline on the target itself, and then puts it back upright at the request's first point.
class cMagicEffectAction : public cMagicEffect {
public:
    using cMagicEffect::cMagicEffect;

    /// Appends the description file when it is not on the device. False for a path that names none.
    static bool PrepareResource(const std::string& path, std::vector<std::string>& missing);

    /// Always true: an element without a description ends at its first step.
    bool Init() override;
    void Terminate() override;

    /// An editing aid: writes the timeline back to its place in the description file.
    bool SaveActions() const;

private:
    bool Start() override;
    void CheckNodeAction() override;
    void SaveNodeState() override;
    void RestoreNodeState() override;
    void SetAnchor();
    void LoadActions() { m_entries = ReadTimeline(description()); }
    void InitActions();
    engine::actions::Interval actionOf(const stActionPara& entry);

    uint8_t m_savedOpacity = 255;
    engine::Point m_savedAnchor;
    engine::Point m_savedScale;
    Timeline m_entries;
    engine::Ref<engine::Action> m_playback;  // set once started
};
