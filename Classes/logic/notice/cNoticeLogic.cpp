/*
 * Asks the server whether there is fresh news and keeps the entries of the daily paper, which are
 * handed out by section. A push reply that reports news refreshes the open page or tries to open
 * one on the hub, while a reply without news lets the hub ask for its present instead. Pages sign
 * in and out through m_page, a plain pointer that has to be cleared before its page is gone.
 */
#include "Classes/logic/notice/cNoticeLogic.h"

#include "Classes/model/GameData.h"
#include "Classes/model/activity/ActivityRecords.h"
#include "Classes/net/RoutingTag.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/view/hub/LevelGate.h"
#include "Classes/view/hub/cMainLayer.h"
#include "Classes/view/notice/cVelmoraDailyNode.h"
#include "engine/core/Immortal.h"

#include <algorithm>
#include <iterator>

namespace {

enum class Request { DailyPush = 3, DailyInfo = 4 };
/// The most entries the paper keeps, of all its sections together: each main one becomes a page of its own.
constexpr std::size_t kMostDailyEntries = 60;

}  // namespace

cNoticeLogic* cNoticeLogic::GetInstance() {
    return &engine::renewable<cNoticeLogic>();
}

bool cNoticeLogic::IsCanHaveDailyPaper() {
    return g_GetHeroLevel() >= openingLevel::kDailyPaper;
}

void cNoticeLogic::ShowDailyPaperNode(engine::Node* parent) {
    if (!parent) parent = g_GetMainLayer();
    cVelmoraDailyNode* page = parent && IsCanHaveDailyPaper() ? cVelmoraDailyNode::Create() : nullptr;
    if (!page) return;
    parent->addChild(page);
    // Only a page that was really added ends the waiting. Below the opening level, or without a
    // hub to open on, the flag stays as it was and the paper can still be shown later.
    m_waiting = false;
}

void cNoticeLogic::onPageExit(const cVelmoraDailyNode& page) {
    // A newer page may have signed in before the old one leaves, and its pointer must stay.
    if (m_page == &page) m_page = nullptr;
}

std::vector<stDailyInfo> cNoticeLogic::GetDailyInfo(eDailyType type) const {
    std::vector<stDailyInfo> section;
    std::copy_if(m_entries.begin(), m_entries.end(), std::back_inserter(section),
                 [type](const stDailyInfo& entry) { return entry.type == type; });
    return section;
}

// Refusals are not shown: the player has asked for nothing.

bool cNoticeLogic::RequestDailyPaperPush() {
    if (m_waiting) return false;
    return GetPlayerCmd(eHttpServices::VossDaily, "getVossDaily")
        ->Submit(ComposeTag(eHttpServices::VossDaily, Request::DailyPush), {this, &cNoticeLogic::DealGetDailyPushMsg});
}

void cNoticeLogic::DealGetDailyPushMsg(const Reply& reply) {
    if (!reply.ok() || !reply.msg().isNumber()) return;
    m_waiting = reply.msg().integer() != 0;
    if (!m_waiting) {
        if (cMainLayer* hub = g_GetMainLayer()) hub->RequestPlayerPresent();
    } else if (m_page) {
        m_page->UpdateView();
    } else {
        ShowDailyPaperNode(nullptr);
    }
}

void cNoticeLogic::RequestDailyPaperInfo() {
    GetCmd(eHttpServices::VossDaily, "getVossDailyMsg")
        ->Submit(ComposeTag(eHttpServices::VossDaily, Request::DailyInfo), {this, &cNoticeLogic::DealGetDailyInfoMsg});
}

void cNoticeLogic::DealGetDailyInfoMsg(const Reply& reply) {
    if (!reply.ok()) return;
    m_entries = loadCarryingOver<stDailyInfo>(reply.msg()["list"], kMostDailyEntries, "daily paper");
    // The cap has been applied before this removal: 60 loaded entries with 2 such activities leave
    // 58.
    std::erase_if(m_entries,
                  [](const stDailyInfo& entry) { return entry.type == eDailyType::Activity && entry.activityId == 0; });
    if (m_page) m_page->UpdateView();
}
