/*
 * Fills a scroll list with the treasure pieces held, setting each count against the number its
 * recipe needs, and offers the combine button only where there are enough. A tap on that button
 * sends an exchange request and changes nothing in the list itself. The rows change when
 * propCoPageInit runs again, which UpdateTreasurePiece does, reading the backpack anew.
 */
#include "Classes/view/goods/PropCoPage.h"

#include "Classes/logic/goods/PropLoading.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/goods/Props.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Tags.h"
#include "Classes/util/Texts.h"
#include "Classes/view/goods/GoodsLook.h"
#include "engine/widget/Button.h"
#include "engine/widget/LabelWidget.h"

namespace {

constexpr int kLayoutTag = 30000;
constexpr engine::Color3 kEnough{18, 144, 12};
constexpr engine::Color3 kTooFew{200, 30, 30};

void combine(int pieceId) {
    g_PlaySoundPress(0);
    cExchangeLogic::GetInstance()->RequestTreasureExchange(pieceId);
}

}  // namespace

bool PropCoPage::init(int mode) {
    m_layout = LayoutBinder(*this, "content/ui/propCoPage.json", {.tag = kLayoutTag}).in("propCoPagePanel");
    engine::ScrollPanel* view = m_layout.scrollPanel("propCoScrollView");
    if (!m_list.init(view)) return false;
    // The panel is dereferenced here, so this comes only after the list has accepted it.
    goodsLook::fitList(*view, mode);
    propCoPageInit();
    g_ShowGuide(this, guide::kTreasurePieces);
    return m_layout.complete();
}

void PropCoPage::propCoPageInit() {
    std::vector<HeldProp> pieces = g_GetHeldProps({PropType::Piece});
    m_layout.setVisible("propCoScrollView", !pieces.empty());
    m_layout.setVisible("textAreaInit", pieces.empty());
    // Read before the vector is moved into the lambda. Inside the call to show, the order in which
    // the two arguments are evaluated would not be fixed.
    const size_t count = pieces.size();
    m_list.show(count, [this, pieces = std::move(pieces)](size_t index) { addRow(pieces[index]); });
}

bool PropCoPage::UpdateTreasurePiece() {
    propCoPageInit();
    return true;
}

void PropCoPage::addRow(const HeldProp& piece) {
    using namespace goodsLook;
    const int id = piece.prop.treasureId;
    const PieceRecipe recipe(piece.prop.param);
    // With 7 pieces held and 10 needed, the row shows 7 in the kTooFew colour, "/10" and the
    // closing label; with 10 held, the count turns to kEnough and the button takes the label's
    // place.
    const bool enough = piece.count >= recipe.needed;

    // The count given here is that of the finished treasure the pieces make up, not of the pieces,
    // whose number goes into label_%d_4.
    const TemplateList::Row row = addPropRow(m_list, piece.prop, g_GetBackpack()->countOf(recipe.wholeId));
    row.label("label_%d_3", g_Text("PropCo_label_0_3"), kDetailSize, kDetail);
    // The count's colours are fixed, and on the pack's dark cells they need this light backing to be read.
    row.image("countBg_%d", "content/ui/propPage/countBg.png");
    row.label("label_%d_4", std::to_string(piece.count), kDetailSize, enough ? kEnough : kTooFew)
        ->setAnchor({0.5f, 0.5f});
    row.digits("labelAtlas_%d_3", "/" + std::to_string(recipe.needed), nullptr, "labelatlasYellow.png");
    row.button("textButton_%d", g_Text("PropCo_button_text"), g_TagOfId(kLayoutTag, id), [id] { combine(id); })
        ->setVisible(enough);
    row.label("label_%d_5", g_Text("PropCo_label_0_5"), kNameSize, kDetail)->setVisible(!enough);
}

bool PropCoLayer::init(int mode) {
    PropCoPage* page = PropCoPage::create(mode);
    if (!page) return false;
    addChild(page);
    PropLoading::getInstance()->setM_propCoPage(page);
    return true;
}
