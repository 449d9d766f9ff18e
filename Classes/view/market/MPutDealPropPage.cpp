/*
 * Lists the tradable props from the game's treasure list, asks how many of the chosen one are
 * wanted, and writes both into a wanted slot kept by MarketLoading. Choosing a row fills m_chosen
 * and opens the number dialog; confirming combines m_chosen with the number read from the label.
 * The summary page is then redrawn, and the menu of wanted kinds closes together with this page.
 */
#include "Classes/view/market/MPutDealPropPage.h"

#include <cstdlib>

#include "Classes/logic/market/MarketLoading.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Texts.h"
#include "Classes/view/market/MPutDealCdtPage.h"
#include "Classes/view/market/MarketLook.h"

namespace {

struct CountButton {
    const char* name;
    int tag;
    int change;
};
constexpr CountButton kCountButtons[] = {
    {"sub2Btn", 10001, -10}, {"sub1Btn", 10002, -1}, {"add2Btn", 10003, 10}, {"add1Btn", 10004, 1}};

constexpr char kChosenPicture[] = "icon2";
constexpr float kChosenPictureScale = 0.5f;

}  // namespace

bool MPutDealPropPage::init() {
    load("mPutDealPropPage");
    onTapAny({"closeBtn", "cancelBtn"}, {this, [this] { showPanel("chooseNumPanel", false); }});
    m_layout.onTap("confirmBtn", this, &MPutDealPropPage::confirm);
    for (const CountButton& button : kCountButtons) {
        // The label's text is the only store of the number: each tap reads it back, adds the step
        // and keeps the result at 1 or more. So 1 with +10 gives 11, and 5 with -10 gives 1.
        const auto change = [this, button] { m_layout.setNumber("numLabel", std::max(1, count() + button.change)); };
        m_layout.onTap(button.name, this, change, button.tag);
    }
    if (!initList(m_list, "propScrollView") || !m_layout.complete()) return false;
    listProps();
    return true;
}

void MPutDealPropPage::listProps() {
    using namespace marketLook;
    std::vector<Treasure> props;
    if (const auto& all = GameData::getInstance()->treasureList) {
        std::ranges::copy_if(all->treasures, std::back_inserter(props), &Treasure::isTrade);
    }
    showEmptyTip(props.empty());
    // Taken before the lambda below moves the props away. Arguments are evaluated in no fixed
    // order, so props.size() inside the call could see an emptied vector.
    const size_t count = props.size();
    m_list.show(count, [this, props = std::move(props)](size_t index) {
        const Treasure& prop = props[index];
        const TemplateList::Row row = m_list.addRow(prop.treasureId);
        row.image("imgBg_%d", kSmallPropFrame);
        addPicture(row, "img_%d", prop.icon, eCardForm::SmallTreasure, 1, "imgBg_0");
        row.label("label_name_%d", prop.name, kNameSize, kName);
        row.button("textButton_%d", g_Text("MPutDealPropPage_chooseBtn_text"), prop.treasureId,
                   {this, [this, prop] { askCount(prop); }}, "chooseBtn_0");
    });
}

void MPutDealPropPage::askCount(const Treasure& prop) {
    m_chosen = prop;
    showPanel("chooseNumPanel", true);
    m_layout.setText("name2Label", prop.name);
    // The picture is added beside the frame, not inside it, so it would stay under the next one.
    // It is found again by the name set below; before the first choice there is none.
    if (engine::Widget* earlier = m_layout.optional().widget(kChosenPicture)) earlier->removeFromParent();
    engine::Widget* frame = m_layout.widget("icon2Bg");
    if (auto* picture = marketLook::showOver(frame, prop.icon, eCardForm::Treasure, kChosenPictureScale)) {
        picture->setName(kChosenPicture);
    }
}

int MPutDealPropPage::count() const {
    return std::atoi(m_layout.text("numLabel").c_str());
}

void MPutDealPropPage::confirm() {
    // atoi gives 0 for text that is not a number, so such text ends here too.
    if (count() < 1) return;
    MarketLoading::getInstance()->fillWantedSlot({.kind = WantedItem::Kind::Prop,
                                                  .id = m_chosen.treasureId,
                                                  .icon = m_chosen.icon,
                                                  .name = m_chosen.name,
                                                  .count = count()});
    if (auto* summary = dynamic_cast<MPutDealCdtPage*>(findPage(MarketTag::Summary))) summary->uiInit();
    closeWith({MarketTag::WantedKind});
}
