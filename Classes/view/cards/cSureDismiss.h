#pragma once

#include "Classes/view/common/ConfirmDialog.h"

/// Asks before cards are dismissed, and warns when a precious one is among them.
class cSureDismiss : public ConfirmDialog {
public:
    static cSureDismiss* create(const OnSure& onSure) { return engine::create<cSureDismiss>(onSure); }

    bool init(const OnSure& onSure) { return load("SureDismiss.json", "tbSure", "tbCancel", onSure); }
    void SetInfos(int64_t value, bool precious);
};
