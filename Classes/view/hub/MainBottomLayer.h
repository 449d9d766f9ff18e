#pragma once

#include "Classes/view/hub/MainBottomPage.h"

/// The hub's bottom bar, as the one child that is replaced whenever a page opens.
class MainBottomLayer : public engine::Layer {
public:
    /// `selected` is a `MainBottomPage::Tab`.
    static MainBottomLayer* create(int selected) { return engine::create<MainBottomLayer>(selected); }

    bool init(int selected) {
        MainBottomPage* page = MainBottomPage::create(selected);
        if (page) addChild(page, 0, kPageTag);
        return page != nullptr;
    }

    bool UpdateMoreTip() {
        if (auto* page = childByTag<MainBottomPage>(kPageTag)) page->UpdateBottomTip();
        return true;
    }

private:
    static constexpr int kPageTag = 10;
};
