/*
 * Shows the points of one type at a time and moves the player along them as replies arrive. The
 * page registers with DestinyLoading and asks for the board; DestinyInit draws it, lightsShowInit
 * advances it by one lit point, and newShowInit redraws it once a type is finished. Two fields
 * hold the position: m_type, counted from 1, and m_litCount, from which the next id, its spark,
 * its costs and the accepted tap all follow. Effects are started and removed by the current type's
 * name, so they have to be stopped before m_type changes.
 */
#include "Classes/view/summon/DestinyLayer.h"

#include <algorithm>
#include <array>

#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/logic/summon/DestinyLoading.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/util/Effects.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "engine/action/Actions.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"

namespace {

constexpr int kLayoutTag = 50000;
constexpr int kPointsPerType = 8;
// Ordered by type, so type 1 uses entry 0. The length of the array also sets the number of types,
// and each of them looks up an "opened_fate_type_%d" widget in the layout.
constexpr std::array kTypeEffects{"herofatefire", "herofatetree", "herofatesoil", "herofatewater",
                                  "herofategold", "herofatedark", "herofatelight"};
constexpr int kTypeCount = kTypeEffects.size();

constexpr int kSparkTag = 1;
constexpr engine::Size kSparkArea{50, 50};
constexpr engine::Size kTypeSparkInset{0, 0};
constexpr engine::Size kPointSparkInset{70, 70};

constexpr engine::Point kGainInPanel{100, 25};
constexpr engine::Point kGainFloatsFrom{320, 380};
constexpr engine::Point kGainFloatsBy{0, 150};

/// Starts or stops the spark that circles what comes next.
void setSpark(engine::Widget* image, bool on, engine::Size inset) {
    // Removing the old spark first lets callers repeat the call for an image without stacking
    // sparks on it.
    image->renderer()->removeChildByTag(kSparkTag);
    if (!on) return;
    engine::Node* centre = engine::Node::create();
    centre->setAnchor({0.5f, 0.5f});
    image->addNode(centre, 0, kSparkTag);
    g_AddParticleEffect(centre, 1, inset, kSparkArea, eParticleMoveType::Ellipse);
}

engine::LabelWidget* createGainLabel(const Destiny& destiny, engine::Point position) {
    auto* label = engine::create<engine::LabelWidget>();
    label->setFontName(kPlainFont);
    label->setFontSize(25);
    label->setColor({255, 253, 87});
    label->setText(DestinyLayer::getUILabel(destiny));
    label->setPosition(position);
    return label;
}

std::string rewardText(int points) {
    return points == 0 ? "----" : std::to_string(points);
}

}  // namespace

bool DestinyLayer::init() {
    m_layout = LayoutBinder(*this, g_GetUIName("herofate.json"), {.tag = kLayoutTag}).in("niceactivityPanel");
    // Until the board has arrived no point has an id, so none can be lit.
    for (int point = 1; point <= kPointsPerType; ++point)
        m_layout.onTap({"fate_point_%d_image", point}, this, &DestinyLayer::lightsCall, 0);
    m_layout.in("tittlePanel").onTap("homeButton", this, &DestinyLayer::menuCloseCallback);
    if (!m_layout.complete()) return false;
    g_Listen(NotificationId::CurrencyChanged, {this, &DestinyLayer::showGold});

    // The page registers before it asks for the board, so that the reply has a page to be shown
    // on.
    DestinyLoading::getInstance()->setM_pDestinyUILayer(this);
    DestinyLoading::getInstance()->loadGetDestiny();
    return true;
}

void DestinyLayer::DestinyInit(PlayerDestiny& state) {
    showTotals(state);
    m_layout.setText("everytime_reward_num_Label", rewardText(state.mapNum));
    m_layout.setText("first_reward_num_Label", rewardText(state.mapfirstNum));
    DestinyShowInitType(state);
}

void DestinyLayer::lightsShowInit(PlayerDestiny& state) {
    // Reads the point before the count moves: afterwards nextDestiny would look up the following
    // one, and the wrong gain would float up.
    if (const Destiny* lit = nextDestiny(state)) runAminUILabel(*lit);
    // With 2 lit this gives 3, and points 0 to 2 are shown lit. From 7 it gives 8, and nextId then
    // lies past the eight ids of this type, so taps match no point until the board is redrawn.
    m_litCount = std::min(m_litCount + 1, kPointsPerType);
    if (m_litCount < kPointsPerType) {
        for (int point = 0; point < m_litCount; ++point) showLit(point);
    } else {
        // The last point only goes out: the next type's board follows.
        pointImage(kPointsPerType - 1)->setVisible(false);
    }
    showTotals(state);
    showNextPoint(state);
}

void DestinyLayer::newShowInit(PlayerDestiny& state) {
    // Has to come first: the effect is removed by the name that belongs to the finished type, and
    // the next call changes m_type.
    stopEffect();
    DestinyShowInitType(state);
}

std::string DestinyLayer::getUILabel(const Destiny& destiny) {
    const std::pair<const char*, int> gains[] = {{"destiny_mag", destiny.mag},
                                                 {"destiny_hp", destiny.hp},
                                                 {"destiny_def", destiny.def},
                                                 {"destiny_atk", destiny.atk},
                                                 {"destiny_agi", destiny.agi}};
    std::string text;
    // The parts keep the order of the table and zero gains are dropped, so a point without gains
    // yields an empty string.
    for (const auto& [key, gain] : gains) {
        if (gain != 0) text += nsCommon::StringFormat(" %s:+%d", g_Text(key), gain);
    }
    return text;
}

void DestinyLayer::showTotals(const PlayerDestiny& state) {
    const std::pair<const char*, int> totals[] = {{"all_fate_hp_num_Label", state.desHp},
                                                  {"all_fate_atk_num_Label", state.desAtk},
                                                  {"all_fate_def_num_Label", state.desDef},
                                                  {"all_fate_agi_num_Label", state.desAgi},
                                                  {"all_fate_mag_num_Label", state.desMag}};
    for (const auto& [label, total] : totals) m_layout.setText(label, "+" + std::to_string(total));
    m_layout.setNumber("player_money_num", state.destinyNum);
    showGold();
}

void DestinyLayer::showGold() {
    // The names are crossed, and layouts rely on that.
    m_layout.setNumber("player_fate_num", g_GoldInHand());
}

void DestinyLayer::DestinyShowInitType(PlayerDestiny& state) {
    // The current type is the first with status 0. If types 1 and 2 are nonzero and 3 is 0, m_type
    // ends at 3; if none is 0 it stays at the last type, which keeps the index into kTypeEffects
    // in range.
    m_type = 1;
    while (m_type < kTypeCount && state.getTypeStatus(m_type) != 0) ++m_type;
    for (int type = 1; type <= kTypeCount; ++type) {
        if (engine::Widget* image = m_layout.setVisible({"opened_fate_type_%d", type}, type <= m_type))
            setSpark(image, type == m_type, kTypeSparkInset);
    }
    DestinyShowInitDestiny(state);
}

// The lit count is the highest lit point plus one, whatever the order of the list. Type 2 holds
// ids 9 to 16: with 9, 10 and 11 at status 1, points 0 to 2 burn, the count is 3 and the next id
// is 12. A null list leaves the count at 0.
void DestinyLayer::DestinyShowInitDestiny(PlayerDestiny& state) {
    m_litCount = 0;
    const DestinyList* list = state.getDestinyList(m_type);
    for (const Destiny& destiny : list ? list->destinies : std::vector<Destiny>()) {
        // An id outside the current type has no point on this board, so it is passed over.
        if (destiny.id < firstId() || destiny.id >= firstId() + kPointsPerType) continue;
        const int point = destiny.id - firstId();
        pointImage(point)->setTag(destiny.id);
        pointImage(point)->setVisible(destiny.status != 1);
        if (destiny.status != 1) continue;
        startEffect(point);
        m_litCount = std::max(m_litCount, point + 1);
    }
    showNextPoint(state);
}

void DestinyLayer::showNextPoint(PlayerDestiny& state) {
    showDestinyLiziEffect(m_litCount);
    showDestinyInfo(nextDestiny(state));
}

void DestinyLayer::showDestinyLiziEffect(int point) {
    // Each image is visited, so the spark left on the previous point goes out in the same pass.
    for (int each = 0; each < kPointsPerType; ++each) setSpark(pointImage(each), each == point, kPointSparkInset);
}

void DestinyLayer::showDestinyInfo(const Destiny* destiny) {
    if (engine::Widget* gains = m_layout.widget("fate_get_num_Panel")) {
        gains->removeAllChildren();
        if (destiny) gains->addChild(createGainLabel(*destiny, kGainInPanel));
    }
    // A null destiny counts as no cost, which hides both panels. The first panel is for two costs,
    // the second for exactly one: 5 points and 0 gold show the points icon with 5, while 0 points
    // and 200 gold show the gold label with 200.
    const int points = destiny ? destiny->pointCost : 0;
    const int gold = destiny ? destiny->goldCost : 0;
    m_layout.setVisible("need_point_Panel_1", points != 0 && gold != 0);
    m_layout.setNumber("need_point_Label_gold", gold);
    m_layout.setNumber("need_point_Label_destiny", points);

    m_layout.setVisible("need_point_Panel_2", (points != 0) != (gold != 0));
    m_layout.setVisible("need_point_ImageView_icon", points != 0);
    m_layout.setVisible("need_point_Label_icon_gold", gold != 0);
    m_layout.setNumber("need_point_Label_num", points != 0 ? points : gold);
}

void DestinyLayer::runAminUILabel(const Destiny& destiny) {
    using namespace engine::actions;
    // The panel stays hidden for about 2.2 seconds, 0.7 of rising and 1.5 of fading, while
    // showNextPoint already fills it with the next gain. runAminCall brings it back.
    m_layout.setVisible("fate_get_num_Panel", false);
    engine::LabelWidget* label = createGainLabel(destiny, kGainFloatsFrom);
    addWidget(label);
    label->runAction(
        sequence({moveBy(0.7f, kGainFloatsBy), fadeOut(1.5f), call({this, [=, this] { runAminCall(label); }})}));
}

void DestinyLayer::runAminCall(engine::Widget* label) {
    label->removeFromParent();
    m_layout.setVisible("fate_get_num_Panel", true);
}

void DestinyLayer::showLit(int point) {
    pointImage(point)->setVisible(false);
    // lightsShowInit calls this again for points that already burn, so the effect starts only on a
    // panel that has none.
    const engine::Widget* panel = m_layout.widget({"fate_point_%d_effect_Panel", point + 1});
    if (panel && !GetMagicEffectManager()->IsHaveMagicOnNode(panel->renderer())) startEffect(point);
}

void DestinyLayer::startEffect(int point) {
    if (engine::Widget* panel = m_layout.setVisible({"fate_point_%d_effect_Panel", point + 1}, true))
        g_PlayEffectAtRunNode(kTypeEffects[m_type - 1], panel->renderer());
}

void DestinyLayer::stopEffect() {
    GetMagicEffectManager()->RemoveMagic(std::string(kTypeEffects[m_type - 1]));
}

void DestinyLayer::lightsCall(engine::Widget* point) {
    // Only the point right after the lit ones is accepted. The tap just sends the request; the
    // board itself moves on in lightsShowInit.
    if (point->tag() == nextId()) DestinyLoading::getInstance()->lightsPlayerDestiny(nextId());
}

void DestinyLayer::menuCloseCallback() {
    // m_type still names the running effect here. DestinyLoading then lets go of the page before
    // the page leaves its parent, so that it is not left holding one that has gone.
    stopEffect();
    DestinyLoading::getInstance()->releaseM_pDestinyUILayer();
    DestinyLoading::releaseInstance();
    removeFromParent();
}

int DestinyLayer::firstId() const {
    // Ids run on across the types in blocks of eight: type 1 starts at 1, type 3 at 17.
    return kPointsPerType * (m_type - 1) + 1;
}

const Destiny* DestinyLayer::nextDestiny(PlayerDestiny& state) const {
    // The result points into the list that `state` holds, so it must not be kept beyond it. It is
    // null when the type has no list or the list lacks the id.
    DestinyList* list = state.getDestinyList(m_type);
    return list ? list->findById(nextId()) : nullptr;
}
