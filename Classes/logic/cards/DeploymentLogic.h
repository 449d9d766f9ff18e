#pragma once

#include <string>
#include <vector>

#include "Classes/model/Deployment.h"
#include "common/Singleton.h"
#include "engine/core/Callback.h"

class Reply;

/// The player's three teams and the formations they can stand in. Pointers to either are good until the next load.
class DeploymentLogic : public engine::Object, public Singleton<DeploymentLogic> {
public:
    using Loaded = engine::Callback<>;

    /// Only the latest request's callback is told.
    void loadDeploymentData(const Loaded& onLoaded = {});
    /// Unlocks every formation, and then loads again.
    void updateFormation(const Loaded& onUnlocked = {});
    void saveDeploymentData(const Deployment* deployment);
    /// Makes this team the one that sets off.
    void saveMainDeployment(const Deployment* deployment);
    /// Swaps the main card and the substitute at a position of the main team.
    void exchangeItemCard(int pos);

    void handleDeploymentData(Json msg);
    void handleFormationData(Json array);

    const std::vector<Formation>& getFormations() const { return m_formations; }
    const Formation* getFormationById(int id) const;
    static int GetDeploymentCount() { return 3; }
    Deployment* getDeploymentByIdx(int index);
    Deployment* getMainDeployment() { return getDeploymentByIdx(m_mainIndex); }
    Deployment* getPvPDeployment() { return getDeploymentByIdx(m_pvpIndex); }
    int getMainIndex() const { return m_mainIndex; }
    void setMainIndex(int index) { m_mainIndex = index; }
    int getPvPIndex() const { return m_pvpIndex; }
    void setPvPIndex(int index) { m_pvpIndex = index; }
    bool IsHaveReplaceCard();

    /// Every position of a team as the server takes it: [{"x", "cid", "sid"}, ...].
    static std::string positionsText(const Deployment& deployment);

    void cleanAllDeployment() { m_deployments.clear(); }
    void cleanAllFormation() { m_formations.clear(); }
    void cleanAllItem();

private:
    void onRequestCompleted(const Reply& reply);
    void onUnlockCompleted(const Reply& reply);
    void saveDeployRequestCompleted(const Reply& reply);
    void save(const std::string& method, const Deployment& deployment, const std::string& positions);

    std::vector<Formation> m_formations;
    std::vector<Deployment> m_deployments;
    int m_mainIndex = 0;
    int m_pvpIndex = 0;
    Loaded m_waiting;
};

/// True for a card or a substitute of the main team while that team is out on an adventure map.
bool g_IsCardInAction(int playerCardId);
