#pragma once

#include <vector>

#include "Classes/model/Contract.h"
#include "common/Singleton.h"
#include "engine/core/Ref.h"

class ContractPage;
class Reply;
class SignContractPage;

/// Fetches the summon contracts, draws from them, and reveals the drawn cards one by one, the weakest first.
class ContractLoading : public engine::Object, public Singleton<ContractLoading> {
public:
    /// A page that has gone counts as unregistered.
    void setM_contractPage(ContractPage* page);
    void setM_signContractPage(SignContractPage* page);
    void releaseM_contractPage() { m_contractPage.reset(); }
    void releaseM_signContractPage() { m_signPage.reset(); }

    void loadPleaseGodList();
    void loadPleaseGod(int contractId, int count);
    /// Whatever the reply says, the ceremony ends: with the reveals and the reward, or at once.
    void onDraw(const Reply& reply);

    static bool compare(const ContractCard& a, const ContractCard& b) { return a.qualityId < b.qualityId; }

private:
    enum class Request { List, Draw };

    void onList(const Reply& reply);
    static void applyPayment(Json msg);
    void cardEffectShow();
    void rewardShow();

    JsonDocument m_reward;
    std::vector<ContractCard> m_drawn;
    std::size_t m_revealed = 0;
    engine::Weak<ContractPage> m_contractPage;
    engine::Weak<SignContractPage> m_signPage;
};
