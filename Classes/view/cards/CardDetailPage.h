#pragma once

#include "Classes/model/stCard.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class Reply;

/// Which buttons the detail page has.
enum class eDetailedType {
    Confirm = 0,
    RemoveOrReplace = 1,  ///< The opener wires "removeBtn" and "replaceBtn".
    NoButtons = -1,
};

/// The modal page that shows one card in full: picture, level, stats, skills and fates.
class CardDetailPage : public engine::WidgetLayer {
public:
    static constexpr int kLayoutTag = 10035;

    /// Fetches the rest of a card that is only partly loaded. Null for no card.
    static CardDetailPage* create(stCard* card, eDetailedType type = eDetailedType::Confirm);
    /// `id` names a card in the player's bag or, with `byCardKind`, a kind of card. Null when the bag lacks it.
    static CardDetailPage* create(int id, eDetailedType type, bool byCardKind);

    bool init(stCard* card, eDetailedType type);
    bool init(int cardKind, eDetailedType type);

    /// Called with the page when the confirm button is about to close it.
    bool addSureEvent(const engine::Callback<engine::Node*>& onSure);

    // These show a change beside a stat.
    void ShowHpIncrease(int change) { showIncrease("lbHpAdd", change); }
    void ShowAttackIncrease(int change) { showIncrease("lbStrenghAdd", change); }
    void ShowDefenceIncrease(int change) { showIncrease("lbDefenceAdd", change); }
    void ShowWisdomIncrease(int change) { showIncrease("lbWisdomAdd", change); }
    void ShowAngileIncrease(int change) { showIncrease("lbSpeedAdd", change); }

    bool onTouchBegan(engine::Touch* touch) override;

private:
    bool load(eDetailedType type);
    void onOwnedCardInfo(const Reply& reply);
    void onCardKindInfo(const Reply& reply);
    void uiInit();
    void showButtons(bool shown);
    void showIncrease(const char* label, int change);
    void confirm();

    LayoutBinder m_layout;
    engine::Ref<stCard> m_card;
    eDetailedType m_type = eDetailedType::NoButtons;
    engine::Callback<engine::Node*> m_onSure;
};
