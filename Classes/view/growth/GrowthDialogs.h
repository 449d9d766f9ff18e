#pragma once

// The questions that the growth screens ask before they use anything up.

#include <string>

#include "Classes/logic/cards/CardSort.h"
#include "Classes/view/common/ConfirmDialog.h"

/// Shows the assists of a refining, and warns of a precious one.
class cSureRefining : public ConfirmDialog {
public:
    static cSureRefining* create(const OnSure& onSure) { return engine::create<cSureRefining>(onSure); }
    bool init(const OnSure& onSure);
    void SetInfos(int balance, int cost, const CardList& assists);
};

/// Asks before a fusion.
class cSureCompose : public ConfirmDialog {
public:
    static cSureCompose* create(const OnSure& onSure) { return engine::create<cSureCompose>(onSure); }
    bool init(const OnSure& onSure);
    /// Good news takes the place of the layout's warning, unless it is empty.
    void SetInfos(int balance, int cost, const std::string& goodNews);
};

/// Asks before stones are used.
class cSureIntensify : public ConfirmDialog {
public:
    static cSureIntensify* create(const OnSure& onSure) { return engine::create<cSureIntensify>(onSure); }
    bool init(const OnSure& onSure);
};

/// Shows the skill that the hero is about to learn, and the one that it replaces.
class cSureStudySkill : public ConfirmDialog {
public:
    static cSureStudySkill* create(const OnSure& onSure) { return engine::create<cSureStudySkill>(onSure); }
    bool init(const OnSure& onSure);
    /// `slotSkill` is empty for a free slot.
    void SetInfo(int icon, const std::string& slotSkill, const std::string& assistSkill, int cost, int balance);

private:
    void OnHelp();
};
