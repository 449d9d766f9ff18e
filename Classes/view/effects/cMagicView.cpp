/*
 * Shows a page for trying out effects: a paged list of the effect table, two cards and a draggable
 * marker as the stage, and buttons to reload, test and export. A tap on a page number rebuilds the
 * name list; a tap on a name stops the previous effects and plays the chosen one between the nodes
 * of the stage. The page number and the row within it together give the table index, which is kept
 * for the export.
 */
#include "Classes/view/effects/cMagicView.h"

#include <algorithm>

#include "Classes/app/cClientConfig.h"
#include "Classes/util/Paths.h"
#include "Classes/view/cards/cCardSprite.h"
#include "Classes/view/effects/EffectExport.h"
#include "common/table/iTableManager.h"
#include "engine/render/GlWindow.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tavixsupport/ui/builder/GlobalGuiFunc.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/effect/cAnimationPackLoader.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"
#include "tavixsupport/ui/effect/stMagicEffectProperty.h"

using namespace engine;
namespace gui = nsGlobalGuiFunc;

namespace {

constexpr int kTouchPriority = -1;
constexpr int kNamesPerPage = 20;
constexpr int kRowHeight = 50;
constexpr int kListFontSize = 24;
constexpr Size kNameListSize{250, 700};
constexpr Size kPageListSize{150, 700};
constexpr Size kButtonSize{136, 54};
constexpr float kButtonFontSize = 25;
constexpr Color3 kWhite{255, 255, 255};

constexpr int kCardPicture = 1;
constexpr Point kCardACenter{300, 200};
constexpr Point kCardBCenter{300, 700};
constexpr Point kMarkerOffset{-20, -20};

/// An effect with this follow-up is one that a card suffers, so it plays on the second card.
constexpr char kHitFollowUp[] = "putongshouji";
constexpr char kPlainAttack[] = "putonggongji";
constexpr char kPlainHit[] = "shoujixiaoguo";

const nsCommon::iPropertyTable* effectTable() {
    return nsCommon::GetTableManager()->GetPropertyTable(kMagicEffectTable);
}

// Needs the table to exist; TableViewInit checks that before the first call.
int effectCount() {
    return static_cast<int>(effectTable()->GetPropertyCount());
}

// The name is the first column. An index without a row gives an empty text.
std::string effectName(int index) {
    const nsCommon::stProperty* row = effectTable()->GetProperty(static_cast<unsigned>(index));
    return row ? row->text(0) : "";
}

// Makes a list of a single column, so the head cell takes the full width of the area. The row
// count is taken from the texts, and the data is committed after all cells are set.
cGameTableView* addList(Node& parent, const Rect& area, const std::vector<std::string>& texts, HorizontalAlign align,
                        const cGameTableView::RowCallback& onClick) {
    const int rows = static_cast<int>(texts.size());
    cGameTableView* list = gui::GGF_AddGameTableView(&parent, area, rows, 1, rows);
    list->SetTableHeadData(
        0, gui::GGF_GetTableHeadFromLabel("Name", static_cast<int>(area.size.width), kWhite, kListFontSize, align));
    list->setRowHeight(kRowHeight);
    for (int row = 0; row < rows; ++row) list->SetTableData(row, 0, gui::GGF_GetTableElementFromLabel(texts[row]));
    list->SetRowClickCallBack(onClick);
    list->CommitData();
    return list;
}

// Null when the card cannot be made, which CardInit turns into a failure of the page.
Node* addCard(Node& parent, Point center) {
    Node* card = cCardSprite::Create(kCardPicture, eCardForm::Card, eCardBGForm::None);
    if (!card) return nullptr;
    return placeIn(&parent, card,
                   GetNodeOffsetPointNoScale(card, center, enNodeAnchor::Centre, enNodeAnchor::BottomLeft));
}

}  // namespace

Scene* cMagicView::scene() {
    cMagicView* view = create();
    if (!view) {
        showMessageBox("loader error!!!!!", "error!!");
        return nullptr;
    }
    Scene* scene = Scene::create();
    scene->addChild(view);
    return scene;
}

bool cMagicView::init() {
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    // Failing here makes create return null, which scene() reports in a message box.
    if (!TableViewInit() || !CardInit()) return false;
    // Buttons are 136 wide and start 150 apart, which leaves gaps of 14.
    addButton("reflesh", 200, &cMagicView::RefleshTable);
    addButton("test", 350, &cMagicView::TestNode);
    addButton("export", 500, &cMagicView::ExportNode);
    return true;
}

void cMagicView::addButton(const std::string& title, float x, void (cMagicView::*action)()) {
    auto* button = gui::GGF_AddControlButtonEx(this, title, g_GetUICommonName("btnB_normall.png"), {x, 0}, kButtonSize,
                                               true, kButtonFontSize, kGameFont);
    if (button) button->addListener(ControlEvent::TouchUpInside, {this, action});
}

// The lists

bool cMagicView::TableViewInit() {
    if (!effectTable()) return false;
    std::vector<std::string> pages;
    // 45 effects give the starts 0, 20 and 40, so the pages "1", "2" and "3"; an empty table gives
    // no page.
    for (int first = 0; first < effectCount(); first += kNamesPerPage)
        pages.push_back(std::to_string(pages.size() + 1));

    // RefleshTable comes here again, so the list of the last time has to go first.
    if (m_pageList) m_pageList->removeFromParent();
    const Point corner{contentSize().width - kPageListSize.width, contentSize().height - kPageListSize.height};
    m_pageList =
        addList(*this, {corner, kPageListSize}, pages, HorizontalAlign::Center, {this, &cMagicView::ClickPageCallBack});
    m_page = 0;
    showNames();
    return true;
}

void cMagicView::showNames() {
    std::vector<std::string> names;
    // The last page may be short: with 45 effects, page index 2 runs from 40 to min(45, 60), which
    // is 5 names.
    const int end = std::min(effectCount(), (m_page + 1) * kNamesPerPage);
    for (int index = m_page * kNamesPerPage; index < end; ++index) names.push_back(effectName(index));

    if (m_nameList) m_nameList->removeFromParent();
    const Point corner{0, contentSize().height - kNameListSize.height};
    m_nameList =
        addList(*this, {corner, kNameListSize}, names, HorizontalAlign::Left, {this, &cMagicView::ClickMagicCallBack});
}

void cMagicView::ClickPageCallBack(Node*, void* row) {
    const int page = cGameTableView::rowOf(row);
    // A tap on the page already shown keeps its list as it is.
    if (std::exchange(m_page, page) != page) showNames();
}

void cMagicView::RefleshTable() {
    cClientConfig::getInstance()->ReloadTable(gameTable::kMagicEffect);
    TableViewInit();
    // The old nodes must leave before CardInit, which overwrites the members and would otherwise
    // leave them standing on the page.
    for (Node* node : {m_cardA.get(), m_cardB.get(), m_marker.get()}) node->removeFromParent();
    GetMagicEffectManager()->RemoveAll();
    CardInit();
}

// The stage

bool cMagicView::CardInit() {
    m_cardA = addCard(*this, kCardACenter);
    m_cardB = addCard(*this, kCardBCenter);
    // On a page of 640 by 960 the marker starts at (300, 460). A reload puts it back there.
    m_marker = gui::GGF_AddImage(this, g_GetUICommonName("close_selected.png"), contentSize().center() + kMarkerOffset);
    if (!m_cardA || !m_cardB) return false;
    // MagicCallBack gives this order back to whichever node was raised for an effect.
    m_cardAZOrder = m_cardA->zOrder();
    return true;
}

// Only a touch that starts on the marker is taken, so the moves that follow drag it. Its position
// counts as the lower left corner of the area.
bool cMagicView::onTouchBegan(Touch* touch) {
    return Rect(m_marker->position(), m_marker->contentSize()).contains(touch->location());
}

void cMagicView::onTouchMoved(Touch* touch) {
    m_marker->setPosition(touch->location());
}

// Playing

void cMagicView::ClickMagicCallBack(Node*, void* row) {
    // Stops what the last tap started, so that effects do not pile up on the stage.
    for (const unsigned handle : {m_mainHandle, m_followHandle, m_screenHandle})
        GetMagicEffectManager()->RemoveMagic(handle);
    // Row 3 on page index 2 is effect 2 * 20 + 3 = 43.
    m_selected = m_page * kNamesPerPage + cGameTableView::rowOf(row);
    PlayMagic(effectName(m_selected));
}

void cMagicView::PlayMagic(const std::string& name) {
    const auto row = stMagicEffectProperty::find(name);
    if (!row) return;
    // The marker, when in use, goes before the cards; otherwise the follow-up decides between the
    // second card and the first.
    Node* node = m_useMarker ? m_marker : row->followUpEffect == kHitFollowUp ? m_cardB : m_cardA;
    const Point from = node->position();
    // An effect on the second card aims at the origin, since its usual target would be its own
    // place.
    const Point to = node == m_cardB ? Point{} : m_cardB->position();

    stMagicParam request(name, node, from, to);
    // Only the main effect carries callbacks; the follow-up and screen effects are started without
    // them, so they neither reset the order nor chain a hit.
    request.callCallback = {this, &cMagicView::MagicCallBack};
    request.endCallback = {this, &cMagicView::MagicCallBack_Time0};
    iMagicEffectManager& effects = *GetMagicEffectManager();
    m_mainHandle = effects.CreateMagic(request);
    if (!row->followUpEffect.empty()) m_followHandle = effects.CreateMagic({row->followUpEffect, node, from, to});
    if (!row->screenEffect.empty()) m_screenHandle = effects.CreateMagic(row->screenEffect);
    // The order stays at 1 until MagicCallBack restores it.
    node->setZOrder(1);
}

void cMagicView::MagicCallBack(Node* node, void*) {
    node->setZOrder(m_cardAZOrder);
}

void cMagicView::MagicCallBack_Time0(Node*, void* request) {
    // The plain attack is followed by its hit. The hit ends here too, but under another name, so
    // the chain stops after one step. Its handle replaces the attack's in m_mainHandle, so the
    // next tap can stop it.
    if (stMagicParam::from(request).name == kPlainAttack) PlayMagic(kPlainHit);
}

void cMagicView::ExportNode() {
    // Exports the effect tapped last, found by its index in the table as it is now.
    g_ExportEffectFrames(effectName(m_selected));
}

void cMagicView::PrintMagicManagerInfo() {
    // Animations go before the textures, since a texture that their frames still hold would not
    // count as unused.
    cAnimationPackLoader::getInstance()->RemoveAllAnimations();
    TextureCache::instance().removeUnused();
    TextureCache::instance().logContents();
}
