#pragma once

#include "Classes/logic/login/cServerInfos.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"
#include "tavixsupport/ui/layout/UILayerEx.h"

/// The window that lists the recent servers and then all of them, in two columns.
class cServersListLayer : public UILayerEx {
public:
    static cServersListLayer* create() { return engine::create<cServersListLayer>(); }
    bool init();

    /// Hears of the entry that was tapped: a button named after its server.
    void RegisterSelectCallBack(engine::Widget::Listener callback) { m_onSelect = std::move(callback); }
    void ShowServers(const cServerInfos& servers);

private:
    void addHeading(const std::string& key, float y);
    void addEntry(const stServerInfo& server, int position, float firstRowY);
    void SelectServer(engine::Widget* entry);
    void ClickClose() { removeFromParent(); }

    engine::ScrollPanel* m_list = nullptr;
    engine::Widget::Listener m_onSelect;
};
