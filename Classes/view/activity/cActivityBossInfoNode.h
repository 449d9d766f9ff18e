#pragma once

#include "engine/control/ScrollView.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class cActivityBoss;

/// Shows one boss: its health, when it flees and who has fought it best, with the buttons to fight or to collect.
class cActivityBossInfoNode : public engine::Node, public engine::ScrollViewDelegate {
public:
    static cActivityBossInfoNode* Create(int queueId) { return engine::create<cActivityBossInfoNode>(queueId); }
    ~cActivityBossInfoNode() override;
    bool init(int queueId);
    void scrollViewDidScroll(engine::ScrollView*) override { CheckButton(); }

private:
    /// Null once the boss has left the list.
    const cActivityBoss* boss() const;
    void showBoss(const cActivityBoss& boss);
    void bindButtons(const cActivityBoss& boss);
    void InitScrollView(const cActivityBoss& boss);
    void UpdateView();
    void CheckButton();
    void CheckEnergy(int cost, bool offerProps);
    void onOk();
    void close();

    LayoutBinder m_layout;
    /// Null when nobody has fought yet.
    engine::Ref<engine::ScrollView> m_fighters;
    int m_queueId = 0;
};
