/*
 * Shows the cards of a reward in a strip that can be swiped, with labels that follow the card on
 * show. init makes the cards from JSON, hands them to the strip and shows page 0. A swipe reports
 * a card's id, which onSwitchCardCallBack turns into an index for switchToPage, the one place that
 * sets m_page and the labels. If the reward brought new cards, an effect plays, and the confirming
 * button does nothing until it ends.
 */
#include "Classes/view/reward/cGainCardNode.h"

#include <algorithm>

#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/model/cCardBag.h"
#include "Classes/util/Effects.h"
#include "Classes/util/Paths.h"
#include "Classes/view/cards/CardDetailPage.h"
#include "Classes/view/cards/CardPagePanel.h"
#include "Classes/view/common/TextEffect.h"

namespace {

constexpr int kDetailTag = 10;
constexpr engine::Color3 kFitsColor{255, 255, 255};
constexpr engine::Color3 kOverflowColor{255, 0, 0};
constexpr engine::Color3 kNewCountColor{218, 0, 0};
constexpr float kNewCountFontSize = 128;

}  // namespace

bool cGainCardNode::init(Json cards, const std::string& reason) {
    // Cards beyond kMostCards are left out, and a reward that yields no card gives no popup.
    for (const Json card : firstElements(cards, cCardBag::kMostCards, "cards gained"))
        m_cards.push_back(engine::make<stCard>(card));
    if (m_cards.empty()) return false;

    // The kit's layer would not report the end of a swipe.
    auto* layer = engine::create<engine::WidgetLayer>();
    addChild(layer);
    const LayoutBinder layout = LayoutBinder(*layer, g_GetUIName("GainCard.json")).in("CardsObtain_Panel");
    // The optional binder is kept for the labels, while the confirming button is bound through the
    // strict one, so only its absence can make the layout incomplete.
    m_layout = layout.optional();
    if (!reason.empty()) m_layout.setText("CardsObtain_Top_Label", reason);
    if (engine::Widget* stage = m_layout.widget("Card_page_info_Panel")) {
        auto* strip = CardPagePanel::create(m_cards, {this, &cGainCardNode::onSwitchCardCallBack}, false, false);
        strip->setPosition(stage->bounds().center());
        stage->addChild(strip);
    }
    m_layout.setNumber("CardsObtain_CardsShow_CountB_Label", g_GetPlayerData()->cardNum);
    m_layout.onTap("CardsObtain_Intermediate_A_TextButton", this, &cGainCardNode::onDetail);
    layout.onTap("CardsObtain_Intermediate_B_TextButton", this, [this] {
        // m_canClose is read at each tap, so taps made during the effect are dropped, not saved
        // up.
        if (m_canClose) onSure();
    });
    if (!layout.complete()) return false;

    switchToPage(0);
    // The count is taken only after every check that can make init fail. With a count of 0 no
    // effect plays and the button works at once.
    if (const int count = cRewardLogic::GetInstance()->takeNewCardCount(); count > 0) PlayNewIllustrateMagic(count);
    return true;
}

// A page out of range changes nothing and returns false, so m_page stays a valid index for
// onDetail.
bool cGainCardNode::switchToPage(int page) {
    const int count = static_cast<int>(m_cards.size());
    if (page < 0 || page >= count) return false;
    m_page = page;

    const stCard& card = *m_cards[page];
    // Counts the cards from this page on, the shown one included, that went into the bag and not
    // the warehouse. The label takes them off the bag's present number, which must therefore
    // include the reward already. With 30 in the bag and three cards, the last in the warehouse,
    // the pages show 28, 29 and 30, the last in red.
    const auto stillToCome =
        std::count_if(m_cards.begin() + page, m_cards.end(), [](const auto& other) { return !other->isWarehouse; });
    m_layout.setText("CardsObtain_CardsShow_Name_Label", card.cardName);
    m_layout.setText("CardsObtain_CardsShow_CountA_Label",
                     std::to_string(g_GetCardBag()->GetCardNumber() - stillToCome),
                     card.isWarehouse ? kOverflowColor : kFitsColor);
    m_layout.setVisible("Warehouse_ImageView", card.isWarehouse);
    m_layout.setVisible("leftarrow", page > 0);
    m_layout.setVisible("rightarrow", page + 1 < count);
    return true;
}

void cGainCardNode::onSwitchCardCallBack(int playerCardId) {
    // An id that is not found gives the end of the list, hence an index equal to the number of
    // cards, which switchToPage refuses.
    const auto shown = std::ranges::find(m_cards, playerCardId, [](const auto& card) { return card->playerCardId; });
    switchToPage(static_cast<int>(shown - m_cards.begin()));
}

void cGainCardNode::onDetail() {
    // Removing the page under this tag first keeps repeated taps from piling up detail pages.
    removeChildByTag(kDetailTag);
    if (auto* page = CardDetailPage::create(m_cards[m_page])) addChild(page, 0, kDetailTag);
}

void cGainCardNode::PlayNewIllustrateMagic(int count) {
    const TextStage stage = g_MakeTextStage("+" + std::to_string(count), kNewCountFontSize, kNewCountColor);
    addChild(stage.holder);
    g_PlayEffectAtRunNode("newrole", stage.holder);
    // The result tells whether the effect started. If it did, closing is blocked until the
    // callback; if it did not, no callback is awaited and the popup can be closed at once.
    m_canClose = !g_PlayEffectAtRunNode("newroleaction", stage.label, {this, [this] { m_canClose = true; }});
}
