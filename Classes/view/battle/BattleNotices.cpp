#include "Classes/view/battle/BattleNotices.h"

#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/battle/BattleArt.h"
#include "Classes/view/battle/SkillMagic.h"
#include "Classes/view/cards/cCardSprite.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "tavixsupport/ui/scene/cSceneEx.h"

using engine::Label;
using engine::Node;
using engine::Point;
using engine::Size;
using engine::Sprite;

namespace {

constexpr int kNoticeZ = 34;

/// An effect's end callback that removes the effect's node.
stMagicParam::Callback removeNode(const engine::Callback<>& then = {}) {
    return [then](Node* node, void*) {
        node->removeFromParent();
        then();
    };
}

void queueOn(Node* node, const std::string& effect, const engine::Callback<>& then = {}) {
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
    addLabel({255, 110, 0}, {});
    addLabel({255, 250, 160}, {-2, 2});
    return holder;
}

}  // namespace

void queueSkillBanner(Node& layer, int iconId, const std::string& skillName, const engine::Callback<>& onShown) {
    Node* banner = Node::create();
    banner->setPosition(cSceneEx::kContentSize.center());
    layer.addChild(banner, kNoticeZ);
    queueOn(banner, "dibumozhi");

    if (auto* picture = cCardSprite::Create(iconId, eCardForm::Card, eCardBGForm::None)) {
        picture->setScale(1.4f);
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
    Label* label =
        Label::create(words, kPlainFont, 18, {120, 60}, engine::HorizontalAlign::Left, engine::VerticalAlign::Center);
    label->setColor({57, 67, 67});
    label->setAnchor({0, 0.5f});
    label->setPosition(14, 50);
    bubble->addChild(label);
    bubble->setCascadeOpacity(true);
    bubble->setPosition(position + Point{0, 250});
    layer.addChild(bubble, kNoticeZ);
    bubble->runAction(sequence({moveBy(0.5f, {0, 50}), delay(0.8f), fadeOut(0.5f), removeSelf()}));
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
    notice->setPosition(480, isOurs ? fromEdge : cSceneEx::kContentSize.height - fromEdge);
    layer.addChild(notice, kNoticeZ);
    SkillMagic::play(isOurs ? "skillname1" : "skillname2", notice, removeNode());
}
