/*
 * Draws the pictures and list rows that the market's pages share. The two list functions fill a
 * TemplateList through a callback that builds one row per index, and a tapped button passes on the
 * trade or card id. These callbacks hold the list and the results by reference, so both must live
 * as long as rows can still be built.
 */
#include "Classes/view/market/MarketLook.h"

#include "Classes/logic/market/MarketLoading.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/cards/CardMarks.h"
#include "Classes/view/cards/cCardSprite.h"
#include "tavixsupport/ui/layout/UIImageViewEx.h"

namespace marketLook {
namespace {

constexpr float kBadgeScale = 0.6f;
constexpr float kWantedPropScale = 0.22f;
/// "img_1" and "img_2" of a deal's row are the offered card and its badge; the wanted items follow.
constexpr int kOfferPictures = 2;

void addHead(const TemplateList::Row& row, const char* name, int icon) {
    row.picture(name, cCardSprite::Create(icon, eCardForm::Head, eCardBGForm::Normal));
}

void addWantedItem(const TemplateList::Row& row, int number, const WantedItem& item, PropBacking backing) {
    const std::string frame = partOfItem("touBg2_%d_%d", number);
    // Wanted items count from 1 and their pictures follow the two of the offer: item 1 is drawn as
    // "img_3_%d", though its frame is "touBg2_1_%d".
    const std::string picture = partOfItem("img_%d_%d", kOfferPictures + number);
    // Only a prop with PropFrame backing gets the prop frame, shrunk like its picture. Cards, and
    // props with the other backing, sit on the small head frame at its full size.
    if (item.isProp() && backing == PropBacking::PropFrame) {
        row.image(frame.c_str(), kPropFrame)->setScale(kWantedPropScale);
    } else {
        row.image(frame.c_str(), kSmallHeadFrame);
    }
    if (item.isCard()) {
        addPicture(row, picture.c_str(), item.icon, eCardForm::SmallHead, 1, frame.c_str());
    } else {
        addPicture(row, picture.c_str(), item.icon, eCardForm::Treasure, kWantedPropScale, frame.c_str());
    }
}

bool canPay(const PlayerTradeLog& deal) {
    return MarketLoading::getInstance()->canGiveAll(deal.wantedItems());
}

}  // namespace

void showInFrame(const LayoutBinder& layout, const WidgetName& frame, const char* frameFile, int icon, eCardForm form,
                 float scale) {
    engine::Widget* holder = layout.setImage(frame, frameFile);
    if (!holder) return;
    holder->setScale(scale);
    // Emptied first, so that repeated calls do not stack pictures. The new one is a child of the
    // frame and takes on its scale, so it gets none of its own.
    holder->removeAllChildren();
    holder->addChild(g_CreateCardImage(icon, form));
}

engine::Widget* showOver(engine::Widget* place, int icon, eCardForm form, float scale) {
    if (!place) return nullptr;
    engine::Widget* picture = g_CreateCardImage(icon, form);
    // As siblings, both use the same parent's coordinates, so the position can be copied as it is.
    // Earlier pictures are not removed here; a caller that shows several in turn has to do that
    // through the returned widget or its name.
    picture->setPosition(place->position());
    picture->setScale(scale);
    place->parent()->addChild(picture);
    return picture;
}

std::string partOfItem(const char* pattern, int item) {
    std::string name = pattern;
    // Replaces just the first "%d", two characters long, and keeps the next for the row. The
    // pattern must contain one: otherwise find gives npos and replace throws std::out_of_range.
    return name.replace(name.find("%d"), 2, std::to_string(item));
}

void addPicture(const TemplateList::Row& row, const char* name, int icon, eCardForm form, float scale,
                const char* place) {
    engine::Node* picture = cCardSprite::Create(icon, form);
    if (picture) picture->setScale(scale);
    row.picture(name, picture, place);
}

TemplateList::Row addDealRow(TemplateList& list, const PlayerTradeLog& deal, PropBacking backing) {
    const TemplateList::Row row = list.addRow(deal.tradeId);
    row.image("touBg1_%d", kHeadFrame);
    // Without an offered card the row still gets its empty frame and the wanted items.
    if (const stCard* card = deal.offeredCard) {
        addHead(row, "img_1_%d", card->icon);
        row.image("img_2_%d", g_GetQualityImage(card->qualityId))->setScale(kBadgeScale);
        row.label("label_name_%d", card->cardName, kNameSize, kName);
    }
    int number = 0;
    for (const WantedItem& item : deal.wantedItems()) addWantedItem(row, ++number, item, backing);
    return row;
}

void showFoundDeals(TemplateList& list, const PlayerTradeLogList& found, PropBacking backing,
                    const engine::Callback<int>& onOpen) {
    // A new result is read from its top.
    list.showFromTop(found.deals.size(), [&list, &found, backing, onOpen](size_t index) {
        // The results are held by reference and may have become shorter since the count was taken;
        // rows past the end are then skipped.
        if (index >= found.deals.size()) return;
        const PlayerTradeLog& deal = found.deals[index];
        // Copied out, so that the button's action does not depend on the deal still being there
        // when it is tapped.
        const int id = deal.tradeId;
        const TemplateList::Row row = addDealRow(list, deal, backing);
        // Every row gets the warning, and it is hidden where the player can give all the wanted
        // items. This is decided when the row is built, so a later change in what the player owns
        // shows only once the row is built again.
        row.label("label_sign_%d", g_Text("MFindDListPage_label_sign"), kDetailSize, kWarning)
            ->setVisible(!canPay(deal));
        row.label("label_time_%d", g_GetStringYMDHMS(static_cast<std::time_t>(deal.createTime)), kDetailSize, kDetail);
        row.button(
            "textButton_%d", g_Text("MyDeal_button_text"), id, [onOpen, id] { onOpen(id); }, "detailBtn_0");
    });
}

void showCardKinds(TemplateList& list, const MarketCardList& kinds, const engine::Callback<int>& onChoose) {
    // Starts from the top, like the found deals, and the index is checked for the same reason.
    list.showFromTop(kinds.cards.size(), [&list, &kinds, onChoose](size_t index) {
        if (index >= kinds.cards.size()) return;
        const MarketCard& kind = kinds.cards[index];
        const int id = kind.cardId;
        const TemplateList::Row row = list.addRow(id);
        row.image("imgBg_%d", kHeadFrame);
        addHead(row, "img_%d", kind.icon);
        row.image("img2_%d", g_GetQualityImage(kind.qualityId))->setScale(kBadgeScale);
        row.label("label_name_%d", kind.name, kNameSize, kName);
        row.button(
            "textButton_%d", g_Text("MPutDealPropPage_chooseBtn_text"), id, [onChoose, id] { onChoose(id); },
            "chooseBtn_0");
    });
}

}  // namespace marketLook
