#pragma once

#include <vector>

#include "Classes/logic/cards/cExchangeLogic.h"
#include "Classes/view/common/RowWindow.h"
#include "engine/widget/ScrollPanel.h"
#include "engine/widget/WidgetLayer.h"

/// One row of the pieces tab.
struct stCardPieceEx {
    int index = 0;
    const stCardPiece* piece = nullptr;
    int cardId = 0;
    int needed = 0;
    int quality = 0;
    int value = 0;
};

/// Whether `a` is listed before `b`: the nearer to a whole card, the earlier.
bool compare_cardpiece(const stCardPieceEx& a, const stCardPieceEx& b);

/// The tab that lists the player's card pieces and exchanges a full set for its card.
class cCardFlagment : public engine::WidgetLayer, public iListenExchange {
public:
    static cCardFlagment* create() { return engine::create<cCardFlagment>(); }
    bool init();

    bool UpdateCardPiece() override;

private:
    void LoadFlagment();
    void showEmptyNote();
    engine::Widget* addRow(const stCardPieceEx& row, int number);
    void requestCard(engine::Widget* picture);
    void onCardInfo(const Reply& reply);

    engine::Ref<engine::ScrollPanel> m_list;
    /// The player may hold pieces of every kind of card: only the rows in view are built.
    RowWindow m_rows;
};
