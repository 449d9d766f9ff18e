/*
 * Pages through a catalogue of card kinds on two sheets of slots, one in sight and one kept for
 * the next slide. Turning a page or choosing a filter only sends a request; the reply stores the
 * page, its kinds and the counts, and then drives the slide, the filling and the page buttons in
 * that order. The owned cards come by a separate reply and decide which slots show their own
 * picture and answer a tap. Kinds are reported to the card logic along the way and saved when the
 * layer exits.
 */
#include "Classes/view/cards/cIllustrated.h"

#include "Classes/logic/cards/cCardLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/model/Records.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Effects.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/CardMarks.h"
#include "Classes/view/cards/cCardShowConfig.h"
#include "Classes/view/cards/cCardSprite.h"
#include "Classes/view/cards/cIllustratedInfo.h"
#include "engine/action/Actions.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"
#include "tavixsupport/ui/layout/UIImageViewEx.h"

using nsCommon::StringFormat;

namespace {

constexpr int kLayoutTag = 10000;
constexpr int kSlotCount = 12;
constexpr uint32_t kUncollectedPicture = 99999;
constexpr char kNewEffect[] = "new";

// The three share one height, so a slide is purely horizontal; a sheet rests at home and enters or
// leaves by either side.
constexpr engine::Point kSheetLeft{-550, 251};
constexpr engine::Point kSheetHome{71, 251};
constexpr engine::Point kSheetRight{690, 251};
constexpr float kSlideSeconds = 0.3f;
constexpr float kSwipeDistance = 20;

// The index is the filter number sent with the request, so the order matters and setFilter must be
// given 0 to 5.
constexpr const char* kFilterTexts[] = {"cardShowAll",  "cardShowfan",  "cardShowlin",
                                        "cardShowyuan", "cardShowxian", "cardShowshen"};

}  // namespace

bool cIllustrated::init() {
    m_layout = LayoutBinder(*this, g_GetUIName("illustrated.json"), {.tag = kLayoutTag});
    m_layout.onTap("SelectAllBtn", this, &cIllustrated::ShowConfig);
    m_layout.onTap("PrePage", this, [this] { pressPage(-1); });
    m_layout.onTap("NextPage", this, [this] { pressPage(1); });
    m_layout.onTap("btBack", this, [this] { removeFromParent(); });
    m_shown = bindSheet("AllCardPanel");
    m_spare = bindSheet("AllCardPanel2");
    if (!m_layout.complete()) return false;

    RequestOwnerCards();
    RequestCardPage(0, 0);
    g_ShowGuide(this, guide::kCatalogue);
    return true;
}

cIllustrated::Sheet cIllustrated::bindSheet(const char* name) {
    Sheet sheet{m_layout.widget(name), {}};
    // Stops at the first gap in the tags, so slot i carries tag i + 1, which showCard counts on.
    // The name and position are copied before the placeholder goes, as nothing here keeps it
    // alive.
    for (int tag = 1; sheet.panel && tag <= kSlotCount; ++tag) {
        engine::Widget* place = sheet.panel->findByTag(tag);
        if (!place) break;
        UIImageViewEx* slot = sheet.slots.emplace_back(UIImageViewEx::create());
        slot->setName(place->name());
        slot->setTag(tag);
        slot->setPosition(place->position());
        slot->onRelease({this, &cIllustrated::showCard});
        place->removeFromParent();
        sheet.panel->addChild(slot);
    }
    return sheet;
}

void cIllustrated::RequestOwnerCards() {
    GetPlayerCmd(eHttpServices::Picture, "getPlayerPicture")
        ->Submit("getPlayerPicture", {this, &cIllustrated::onOwnerCards});
}

void cIllustrated::onOwnerCards(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    std::vector<std::string> ids;
    nsCommon::StringToKen(reply.msg().text(), ";", ids);
    m_owned.clear();
    for (const std::string& id : ids) m_owned.push_back(nsCommon::StringToInt(id));
}

void cIllustrated::RequestCardPage(int filter, int page) {
    GetCmd(eHttpServices::Picture, "getPictureByQualityIdPage")
        ->AddParam(filter)
        ->AddParam(page)
        ->Submit("getPictureByQualityIdPage", {this, &cIllustrated::onCardPage});
}

void cIllustrated::onCardPage(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    // The reply counts pages from 1 and m_page from 0: page 3 is stored as 2.
    const Json msg = reply.msg();
    // A page below 1 reads as the first and a count below 0 as none, or the page buttons would ask past either end.
    const int previousPage = std::exchange(m_page, std::max(msg["page"].integer(), 1) - 1);
    m_pageCount = std::max(msg["count"].integer(), 0);
    m_kindCount = msg["maxCard"].integer();
    m_kinds = loadRecords<stCardIllustrated>(msg["list"], kSlotCount, "catalogue kinds");
    Reflush(previousPage);
}

void cIllustrated::Reflush(int previousPage) {
    const int collected = std::min(m_kindCount, static_cast<int>(m_owned.size()));
    m_layout.setText("AllCards", StringFormat("%d/%d", collected, m_kindCount));
    m_layout.setText("PageIndex", StringFormat("%d/%d", m_page + 1, m_pageCount));

    // The slide swaps the sheets, so it must come before the fill, or the new kinds would land on
    // the sheet that is leaving.
    if (m_page != previousPage) slideIn(m_page > previousPage);
    fill(m_shown);
    updatePageButtons();
}

void cIllustrated::fill(const Sheet& sheet) {
    cCardLogic& logic = *cCardLogic::GetInstance();
    // A page of 5 kinds fills slots 0 to 4; the others get no kind and are hidden and cleared.
    for (size_t i = 0; i < sheet.slots.size(); ++i) {
        UIImageViewEx& slot = *sheet.slots[i];
        const stCardIllustrated* kind = i < m_kinds.size() ? &m_kinds[i] : nullptr;
        const bool owned = kind && std::ranges::count(m_owned, kind->cardId) > 0;
        slot.setVisible(kind != nullptr);
        slot.setTouchEnabled(owned);
        if (!owned) {
            slot.ReplaceSprite(kind ? cCardSprite::Create(kUncollectedPicture, eCardForm::Head, eCardBGForm::Normal)
                                    : nullptr);
            continue;
        }
        const eCardBGForm bg = g_IsPrecious(kind->qualityId) ? eCardBGForm::Selected : eCardBGForm::Normal;
        slot.ReplaceSprite(cCardSprite::Create(kind->icon, eCardForm::Head, bg));
        if (logic.IsNewIllustrate(kind->cardId)) {
            g_PlayEffectAtRunNode(kNewEffect, slot.GetImageRenderNode());
            logic.AddToLocalIllustrateData(kind->cardId);
        }
    }
}

void cIllustrated::updatePageButtons() {
    cCardLogic& logic = *cCardLogic::GetInstance();
    // With 4 pages the last index is 3. With none the limit is -1, so page 0 also counts as the
    // last and no button leads on.
    const bool lastPage = m_page >= m_pageCount - 1;
    m_layout.setVisible("PrePage", m_page > 0);
    const engine::Widget* next = m_layout.setVisible("NextPage", !lastPage);

    const bool moreToSee = logic.IsHaveNewIllustrate(m_owned);
    // The effect's id doubles as the flag that it is playing, so it is started once; the exchange
    // sets the id back to 0 as the effect is removed, ready for a new start.
    if (moreToSee && m_nextPageEffect == 0) {
        m_nextPageEffect = g_PlayEffectAtRunNode(kNewEffect, next->virtualRenderer());
    } else if (!moreToSee && m_nextPageEffect != 0) {
        GetMagicEffectManager()->RemoveMagic(std::exchange(m_nextPageEffect, 0));
    }
    if (lastPage && m_page > 0) logic.AddToLocalIllustrateData(m_owned);
}

/// The sheets swap roles at once, so that a reply which comes during the slide finds the right one.
void cIllustrated::slideIn(bool forwards) {
    using namespace engine::actions;
    std::swap(m_shown, m_spare);
    m_moving = true;

    // Stopping the incoming sheet also cancels a finishSlide still pending from the slide that
    // took it out, which would otherwise empty the sheet now leaving and clear m_moving too soon.
    m_shown.panel->stopAllActions();
    m_shown.panel->setPosition(forwards ? kSheetRight : kSheetLeft);
    m_shown.panel->runAction(moveTo(kSlideSeconds, kSheetHome));
    m_spare.panel->stopAllActions();
    m_spare.panel->runAction(sequence(
        {moveTo(kSlideSeconds, forwards ? kSheetLeft : kSheetRight), call({this, &cIllustrated::finishSlide})}));
}

void cIllustrated::finishSlide() {
    for (UIImageViewEx* slot : m_spare.slots) {
        slot->ReplaceSprite(nullptr);
        slot->setVisible(false);
    }
    m_moving = false;
}

void cIllustrated::pressPage(int step) {
    if (turnPage(step)) g_PlaySoundPress(0);
}

bool cIllustrated::turnPage(int step) {
    const int page = m_page + step;
    if (m_moving || page < 0 || page >= m_pageCount) return false;
    RequestCardPage(m_filter, page);
    return true;
}

void cIllustrated::ShowConfig() {
    g_PlaySoundPress(0);
    std::vector<std::string> labels;
    for (const char* key : kFilterTexts) labels.push_back(g_Text(key));
    g_AddToRunningScene(cCardShowConfig::create(labels, {this, &cIllustrated::setFilter}));
}

void cIllustrated::setFilter(int filter) {
    m_filter = filter;
    // Set ahead of the reply so that page 0 counts as no change: the sheet is refilled in place
    // without a slide, even when a later page was in sight.
    m_page = 0;
    m_layout.setText("lmbSure_Config", StringFormat("%6s", g_Text(kFilterTexts[filter])));
    RequestCardPage(filter, 0);
}

void cIllustrated::showCard(engine::Widget* slot) {
    const size_t index = slot->tag() - 1;
    // A slot on the sheet that is sliding out shows an older page, so its tag no longer matches
    // m_kinds. A tag of 0 would wrap to a huge index and fail the range check.
    if (slot->parent() != m_shown.panel || index >= m_kinds.size()) return;
    g_PlaySoundPress(0);
    // The pointer into m_kinds holds only until the next page reply; the info sheet reads it
    // during its init and does not keep it.
    g_AddToRunningScene(cIllustratedInfo::create(&m_kinds[index]));
    GetMagicEffectManager()->RemoveMagic(slot->virtualRenderer(), kNewEffect);
    cCardLogic::GetInstance()->AddToLocalIllustrateData(m_kinds[index].cardId);
}

bool cIllustrated::onTouchBegan(engine::Touch* touch) {
    m_swipeStartX.reset();
    if (m_shown.panel->hitTest(touch->location())) m_swipeStartX = touch->location().x;
    WidgetLayer::onTouchBegan(touch);
    return true;
}

void cIllustrated::onTouchMoved(engine::Touch* touch) {
    const float travel = m_swipeStartX ? touch->location().x - *m_swipeStartX : 0;
    if (std::abs(travel) <= kSwipeDistance) return WidgetLayer::onTouchMoved(touch);
    // Clearing the start lets one finger turn one page at most: later moves count as travel 0 and
    // go to the base. A move of 21 to the right asks for the page before, one of 20 does nothing
    // yet.
    m_swipeStartX.reset();
    input().dropTouch();
    turnPage(travel > 0 ? -1 : 1);
}

void cIllustrated::onExit() {
    // Recorded before the save, or these ids would miss it.
    cCardLogic::GetInstance()->AddToLocalIllustrateData(m_owned);
    cCardLogic::GetInstance()->SaveLocalIllustrateData();
    WidgetLayer::onExit();
}
