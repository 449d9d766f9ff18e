#pragma once

#include "Classes/view/cards/CardGrid.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class Reply;

/// The tab on which the player releases cards for gold.
class cDismiss : public engine::WidgetLayer {
public:
    static constexpr size_t kMostChosen = 20;
    /// The strip shows this many choices without scrolling.
    static constexpr size_t kChoicesInSight = 3;

    static cDismiss* create() { return engine::create<cDismiss>(); }
    bool init();

    bool bSelect(int playerCardId) const;
    /// Sends the chosen cards away, once the player has confirmed.
    void SureDismiss();

private:
    void DisplayCards();
    void Sort(int index);
    void OnSelect(engine::Widget* card);
    void OnRemove(engine::Widget* card);
    void OnLongTouch(engine::Widget* card);
    void OnScrollToBottom(engine::Widget* view);
    void OnScrollToRight(engine::Widget* strip);
    void UpdateDismissPanel();
    void UpdateDissmisValue();
    /// Shows the gold in hand, and follows it.
    void SetAllMoney();
    void Dismiss();
    void DismissRt(const Reply& reply, const CardList& dismissed);
    int64_t chosenValue() const;
    void unchoose(int playerCardId);

    LayoutBinder m_layout;
    CardGrid m_grid;
    CardSortChoice m_sort{"disssort"};
    engine::Ref<engine::ScrollPanel> m_strip;
    /// In the order of choosing.
    CardList m_chosen;
};
