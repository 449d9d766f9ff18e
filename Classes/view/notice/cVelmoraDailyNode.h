#pragma once

#include <utility>
#include <vector>

#include "Classes/model/notice/stDailyInfo.h"
#include "Classes/view/activity/cActivityNode.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"
#include "tavixsupport/ui/view/KxTurnPageLayer.h"

class cGameTableView;

/// The daily paper: two strips of pictures and two tables, whose entries lead to web pages and activities.
class cVelmoraDailyNode : public cActivityNode, public KxTurnPageLayerDelegate {
public:
    static cVelmoraDailyNode* Create() { return engine::create<cVelmoraDailyNode>(); }
    bool init();
    bool UpdateView() override;

    void onEnter() override;
    void onExit() override;

    void scrollTurnToPage(KxTurnPageLayer* layer, int page) override;
    void clickTurnPage(KxTurnPageLayer* layer, int page) override;

private:
    /// A section shown as pictures.
    struct Strip {
        eDailyType type;
        const char* panel;
        const char* placeholder;
        float pointsY;
        KxTurnPageLayer* pages = nullptr;
        std::vector<stDailyInfo> entries = {};
    };
    /// A section shown as rows.
    struct Table {
        eDailyType type;
        const char* panel;
        const char* emptyLabel;
        cGameTableView* rows = nullptr;
        std::vector<stDailyInfo> entries = {};
    };

    void UpdateImageNodeMain();
    void UpdateImageNodePleaseGold() { updateStrip(m_pleaseGold); }
    void UpdateTableViewActivity() { updateTable(m_activities); }
    void UpdateTableViewMessage() { updateTable(m_messages); }

    void addTable(Table& table);
    void updateTable(Table& table);
    void updateStrip(Strip& strip);
    void followActivity();
    void onConfirm();

    LayoutBinder m_layout;
    Strip m_mainNews{eDailyType::MainNews, "big_news_Panel", "main_1.png", 28};
    Strip m_pleaseGold{eDailyType::PleaseGold, "ask_for_god_Panel", "please_1.png", 15};
    Table m_messages{eDailyType::Message, "small_news_Panel", "unsmall_newsLabel"};
    Table m_activities{eDailyType::Activity, "activity_news_Panel", "unactivity_news_Label"};
    /// The current activity's id, and whether it ran, when its rows were last drawn.
    std::pair<int, bool> m_shownActivity{};
};
