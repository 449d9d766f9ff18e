#pragma once

#include <optional>
#include <vector>

#include "Classes/model/cards/stCardIllustrated.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class Reply;
class UIImageViewEx;

/// The catalogue: pages of every kind of card, with those that the player has collected face up.
class cIllustrated : public engine::WidgetLayer {
public:
    static cIllustrated* create() { return engine::create<cIllustrated>(); }
    bool init();

    void RequestOwnerCards();
    /// `filter` is a quality, or 0 for all; pages count from 0.
    void RequestCardPage(int filter, int page);

    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;

private:
    /// One of the two panels that take turns to show a page.
    struct Sheet {
        engine::Ref<engine::Widget> panel;
        std::vector<engine::Ref<UIImageViewEx>> slots;
    };

    Sheet bindSheet(const char* name);
    void onOwnerCards(const Reply& reply);
    void onCardPage(const Reply& reply);
    void Reflush(int previousPage);
    void fill(const Sheet& sheet);
    void updatePageButtons();
    void slideIn(bool forwards);
    void finishSlide();
    /// A page button: the press sound, then the page.
    void pressPage(int step);
    /// A swipe turns the page silently. False when there is no such page or the sheets are moving.
    bool turnPage(int step);
    void ShowConfig();
    void setFilter(int filter);
    void showCard(engine::Widget* slot);

    LayoutBinder m_layout;
    Sheet m_shown;
    Sheet m_spare;
    bool m_moving = false;
    /// Set while the finger on the page may still swipe.
    std::optional<float> m_swipeStartX;
    unsigned m_nextPageEffect = 0;

    std::vector<uint32_t> m_owned;
    std::vector<stCardIllustrated> m_kinds;
    int m_filter = 0;
    int m_page = 0;
    int m_pageCount = 0;
    int m_kindCount = 0;
};
