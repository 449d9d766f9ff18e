#pragma once

#include <vector>

#include "Classes/model/notice/stDailyInfo.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}

class cVelmoraDailyNode;
class Reply;

/// Fetches the daily paper, and shows it after each login and whenever the server has fresh news.
class cNoticeLogic : public engine::Object {
public:
    static cNoticeLogic* GetInstance();

    static bool IsCanHaveDailyPaper();
    bool isDailyPaperWaiting() const { return m_waiting; }
    void setDailyPaperWaiting() { m_waiting = true; }

    /// Without a parent, it opens on the hub.
    void ShowDailyPaperNode(engine::Node* parent);
    /// Asks whether there is fresh news, unless some is known to be waiting.
    bool RequestDailyPaperPush();
    void RequestDailyPaperInfo();
    void DealGetDailyInfoMsg(const Reply& reply);
    std::vector<stDailyInfo> GetDailyInfo(eDailyType type) const;

    /// The page says when it comes and goes.
    void onPageEnter(cVelmoraDailyNode& page) { m_page = &page; }
    void onPageExit(const cVelmoraDailyNode& page);

private:
    void DealGetDailyPushMsg(const Reply& reply);

    cVelmoraDailyNode* m_page = nullptr;
    std::vector<stDailyInfo> m_entries;
    bool m_waiting = false;
};
