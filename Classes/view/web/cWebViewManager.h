#pragma once

#include <map>
#include <string>

#include "common/Singleton.h"
#include "engine/core/Callback.h"
#include "tavixsupport/resource/cLoadDelegate.h"

namespace engine {
class Node;
}

/// What can happen to a content page; a mask is a set of these.
enum eWebShowEvent : unsigned { kWebShown = 1, kWebFailed = 2, kWebClosed = 4 };

/// What the data pointer of a page's callback points at.
struct stWebEvent {
    eWebShowEvent event;
    std::string name;
};

enum class eHelpTopic : unsigned { Activity, Lottery, Market, SkillLearning, Contents };

/// Shows the game's HTML pages: the help, and content pages, which are fetched as archives when they are missing.
class cWebViewManager : public engine::Object, public nsTavixsuport::cLoadDelegate, public Singleton<cWebViewManager> {
public:
    using PageCallback = engine::Callback<engine::Node*, void*>;
    enum class State { Idle, Loading, ClosedByPlayer };

    void ShowHelpWeb(eHelpTopic topic);
    void ShowLoadingWeb();
    /// In place of the loading page, once the page that it waits for cannot come; closing it is reported as closing
    /// that page.
    void ShowUnavailableWeb();
    void ShowActivityWeb(int activityId);
    /// Shows "index.html" of the folder `name`. `callback` hears of the events in `mask`, until it is replaced.
    bool ShowWeb(const std::string& name, unsigned mask = 0, const PageCallback& callback = {});
    void AddEvent(const std::string& name, unsigned mask, const PageCallback& callback);

    /// For those who fetch a page by themselves behind ShowLoadingWeb.
    void setCurrentPage(const std::string& name) { m_currentPage = name; }
    /// Whether the player still looks at the loading page, waiting for this one.
    bool isWaitingFor(const std::string& name) const { return m_state == State::Loading && name == m_currentPage; }

    bool OnSuccess(cLoadDelegate* other, const nsTavixsuport::strResInfo& info) override;
    bool OnError(cLoadDelegate* other, const nsTavixsuport::strResInfo& info, unsigned code) override;

private:
    struct tagCallBack {
        unsigned mask;
        PageCallback callback;
    };

    void WebLoadSuccess(const std::string& name);
    void WebCallBack();
    void FireEvent(eWebShowEvent event, const std::string& name);

    std::map<std::string, tagCallBack> m_callbacks;
    State m_state = State::Idle;
    std::string m_currentPage;
};
