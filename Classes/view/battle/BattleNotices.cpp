/*
 * Shows three passing notices over a battle: the banner of a skill, the last words of a fallen
 * card and the arrival of a substitute. The banner's parts are queued with SkillMagic, while the
 * substitute's notice is played directly and the bubble runs on plain actions. Each notice takes
 * itself off the layer when its effect or action ends. Bubbles are told from other children by
 * their tag, which is how a new one finds those it must not cover.
 */
#include "Classes/view/battle/BattleNotices.h"

#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/battle/BattleArt.h"
#include "Classes/view/battle/SkillMagic.h"
#include "Classes/view/cards/cCardSprite.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "tavixsupport/ui/scene/cSceneEx.h"

#include <algorithm>
#include <cmath>

using engine::Label;
using engine::Node;
using engine::Point;
using engine::Size;
using engine::Sprite;

namespace {

constexpr int kNoticeZ = 34;
constexpr int kDeathWordsTag = 35;
/// A bubble's middle stands this far above the middle of its card, and then rises a little.
constexpr float kBubbleLift = 50;
constexpr float kBubbleRise = 50;
constexpr float kBubbleMargin = 10;
constexpr Size kBubbleText{120, 62};
constexpr float kBubbleFontSize = 18;
constexpr float kSmallestBubbleFontSize = 13;

/// An effect's end callback that removes the effect's node.
stMagicParam::Callback removeNode(const engine::Callback<>& then = {}) {
    return [then](Node* node, void*) {
        node->removeFromParent();
        then();
    };
}

void queueOn(Node* node, const std::string& effect, const engine::Callback<>& then = {}) {
    // The position is read now, so a node must be in its place before it is queued.
    stMagicParam request(effect, node, node->position());
    request.endCallback = removeNode(then);
    SkillMagic::getInstance()->append(SkillMagic::getMagic(request, PlayMode::Together));
}

/// Pale letters over an orange shadow.
Node* makeSkillName(const std::string& name) {
    Node* holder = Node::create();
    holder->setAnchor({0.5f, 0.5f});
    const auto addLabel = [&](engine::Color3 color, Point offset) {
        Label* label = Label::create(name, kGameFont, 48);
        const Size size = label->contentSize();
        holder->setContentSize(size);
        label->setColor(color);
        label->setPosition(Point{size.width / 2, size.height / 2} + offset);
        holder->addChild(label);
    };
    // The shadow is added first and the pale letters second, shifted 2 left and 2 up, so that they
    // are drawn over it.
    addLabel({255, 110, 0}, {});
    addLabel({255, 250, 160}, {-2, 2});
    return holder;
}

/// The words inside a last-words bubble, in a smaller size where they would spill out of it.
Label* makeBubbleText(const std::string& words) {
    Label* label = Label::create(words, kPlainFont, kBubbleFontSize, {kBubbleText.width, 0},
                                 engine::HorizontalAlign::Left, engine::VerticalAlign::Center);
    // The width is fixed, so longer words only add height. The size falls by 1 from 18 to 13 at
    // the lowest; words that are still too tall then stay at 13.
    while (label->contentSize().height > kBubbleText.height && label->fontSize() > kSmallestBubbleFontSize) {
        label->setFontSize(label->fontSize() - 1);
    }
    label->setColor({57, 67, 67});
    label->setAnchor({0, 0.5f});
    label->setPosition(14, 50);
    return label;
}

/// Where a bubble of `size` wanted at `spot` stays on the screen and covers no other that is still shown. When a
/// whole team falls at once, the bubbles over neighbouring cards thus take turns in two rows.
Point freeSpotForBubble(const Node& layer, Point spot, Size size) {
    const float half = size.width / 2;
    // Keeps the sides on the screen: on one 640 wide, a bubble of 160 has its middle between 90
    // and 550. The bubble and both margins must fit the width, as clamp needs its lower bound not
    // to exceed the upper.
    spot.x = std::clamp(spot.x, half + kBubbleMargin, cSceneEx::kContentSize.width - half - kBubbleMargin);
    // Starts over after a move, because the higher spot may cover a bubble that was checked
    // before. A move only ever raises the spot, so the loop ends. With a height of 80, a spot at
    // 300 beside a bubble at 310 moves to 390, where the distance of 80 no longer counts as
    // covering.
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& other : layer.children()) {
            if (other->tag() != kDeathWordsTag) continue;
            const Point at = other->position();
            if (std::abs(at.x - spot.x) < size.width && std::abs(at.y - spot.y) < size.height) {
                spot.y = at.y + size.height;
                moved = true;
            }
        }
    }
    return spot;
}

}  // namespace

void queueSkillBanner(Node& layer, int iconId, const std::string& skillName, const engine::Callback<>& onShown) {
    Node* banner = Node::create();
    banner->setPosition(cSceneEx::kContentSize.center());
    layer.addChild(banner, kNoticeZ);
    queueOn(banner, "dibumozhi");

    // The portrait may be missing; the name, which carries onShown, is queued either way.
    if (auto* picture = cCardSprite::Create(iconId, eCardForm::Card, eCardBGForm::None)) {
        picture->setScale(1.4f);
        // Nothing here raises the opacity again; that is left to the effect.
        picture->setOpacity(0);
        banner->addChild(picture);
        queueOn(picture, "dazhaotoux");
    }

    Node* name = makeSkillName(skillName);
    name->setPosition(580, 0);
    banner->addChild(name);
    queueOn(name, "dazhaoname", onShown);
}

void showDeathWords(Node& layer, Point position, const std::string& words) {
    using namespace engine::actions;
    Sprite* bubble = Sprite::create(battleArt("deathWord"));
    if (!bubble) return;
    bubble->addChild(makeBubbleText(words));
    // Lets the fade at the end take the words along with the bubble.
    bubble->setCascadeOpacity(true);
    // Must come before addChild: once on the layer with its tag, the bubble would be compared with
    // itself.
    bubble->setPosition(freeSpotForBubble(layer, position + Point{0, kBubbleLift}, bubble->contentSize()));
    layer.addChild(bubble, kNoticeZ, kDeathWordsTag);
    bubble->runAction(sequence({moveBy(0.5f, {0, kBubbleRise}), delay(0.8f), fadeOut(0.5f), removeSelf()}));
}

void showSubstituteNotice(Node& layer, Operation side) {
    Sprite* notice = Sprite::create(battleArt("tip"));
    if (!notice) return;
    const float middle = notice->contentSize().height / 2;
    Label* label = Label::create(g_Text("tip_substitute"), kPlainFont, 28);
    label->setAnchor({0, 0.5f});
    label->setPosition(100, middle);
    notice->addChild(label);
    notice->setCascadeOpacity(true);

    const bool isOurs = side == Operation::Self;
    const float fromEdge = middle + 40;
    // The two sides mirror each other: with a notice 80 high on a screen of 960, ours stands at 80
    // and the rival's at 880.
    notice->setPosition(480, isOurs ? fromEdge : cSceneEx::kContentSize.height - fromEdge);
    layer.addChild(notice, kNoticeZ);
    SkillMagic::play(isOurs ? "skillname1" : "skillname2", notice, removeNode());
}
