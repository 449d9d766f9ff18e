#pragma once

#include "Classes/logic/growth/GrowthRules.h"
#include "Classes/view/cards/CardGrid.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class Reply;
class iHttpCmd;

// The four growth screens; null when one cannot be set up. The hub opens the first, and its menu leads to the others.
engine::Node* CreateRefining();
engine::Node* CreateCompose();
engine::Node* CreateIntensify();
engine::Node* CreateAddSkill();

/// What the growth screens share: the frame and its menu, the grid of cards, the choice of a main card and its assists,
/// the price in gold, and the wait for the server.
class cAdvancedLayerCustom : public engine::WidgetLayer {
public:
    bool onTouchBegan(engine::Touch* touch) override;

protected:
    enum class Screen { Refining, Compose, Intensify, AddSkill };
    using ReplyHandler = engine::Callback<Json>;

    static constexpr engine::Color3 kHintColor{0, 0, 0};

    cAdvancedLayerCustom(Screen screen, CardSortChoice sort) : m_screen(screen), m_sort(std::move(sort)) {}
    /// Loads the frame, the card bag and, above that, the screen's own `m_panel`.
    bool setUp(const char* panelFile);
    void SetTitle(const std::string& title);

    // What a screen fills in
    /// The cards to offer now, in the order that holds while the player has chosen none.
    virtual CardList listCards() const = 0;
    virtual bool bEnableCard(const stCard&) const { return true; }
    virtual void DoSelectCard(stCard& card) = 0;
    virtual void DoSure() {}
    /// Sorts the cards in sight anew, unless the choice is the one in force.
    virtual void OnSort(int index);

    // The menu: each replaces this screen by another; a screen makes its own entry do nothing.
    virtual void DoShowFining();
    virtual void DoShowCompose();
    virtual void DoShowIntensify();
    /// Only for a hero past the level at which skills are learnt; otherwise a tip says so.
    virtual void DoShowAddSkill();

    // The grid
    /// Lists what `listCards` gives, in the order that the player has chosen.
    void DisplayCardsOnSort();
    /// Cards that were listed before and are not now keep their cells as they are.
    virtual void DisplayCards(const CardList& cards);
    void OnScrollToBottom(engine::Widget* view);
    /// Clears the grid's view before a list that may leave cards out.
    void HideAllCard();
    /// Brings the listed cards' colours and frames in line with what is chosen.
    void UpdateCardsAble();
    void MarkDeloyment();
    /// Gives a listed card a mark at a corner, unless it has the one of that name.
    void addMark(const stCard& card, const char* name, const std::string& file, engine::Point position,
                 engine::Point anchor);
    /// Loads a panel that can take the card bag's place. It is hidden until then.
    LayoutBinder loadLowerPanel(const char* file);
    /// Where the one of the bag and a lower panel that is not shown waits: left of the screen, or below that too.
    enum class Aside { Left, BelowLeft };
    /// Shows such a panel in the bag's place, or the bag again in the panel's; the other goes aside, out of view.
    void showLowerPanel(const LayoutBinder& panel, bool shown, Aside aside = Aside::BelowLeft);

    // Gold
    void SetMoney(int cost);
    int GetMoney() const { return m_cost; }
    /// Shows the gold in hand; it follows every change of it while the screen lives.
    void SetAllMoney();

    // Asking the server
    /// What a confirm button does.
    void Sure();
    /// False, after a tip that says what is lacking, without a main card, an assist or enough gold.
    bool checkChoice();
    /// The screen takes no touches until the reply has come. The handler is given the "msg" of a success.
    void submit(iHttpCmd* command, const char* tag, const ReplyHandler& onSuccess);
    /// Holds touches off, so that nothing is chosen anew while a result is being shown.
    void setBusy(bool busy) { m_busy = busy; }
    /// Takes the assists out of the bag and the cost off the player's gold.
    void consumeAssists();
    /// Opens the main card's detail page, with its gains beside the stats: every gain, or those that are not 0.
    void showDetails(const StatValues& gains = {}, bool everyGain = false);

    bool isAssist(const stCard& card) const;
    void showTip(const char* key);

    LayoutBinder m_bag;
    LayoutBinder m_panel;
    CardGrid m_grid;
    const Screen m_screen;
    CardSortChoice m_sort;
    engine::Ref<stCard> m_main;
    /// In the order of choice.
    CardList m_assists;

private:
    void bindMenu();
    void switchMenu();
    void ShowFining();
    void ShowCompose();
    void ShowIntensify();
    void ShowAddSkill();
    void switchTo(engine::Node* (*create)());
    void Back();

    void OnSelect(engine::Widget* cell);
    void OnLongTouch(engine::Widget* cell);
    void CardSort();

    LayoutBinder m_frame;
    int m_cost = 0;
    bool m_busy = false;
};
