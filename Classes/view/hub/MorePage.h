#pragma once

#include "engine/widget/WidgetLayer.h"

/// The menu of secondary screens behind the hub's "more" button.
class MorePage : public engine::WidgetLayer {
public:
    static MorePage* create() { return engine::create<MorePage>(); }
    bool init();

private:
    void onTeams();
    void onInvite();
    void onPeachGarden();
    void onFriends();
    void onCatalogue();
    void onGiftCode();
    void onHelp();
    void onSettings();
    void onDestiny();

    /// Gives way to a screen, unless that could not be made; the menu closes either way.
    void replaceWith(engine::Node* screen);
    void close() { removeFromParent(); }
};
