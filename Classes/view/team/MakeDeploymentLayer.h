#pragma once

#include "Classes/model/Deployment.h"
#include "engine/widget/WidgetLayer.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class DeploymentGroupList;
class DeploymentSlots;
class Reply;
struct stCard;

/// Whether `a` is the better card: by quality, then stars, then level.
bool CardSortFunc(const stCard* a, const stCard* b);

/// The editor of one deployment: its formation, its cards and their substitutes. It saves when it closes.
class MakeDeploymentLayer : public engine::WidgetLayer {
public:
    static MakeDeploymentLayer* create(int deploymentIndex);

    MakeDeploymentLayer();
    ~MakeDeploymentLayer() override;
    bool initWithData(int deploymentIndex);

private:
    /// Looked up anew each time, since a load replaces the logic's records. Null until they have arrived.
    Deployment* edited() const;
    const Formation* shownFormation() const;

    void showAll();
    void buildFormationPages();
    void turnPage(int step);
    void onPageTurned();
    void showPage(int index);
    void showDeployment();
    void updateDeploymentData();
    bool isHeroInDeployment();
    void saveDeploymentData(bool closing);

    void onSlotTapped(int cardId);
    void openCardList();
    void onCardChosen(engine::Widget* cell);
    void onPreview(const Reply& reply);
    void askAutoFill();
    void autoFill();
    void toggleGroups();
    void onGroupChosen(int index);

    LayoutBinder m_layout;
    engine::Ref<DeploymentSlots> m_slots;
    engine::Ref<DeploymentGroupList> m_groups;
    engine::PageView* m_pages = nullptr;
    engine::Weak<engine::Node> m_cardList;
    std::vector<Formation> m_formations;
    int m_selection = 0;
    int m_page = 0;
    bool m_changed = false;
};
