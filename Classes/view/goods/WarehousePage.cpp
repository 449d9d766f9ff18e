/*
 * Shows the player's stored entries by tab, with a button to take each one and another to take all
 * of a tab. showTab reads the warehouse list, sets the badges and picks the entries to show; it
 * also keeps the tab in m_tab, which goes out with the requests. Taking removes nothing here: the
 * request goes to WarehouseLoading, and the page shows the outcome when showTab runs again. Guide
 * steps are offered along the way.
 */
#include "Classes/view/goods/WarehousePage.h"

#include "Classes/logic/cards/cCardLogic.h"
#include "Classes/logic/goods/WarehouseLoading.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/util/Effects.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Tags.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/cards/cCardSprite.h"
#include "Classes/view/goods/GoodsLook.h"
#include "engine/scene/Director.h"
#include "engine/widget/Panel.h"

namespace {

constexpr int kLayoutTag = 90000;
constexpr int kCardEntry = 1;
/// By tab.
constexpr std::array kTabButtons{"generalBtn", "temporaryBtn", "socialBtn"};
// A button's place in kTabButtons is its tab number and also the warehouseType of the entries it
// shows, so the order of the names matters.
constexpr int kTabCount = kTabButtons.size();

constexpr int kGuideOpened = 0;
constexpr int kGuideTemporaryTab = 1;
constexpr int kGuideTookAll = 2;

void offerGuide(int step) {
    g_ShowGuide(engine::Director::instance().runningScene(), guide::kWarehouse, step);
}

void addCardPicture(const TemplateList::Row& row, const Warehouse& entry) {
    row.image("iconBg_%d", "content/ui/marketPage/touBg1.png");
    engine::Node* head = cCardSprite::Create(entry.icon, eCardForm::Head, eCardBGForm::None);
    row.picture("imageView_%d", head);
    // The effect is played on the head picture itself, so there is nothing to mark when none was
    // made.
    if (head && cCardLogic::GetInstance()->IsNewIllustrate(entry.id)) g_PlayEffectAtRunNode("new", head);
}

}  // namespace

bool WarehousePage::init() {
    m_layout = LayoutBinder(*this, "content/ui/warehousePage.json", {.tag = kLayoutTag}).in("warehousePagePanel");
    for (int tab = 0; tab < kTabCount; ++tab) m_layout.onTap(kTabButtons[tab], this, [this, tab] { chooseTab(tab); });
    m_layout.onTap("getAllBtn", this, &WarehousePage::takeAll);
    return m_list.init(m_layout.scrollPanel("warehouseScrollView")) && m_layout.complete();
}

void WarehousePage::showTab(int tab) {
    m_tab = tab;
    const WarehouseList& warehouse = *g_GetPlayer()->getWarehouseList();
    for (int each = 0; each < kTabCount; ++each) {
        // The badge stops at kMaxBadgeCount however many entries there are, and is hidden at zero.
        const int count = std::min(warehouse.getNumByType(each), WarehouseLoading::kMaxBadgeCount);
        goodsLook::markTab(m_layout, kTabButtons[each], each == tab);
        m_layout.setVisible({"num%dtip", each}, count > 0);
        m_layout.setNumber({"labelAtlas%d", each}, count);
    }
    offerGuide(kGuideOpened);

    // Ids are kept instead of pointers to the entries, because rows are built later as they scroll
    // into view, when the warehouse list may have changed.
    std::vector<int> shown;
    for (const Warehouse& entry : warehouse.items) {
        if (entry.warehouseType == tab) shown.push_back(entry.warehouseId);
    }
    m_layout.setAvailable("getAllBtn", !shown.empty());
    m_layout.setVisible("nullBg", shown.empty());
    m_layout.setVisible("warehouseScrollView", !shown.empty());
    // What the player owns is all listed, but only the rows in view are built.
    m_list.show(shown.size(), [this, shown](size_t index) {
        const auto& items = g_GetPlayer()->getWarehouseList()->items;
        // An entry that has left the warehouse since then is not found, and no row is built for
        // it.
        if (const Warehouse* entry = findRecord(items, &Warehouse::warehouseId, shown[index])) addRow(*entry);
    });
}

void WarehousePage::chooseTab(int tab) {
    // An empty list is at its top, which is where the new tab should begin.
    m_list.showFromTop(0, {});
    showTab(tab);
    // showTab has already offered kGuideOpened by now, so this step comes after it.
    if (tab == kTemporaryTab) offerGuide(kGuideTemporaryTab);
}

void WarehousePage::addRow(const Warehouse& entry) {
    using namespace goodsLook;
    const int id = entry.warehouseId;
    const TemplateList::Row row = m_list.addRow(id);
    // The panel is named after the icon while the widgets in it go by the warehouse id, so two
    // rows with the same icon share a panel name.
    row.panel()->setName(WidgetName("cellPanel_%d", entry.icon).text());
    if (entry.type == kCardEntry) {
        addCardPicture(row, entry);
    } else {
        row.image("iconBg_%d", g_GetUICommonName("iconBg128.png"));
        row.picture("imageView_%d", smallPicture(entry.icon));
    }
    // Clamped before the cast, since converting a double that the integer type cannot hold is
    // undefined. A finishTime of -5 becomes 0, and one past 4294967295 becomes that number.
    const double time = std::clamp<double>(entry.finishTime, 0, std::numeric_limits<uint32_t>::max());
    row.label("label_%d_1", entry.name, kNameSize, kName);
    row.label("label_%d_2", g_GetStringYMDHM(static_cast<std::time_t>(time)), kDetailSize, kDetail);
    row.label("label_%d_3", entry.des, kDetailSize, kDetail);
    row.label("labelNum_%d", "X" + std::to_string(entry.num), kDetailSize, kName);
    row.button("textButton_%d", g_Text("warehouse_button_get"), g_TagOfId(kLayoutTag, id),
               {this, [this, id] { take(id); }});
}

// m_tab can stand for the entry's own type, because showTab lists only entries whose warehouseType
// is that tab.
void WarehousePage::take(int warehouseId) {
    WarehouseLoading::getInstance()->setM_warehousePage(this);
    WarehouseLoading::getInstance()->loadRemoveWarehouse(warehouseId, m_tab);
}

void WarehousePage::takeAll() {
    WarehouseLoading::getInstance()->loadRemoveWarehouseAll(m_tab);
    // Offered as soon as the request has been made, without looking at its outcome.
    offerGuide(kGuideTookAll);
}
