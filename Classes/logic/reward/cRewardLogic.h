#pragma once

#include <array>
#include <string>

#include "Classes/logic/reward/eRewardType.h"
#include "common/json/Json.h"
#include "engine/core/Callback.h"

namespace engine {
class Node;
}
class cRewardLayer;

/// What the player has been shown to own: what they hold less the gains whose popups are still to come. Every
/// "You own" and every counter reads these, so that each popup's figure is the sum after its own gain.
int g_GoldInHand();
int g_MoneyInHand();

/// Applies a reward to the player at once, and then presents its gains one after another over the current screen.
class cRewardLogic : public engine::Object {
public:
    /// Is given a null node and the caller's data.
    using Completion = engine::Callback<engine::Node*, void*>;

    static cRewardLogic* GetInstance();
    cRewardLogic();
    ~cRewardLogic() override;

    /// Starts a reward, an object or an array of them, in place of a running one. The gains are applied here, so the
    /// caller never adds them again. `onDone` comes only when the result is true, and not once its target has gone.
    /// The popups go to `parent`, else to the running scene. `reasonTag`, "key#value", adds a member to one object.
    bool UpdateRewardData(Json reward, bool showView = true, const Completion& onDone = {}, void* userData = nullptr,
                          engine::Node* parent = nullptr, bool mapPassed = false, const std::string& reasonTag = {});
    /// Presents the next gain.
    bool GotoDeal();
    bool IsEnd() const { return m_type == eRewardType::PastEnd && !m_reward.exists(); }
    /// Whether a presentation on the node, which takes every touch, waits for the player.
    bool IsWaitTouchDeal(engine::Node* node) const;
    /// Drops the running reward without calling its completion.
    void Clear();

    /// Holds until the present reward object has been presented.
    bool SetRewardNeedView(eRewardType type, bool needed);
    bool IsRewardNeedView(eRewardType type) const;
    bool JoinToDeal(eRewardType type) const { return HaveExit(type); }
    /// Whether the present reward object has something of this type left to present.
    bool HaveExit(eRewardType type) const;

    /// Applies a reward without presenting it.
    bool AddData(Json reward);
    /// How many cards of the last reward went into the bag.
    int addedCardCount() const { return m_addedCards; }
    /// How many of its cards the player had never owned; 0 from then on.
    int takeNewCardCount();
    /// Gold and money that are applied already but whose popups are still to come.
    int goldToCome() const { return m_goldToCome; }
    int moneyToCome() const { return m_moneyToCome; }

private:
    static constexpr size_t kTypeCount = static_cast<size_t>(eRewardType::PastEnd);

    /// How far the presentation of one type of the present reward object has come.
    struct Progress {
        bool needsView = true;
        bool done = false;
        int elementsShown = 0;
    };
    /// What presenting one gain came to.
    enum class Outcome { Waits, GoesOn, Unusable };

    void update();
    bool GenerateLayer(engine::Node* parent);
    void dropLayer();
    void beginNextReward();
    /// The first type from this one on that has something left, in this reward object or in a following one.
    eRewardType GetNextRewardType(eRewardType type);
    Progress& progress(eRewardType type) { return m_progress[static_cast<size_t>(type)]; }

    static Outcome waitsIf(bool shown) { return shown ? Outcome::Waits : Outcome::GoesOn; }
    Outcome dealOne();
    Outcome present(eRewardType type, Json gain);
    Outcome presentScore(Json score);
    bool presentUpgrades(Json cards);
    bool presentElements(eRewardType type, Json elements);

    /// Applies one reward object step by step, stopping at the first step that fails.
    bool applyObject(Json reward);
    bool AddCard(Json cards);
    /// Counts the gold and money of a batch as still to come.
    void holdBack(Json batch);
    void setToCome(int gold, int money);

    engine::Ref<cRewardLayer> m_layer;
    /// The batch; a single reward is kept as a batch of one.
    JsonDocument m_document;
    /// The object being presented, and those of the batch that follow it.
    Json m_reward;
    Json::Iterator m_following;
    eRewardType m_type = eRewardType::PastEnd;
    std::array<Progress, kTypeCount> m_progress;
    std::string m_reason;
    Completion m_onDone;
    void* m_userData = nullptr;
    int m_addedCards = 0;
    int m_newCards = 0;
    int m_goldToCome = 0;
    int m_moneyToCome = 0;
    bool m_upgradeEffectDue = true;
    bool m_mapPassed = false;
    /// Changes with every `Clear`, so that a step can tell that what it called has started another reward.
    unsigned m_generation = 0;
};
