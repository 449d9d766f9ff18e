/*
 * Adds a reward's gains to the player's data at once and then presents them step by step.
 * UpdateRewardData copies the reward into m_document, applies it through AddData and starts the
 * presentation with GotoDeal. There dealOne presents the step in m_type and looks up the next one,
 * first in m_reward and then in the objects from m_following on. A step that shows something stops
 * this walk until GotoDeal is called again, and the scheduled update reports the end. Clear raises
 * m_generation, by which running steps notice that their reward was dropped or replaced.
 */
#include "Classes/logic/reward/cRewardLogic.h"

#include <algorithm>
#include <utility>

#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/model/Amount.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/model/cCardBag.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/util/Texts.h"
#include "Classes/view/common/cMessageBoxTip.h"
#include "Classes/view/hub/cMainLayer.h"
#include "Classes/view/reward/cGainFightScoreNode.h"
#include "Classes/view/reward/cRewardLayer.h"
#include "common/text/StringUtils.h"
#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

using Type = eRewardType;

constexpr int kLeastZOrder = 2;
constexpr int kPvPScore = 2;
constexpr int kScoreReached = 3;

/// The popups take every touch before the pages that are open, and so are drawn above them all, though below the
/// message boxes.
int zOrderIn(const engine::Node& host) {
    // Children at 1 and 5 give 5, and a host without children gives 2. Message boxes are left out,
    // or the popup would rise to their level.
    int zOrder = kLeastZOrder;
    for (const engine::Ref<engine::Node>& child : host.children()) {
        if (child->zOrder() < cMessageBoxTip::kZOrder) zOrder = std::max(zOrder, child->zOrder());
    }
    return zOrder;
}

/// The member of a reward object that holds a type; null for the steps that have none.
constexpr const char* keyOf(Type type) {
    switch (type) {
        case Type::Experience: return "addExp";
        case Type::UpgradeCard: return "upgradeCard";
        case Type::ActivityScore: return "activityScore";
        case Type::Reason: return "rewardReason";
        case Type::Destiny: return "destiny";
        case Type::Money: return "money";
        case Type::Gold: return "gold";
        case Type::Treasure: return "treasure";
        case Type::Chip: return "chip";
        case Type::Card: return "card";
        case Type::Formation: return "formation";
        case Type::CardCapacity: return "cardNum";
        case Type::Title: return "title";
        case Type::RedBoxDestiny: return "redDestiny";
        case Type::RedBoxMoney: return "redBoxMoney";
        case Type::RedBoxGold: return "redBoxGold";
        case Type::RedBoxTreasure: return "redBoxTreasure";
        case Type::RedBoxChip: return "redBoxChip";
        case Type::GoldBoxDestiny: return "goldDestiny";
        case Type::GoldBoxMoney: return "goldBoxMoney";
        case Type::GoldBoxGold: return "goldBoxGold";
        case Type::GoldBoxTreasure: return "goldBoxTreasure";
        case Type::GoldBoxChip: return "goldBoxChip";
        case Type::FinishMapMessage: return "finishMapMsg";
        case Type::MapId: return "mapId";
        case Type::SpendingPresent: return "presentcostmoney";
        case Type::LoginPresent: return "presentlogin";
        case Type::LevelPresent: return "presentlevel";
        default: return nullptr;
    }
}

bool isGold(Type type) {
    return type == Type::Gold || type == Type::RedBoxGold || type == Type::GoldBoxGold;
}

bool isMoney(Type type) {
    return type == Type::Money || type == Type::RedBoxMoney || type == Type::GoldBoxMoney;
}

bool isPresentable(Type type) {
    return type > Type::BeforeFirst && type < Type::PastEnd;
}

Json gainOf(Json reward, Type type) {
    const char* key = keyOf(type);
    return key ? reward[key] : Json();
}

void addReasonTag(JsonDocument& reward, const std::string& tag) {
    const auto parts = nsCommon::StringSplit(tag, "#");
    // A member that the reward already has wins over the tag, and a tag that does not split into
    // exactly two parts is ignored.
    if (parts.size() == 2 && !reward[parts[0]].exists()) reward.set(parts[0], parts[1]);
}

// Each of these is true for a missing key.
bool AddMoney(Json amounts) {
    for (const Json amount : amounts) addAmount(g_GetPlayerData()->money, amount.integer());
    return true;
}

bool AddGold(Json amounts) {
    for (const Json amount : amounts) addAmount(g_GetPlayerData()->gold, amount.integer());
    return true;
}

bool AddTreaure(Json props) {
    return !props.exists() || g_GetBackpack()->addTreasurepack(props);
}

/// Scores are only shown.
bool AddScore(Json) {
    return true;
}

bool AddUpgradeCard(Json cards) {
    g_GetCardBag()->UpgradeCards(cards, true);
    return true;
}

bool AddFormation(Json gain) {
    if (gain.exists()) DeploymentLogic::getInstance()->handleFormationData(gain["formation"]);
    return true;
}

bool AddCardUpperBound(Json space) {
    addAmount(g_GetPlayerData()->cardNum, space.integer());
    return true;
}

}  // namespace

int g_GoldInHand() {
    // With 150 gold of which 50 are still to come, 100 is shown. The floor of 0 matters while a
    // gain is held back but not added yet: 20 owned and 50 to come would give -30.
    return std::max(g_GetPlayerData()->gold - cRewardLogic::GetInstance()->goldToCome(), 0);
}

int g_MoneyInHand() {
    return std::max(g_GetPlayerData()->money - cRewardLogic::GetInstance()->moneyToCome(), 0);
}

cRewardLogic* cRewardLogic::GetInstance() {
    return &engine::renewable<cRewardLogic>();
}

cRewardLogic::cRewardLogic() = default;
cRewardLogic::~cRewardLogic() = default;

// Starting and ending

bool cRewardLogic::UpdateRewardData(Json reward, bool showView, const Completion& onDone, void* userData,
                                    engine::Node* parent, bool mapPassed, const std::string& reasonTag) {
    // Copied before Clear, which empties m_document: the reward passed in may be a part of it.
    JsonDocument copy(reward);
    Clear();
    const bool single = copy.root().isObject();
    if (single) {
        addReasonTag(copy, reasonTag);
        copy = std::move(JsonDocument::array().append(std::move(copy)));
    }
    if (!copy.root().isArray() || copy.root().size() == 0) return false;

    m_document = std::move(copy);
    // Without popups nothing is presented, so nothing waits to be counted.
    if (showView) holdBack(m_document.root());
    // A single reward is passed as the object itself, because an array counts as applied even when
    // one of its elements fails. Holding back has to come before this call, which raises the sums
    // and refreshes the hub: the counters would otherwise run ahead of the popups.
    if (!AddData(single ? *m_document.root().begin() : m_document.root())) {
        Clear();
        return false;
    }
    m_onDone = onDone;
    m_userData = userData;
    m_mapPassed = mapPassed;
    engine::Scheduler::instance().schedule({this, &cRewardLogic::update});
    if (showView) GenerateLayer(parent);

    m_following = m_document.root().begin();
    beginNextReward();
    m_type = GetNextRewardType(Type::BeforeFirst);
    // False when the first step cannot be used. The gains stay applied, but the popups are dropped
    // and `onDone` does not come.
    if (GotoDeal()) return true;
    Clear();
    return false;
}

bool cRewardLogic::GenerateLayer(engine::Node* parent) {
    dropLayer();
    // Not the running scene: during a fade that is the transition, which would take the popups away with it.
    engine::Node* host = parent ? parent : engine::Director::instance().topScene();
    if (!host) return false;
    m_layer = cRewardLayer::Create();
    // In a parent too, and not high above all: a message box there, which takes every touch first, would be hidden
    // under the popup that the player could then not touch.
    host->addChild(m_layer, zOrderIn(*host));
    return true;
}

bool cRewardLogic::IsWaitTouchDeal(engine::Node* node) const {
    // The popups take every touch: the hero must not walk on under them meanwhile.
    return !IsEnd() && m_layer && node && m_layer->isDescendantOf(node);
}

void cRewardLogic::dropLayer() {
    if (const auto layer = std::exchange(m_layer, nullptr)) layer->removeFromParent();
}

void cRewardLogic::update() {
    // The layer was taken off its host from outside. The rest goes on without popups: only steps
    // that need none are still dealt with, so the walk reaches its end and the completion can
    // come.
    if (m_layer && !m_layer->parent()) {
        dropLayer();
        GotoDeal();
    }
    if (!IsEnd()) return;

    // The completion may start another reward, which changes the generation, and clearing then
    // would wipe out the new one. Clear comes after the call, so the card counts can still be read
    // during it.
    const unsigned generation = m_generation;
    std::exchange(m_onDone, {})(nullptr, m_userData);
    if (generation == m_generation) Clear();
}

void cRewardLogic::Clear() {
    ++m_generation;
    setToCome(0, 0);
    m_upgradeEffectDue = true;
    m_mapPassed = false;
    m_addedCards = m_newCards = 0;
    m_reward = {};
    m_following = Json::Iterator();
    m_document = {};
    m_type = Type::PastEnd;
    m_reason.clear();
    dropLayer();
    engine::Scheduler::instance().unscheduleAll(this);
}

// Applying

void cRewardLogic::holdBack(Json batch) {
    int64_t gold = 0;
    int64_t money = 0;
    for (const Json reward : batch) {
        for (int type = 0; type < static_cast<int>(kTypeCount); ++type) {
            const Type kind = static_cast<Type>(type);
            if (!isGold(kind) && !isMoney(kind)) continue;
            for (const Json amount : gainOf(reward, kind)) (isGold(kind) ? gold : money) += amount.integer();
        }
    }
    // Negative amounts lower the sum: 50 and -20 hold back 30, while -20 alone holds back 0.
    setToCome(static_cast<int>(std::max<int64_t>(gold, 0)), static_cast<int>(std::max<int64_t>(money, 0)));
}

void cRewardLogic::setToCome(int gold, int money) {
    if (gold == m_goldToCome && money == m_moneyToCome) return;
    m_goldToCome = gold;
    m_moneyToCome = money;
    g_Notify(NotificationId::CurrencyChanged);
}

bool cRewardLogic::AddData(Json reward) {
    if (reward.isArray()) {
        // One failing element does not stop the others, and the array still counts as applied.
        for (const Json element : reward) AddData(element);
        if (reward.size() == 0) return true;
    } else if (!applyObject(reward)) {
        return false;
    }
    if (cMainLayer* hub = g_GetMainLayer()) hub->infoOtherShow();
    return true;
}

bool cRewardLogic::applyObject(Json reward) {
    const auto each = [&](auto apply, std::initializer_list<Type> types) {
        return std::ranges::all_of(types, [&](Type type) { return apply(gainOf(reward, type)); });
    };
    // The chain stops at the first failure. When the backpack refuses a treasure, the money and
    // gold before it stay added, while the cards and all later steps are left out.
    return each(AddMoney, {Type::Money, Type::RedBoxMoney, Type::GoldBoxMoney}) &&
           each(AddGold, {Type::Gold, Type::RedBoxGold, Type::GoldBoxGold}) &&
           each(AddTreaure, {Type::Treasure, Type::RedBoxTreasure, Type::GoldBoxTreasure}) &&
           AddCard(gainOf(reward, Type::Card)) && AddUpgradeCard(gainOf(reward, Type::UpgradeCard)) &&
           AddScore(gainOf(reward, Type::ActivityScore)) && AddFormation(gainOf(reward, Type::Formation)) &&
           AddCardUpperBound(gainOf(reward, Type::CardCapacity));
}

bool cRewardLogic::AddCard(Json cards) {
    m_addedCards = m_newCards = 0;
    int ownedBefore = 0;
    bool bagFull = false;
    for (const Json card : firstElements(cards, cCardBag::kMostCards, "cards of a reward")) {
        card.read("isHave", ownedBefore);
        if (ownedBefore == 0) ++m_newCards;
        // Cards for the warehouse count as new but are not put into the bag. Once the bag refuses
        // a card, no more are offered: if it refuses the third of five, the added count is 2.
        if (bagFull || card["isWarehouse"].integer() != 0) continue;
        // The bag tells once that it is full; what else the reward names stays with the server.
        if (g_GetCardBag()->AddCard(card)) {
            ++m_addedCards;
        } else {
            bagFull = true;
        }
    }
    return true;
}

int cRewardLogic::takeNewCardCount() {
    return std::exchange(m_newCards, 0);
}

// Finding the next gain

void cRewardLogic::beginNextReward() {
    // Past the end of the batch this yields no object. The iterator then stays put, and the
    // missing object is what ends the search in GetNextRewardType.
    m_reward = *m_following;
    if (m_reward.exists()) ++m_following;
    m_progress = {};
    // Neither needs a popup, so a reward without a layer still ends its map and reaches its end.
    progress(Type::MapId).needsView = progress(Type::End).needsView = false;
}

bool cRewardLogic::SetRewardNeedView(Type type, bool needed) {
    if (isPresentable(type)) progress(type).needsView = needed;
    return isPresentable(type);
}

bool cRewardLogic::IsRewardNeedView(Type type) const {
    return isPresentable(type) && m_progress[static_cast<size_t>(type)].needsView;
}

bool cRewardLogic::HaveExit(Type type) const {
    if (!isPresentable(type) || !m_reward.exists() || m_progress[static_cast<size_t>(type)].done) return false;
    const auto anyOf = [this](std::initializer_list<Type> types) {
        return std::ranges::any_of(types, [this](Type other) { return HaveExit(other); });
    };
    switch (type) {
        // Steps without a key of their own depend on others. A box counts only while one of its
        // listed contents is still to be presented, so its effect has to come before them.
        case Type::MapPassed: return m_mapPassed || HaveExit(Type::MapId);
        case Type::BoxSummary: return anyOf({Type::RedBox, Type::GoldBox});
        // Gold alone opens no box.
        case Type::RedBox:
            return anyOf({Type::RedBoxDestiny, Type::RedBoxMoney, Type::RedBoxTreasure, Type::RedBoxChip});
        case Type::GoldBox:
            return anyOf({Type::GoldBoxDestiny, Type::GoldBoxMoney, Type::GoldBoxTreasure, Type::GoldBoxChip});
        // Found only in the last object of the batch. While the last popup is open, m_type rests
        // here and not at PastEnd, so update does not report the end before GotoDeal is called
        // once more.
        case Type::End: return m_following == Json::Iterator();
        default: return (m_layer || !IsRewardNeedView(type)) && gainOf(m_reward, type).exists();
    }
}

Type cRewardLogic::GetNextRewardType(Type type) {
    for (; m_reward.exists(); type = Type::BeforeFirst) {
        // Begins with the given type itself, not with the one after it: a type that has elements
        // left is found again.
        for (; type < Type::PastEnd; type = static_cast<Type>(static_cast<int>(type) + 1)) {
            if (JoinToDeal(type)) return type;
        }
        beginNextReward();
    }
    return Type::PastEnd;
}

// Presenting

bool cRewardLogic::GotoDeal() {
    if (!m_reward.exists()) return false;
    // Steps that show nothing are passed over until one waits. A step may also start another
    // reward, which runs a GotoDeal of its own, so this loop must stop when the generation has
    // changed.
    const unsigned generation = m_generation;
    const Outcome first = dealOne();
    Outcome last = first;
    while (last != Outcome::Waits && generation == m_generation && m_reward.exists()) last = dealOne();
    return first != Outcome::Unusable;
}

cRewardLogic::Outcome cRewardLogic::dealOne() {
    const Type type = m_type;
    const unsigned generation = m_generation;
    const Json gain = gainOf(m_reward, type);
    // Set before presenting, because the present methods take it back for a type with elements
    // left.
    progress(type).done = true;

    Outcome outcome = Outcome::GoesOn;
    if (m_layer && IsRewardNeedView(type)) {
        outcome = present(type, gain);
    } else if (type == Type::MapId) {
        // Given a copy of its own, since ending the map may start another reward and so empty
        // m_document.
        cMapLogic::GetInstance()->DealEndMap(JsonDocument(gain).root());
    }
    if (generation == m_generation) m_type = GetNextRewardType(type);
    return outcome;
}

cRewardLogic::Outcome cRewardLogic::present(Type type, Json gain) {
    // The layer's calls tell whether they showed anything. If not, the step goes on at once, as
    // there is no popup whose end could call GotoDeal.
    switch (type) {
        case Type::MapPassed: return waitsIf(m_layer->PlayMagic("passmap"));
        // The effects are named the other way round.
        case Type::RedBox: return waitsIf(m_layer->PlayMagic("goldbox"));
        case Type::GoldBox: return waitsIf(m_layer->PlayMagic("redbox"));
        case Type::Experience: return waitsIf(m_layer->PlayTextMagic(gain.text()));
        case Type::FinishMapMessage: return waitsIf(m_layer->PlayText(gain.text()));
        case Type::UpgradeCard: return waitsIf(presentUpgrades(gain));
        case Type::ActivityScore: return presentScore(gain);
        // Shows nothing itself. The reason is kept for the gain popups that follow, also those of
        // later objects, until another one replaces it or Clear empties it.
        case Type::Reason: gain.read("name", m_reason); return m_reason.empty() ? Outcome::Unusable : Outcome::GoesOn;
        case Type::Formation: return waitsIf(m_layer->ShowGainUI(type, gain["name"], 0, 0, m_reason));
        case Type::Card:
        case Type::CardCapacity:
        case Type::Title: return waitsIf(m_layer->ShowGainUI(type, gain, 0, 0, m_reason));
        case Type::BoxSummary: {
            const cMapLogic& map = *cMapLogic::GetInstance();
            return waitsIf(m_layer->ShowGainUI(type, {}, map.redBoxCount(), map.goldBoxCount()));
        }
        case Type::MapId:
        case Type::End: return Outcome::GoesOn;
        default: return waitsIf(presentElements(type, gain));
    }
}

cRewardLogic::Outcome cRewardLogic::presentScore(Json score) {
    const int mode = score["type"].integer();
    if (mode == kPvPScore || mode == kScoreReached) {
        const char* key = mode == kPvPScore ? "activity_texteffect_PVPscore" : "activity_texteffect_scoreArrive";
        return waitsIf(m_layer->PlayTextMagic(g_Text(key, score["score"].integer())));
    }
    if (!cGainFightScoreNode::knowsMode(mode)) return Outcome::Unusable;
    return waitsIf(m_layer->ShowGainUI(Type::ActivityScore, score, mode));
}

/// Each card gets the effect first, and its popup on the next visit.
bool cRewardLogic::presentUpgrades(Json cards) {
    if (!cards.isArray() || cards.size() == 0) return false;
    // Two cards take four visits: effect, popup, effect, popup. The flag starts as true, so the
    // first visit turns it off and plays the effect, and done is taken back to let the popup
    // follow.
    m_upgradeEffectDue = !m_upgradeEffectDue;
    if (m_upgradeEffectDue) return presentElements(Type::UpgradeCard, cards);
    progress(Type::UpgradeCard).done = false;
    return m_layer->PlayMagic("lvup");
}

bool cRewardLogic::presentElements(Type type, Json elements) {
    const int count = elements.isArray() ? elements.size() : 0;
    Progress& state = progress(type);
    bool waits = false;
    // Stops at the first element that is shown and passes over those that are not. For gold of 50
    // and 30, the first visit lowers the gold to come from 80 to 30 and leaves done false, so the
    // type is visited again; the second lowers it to 0 and sets done.
    while (!waits && state.elementsShown < count) {
        const Json element = elements[state.elementsShown++];
        // Given now: the popup and the counters behind it show the sum after this gain.
        if (isGold(type)) setToCome(std::max(m_goldToCome - element.integer(), 0), m_moneyToCome);
        if (isMoney(type)) setToCome(m_goldToCome, std::max(m_moneyToCome - element.integer(), 0));
        waits = m_layer->ShowGainUI(type, element, 0, 0, m_reason);
    }
    state.done = state.elementsShown == count;
    return waits;
}
