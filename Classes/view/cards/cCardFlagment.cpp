/*
 * Lists card pieces as scrolling rows, nearest to completion first, and sends the exchange and
 * card detail requests from them. The init only prepares the list and asks for the data;
 * UpdateCardPiece then fills the list through LoadFlagment. Each load sorts the pieces anew,
 * resizes the scroll area and hands RowWindow a callback that builds a row by its number. Taps
 * find their card or piece through the tag of the touched widget.
 */
#include "Classes/view/cards/cCardFlagment.h"

#include <algorithm>
#include <tuple>

#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/CardDetailPage.h"
#include "Classes/view/cards/CardMarks.h"
#include "tavixsupport/ui/builder/NodeTools.h"
#include "tavixsupport/ui/layout/UIImageViewEx.h"

namespace {

constexpr engine::Size kRow{640, 148};
constexpr engine::Color3 kTooFewColor{255, 0, 0};
constexpr engine::Color3 kNoteColor{255, 219, 56};

void addShadow(engine::Widget* label) {
    nsGlobalGuiFunc::GGF_SetLabelShadow(label, {2, -2}, 210 / 255.f, 0.5f);
}

// Reads card id, needed count, quality and value, in that order, from the first four parameters of
// each piece. A piece with fewer than four gets no row.
std::vector<stCardPieceEx> sortedRows(const cExchangeLogic& logic) {
    std::vector<stCardPieceEx> rows;
    for (int index = 0; index < logic.GetCardPieceCount(); ++index) {
        const stCardPiece* piece = logic.GetCardPiece(index);
        const std::vector<int> param = piece->paramNumbers();
        if (param.size() >= 4) rows.push_back({index, piece, param[0], param[1], param[2], param[3]});
    }
    std::ranges::sort(rows, compare_cardpiece);
    return rows;
}

}  // namespace

// Compares by whether a needed count is set, then by share, pieces held, value and lowest index.
// So 8 of 10 (0.8) comes before 30 of 50 (0.6), while 10 of 20 beats 5 of 10, as the shares tie at
// 0.5 and more pieces are held. Rows without a needed count skip the division and come last. The
// index settles full ties, since the sort itself is not stable.
bool compare_cardpiece(const stCardPieceEx& a, const stCardPieceEx& b) {
    const auto rank = [](const stCardPieceEx& row) {
        const bool priced = row.needed > 0;
        const double share = priced ? static_cast<double>(row.piece->num) / row.needed : 0;
        return std::tuple(priced, share, row.piece->num, row.value, -row.index);
    };
    return rank(a) > rank(b);
}

bool cCardFlagment::init() {
    m_list = LayoutBinder(*this, g_GetUIName("CardFlagment_Page.json")).scrollPanel("AllFlagment");
    if (!m_list) return false;
    m_list->setCullsChildren(true);
    m_rows.attach(m_list, kRow.height);
    cExchangeLogic::GetInstance()->RequestCardPieceList();
    g_ShowGuide(this, guide::kCardPieces);
    return true;
}

bool cCardFlagment::UpdateCardPiece() {
    if (m_list) LoadFlagment();
    return true;
}

void cCardFlagment::LoadFlagment() {
    std::vector<stCardPieceEx> rows = sortedRows(*cExchangeLogic::GetInstance());
    m_list->removeAllChildren();
    // Must be set before the rows are shown, because addRow measures each position down from this
    // height.
    m_list->setInnerSize({kRow.width, kRow.height * static_cast<float>(rows.size())});
    m_list->setTouchEnabled(!rows.empty());
    m_list->scrollToTop();
    if (rows.empty()) showEmptyNote();
    // Taken before the call, since the rows are moved into the callback and the order in which
    // arguments are evaluated is not fixed.
    const size_t count = rows.size();
    m_rows.show(count, [this, rows = std::move(rows)](size_t number) {
        return addRow(rows[number], static_cast<int>(number));
    });
}

void cCardFlagment::showEmptyNote() {
    auto* note = engine::create<engine::LabelWidget>();
    note->setFontName(kGameFont);
    note->setFontSize(33);
    note->setAreaSize({600, 200});
    note->label().setHorizontalAlign(engine::HorizontalAlign::Left);
    note->label().setVerticalAlign(engine::VerticalAlign::Top);
    note->setText(g_Text("cardpiece_Non"));
    note->setColor(kNoteColor);
    note->setPosition({320, 400});
    addShadow(note);
    m_list->addChild(note);
}

engine::Widget* cCardFlagment::addRow(const stCardPieceEx& row, int number) {
    const LayoutBinder cell(*m_list, g_GetUIName("CardFlagment_Cell.json"), {.keepParsed = true, .tag = number});
    engine::Widget* place = cell.widget("ivCardIcon");
    if (!place) return cell.root();
    // Row 0 is at the top. With three rows the inner height is 444, so row 0 is placed at 444 -
    // 148 = 296 and row 2 at 0.
    cell.root()->setPosition({5, m_list->innerSize().height - kRow.height * static_cast<float>(number + 1)});

    const stCardPiece& piece = *row.piece;
    UIImageViewEx* picture = g_CreateCardImage(piece.icon, eCardForm::Head, eCardBGForm::Normal);
    // The new picture takes over the placeholder's name and position, so that the tap bound to
    // "ivCardIcon" below reaches the picture once the placeholder is gone.
    picture->setName(place->name());
    picture->setPosition(place->position());
    place->parent()->addChild(picture);
    place->removeFromParent();
    if (row.quality >= 1 && row.quality <= 5) g_AddQualityBadge(*picture, row.quality);
    // The card id travels as the widget's tag, which requestCard reads back.
    cell.onTap("ivCardIcon", this, &cCardFlagment::requestCard, row.cardId);

    cell.setText("lbCardName", piece.name);
    addShadow(cell.setText("lbNumber", nsCommon::StringFormat("%d/%d", piece.num, row.needed)));
    addShadow(cell.setNumber("lbValue", row.value));
    const auto exchange = [](engine::Widget* button) {
        cExchangeLogic::GetInstance()->RequestCardExchange(button->tag());
    };
    cell.onTap("tbExchange", this, exchange, static_cast<int>(piece.id));
    // With too few pieces the count turns red, and the button is disabled and says so in plain
    // text instead of its usual caption.
    if (piece.num < row.needed) {
        cell.setColor("lbNumber", kTooFewColor);
        cell.setAvailable("tbExchange", false);
        cell.setVisible("lbmfExchange", false);
        cell.setText("tbExchange", g_Text("cardpiece_UnCollect"));
    }
    return cell.root();
}

void cCardFlagment::requestCard(engine::Widget* picture) {
    GetCmd(eHttpServices::Card, "getCardInfoByCache")
        ->AddParam(picture->tag())
        ->Submit("getcard", {this, &cCardFlagment::onCardInfo});
}

void cCardFlagment::onCardInfo(const Reply& reply) {
    // The reply can arrive after the tab has left the scene; then no detail page opens. The error
    // check runs first, so a failed request is still reported in that case.
    if (!reply.okOrShowError() || !isRunning()) return;
    g_AddToRunningScene(CardDetailPage::create(engine::make<stCard>(reply.msg())));
}
