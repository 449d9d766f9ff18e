/*
 * Builds and changes small pieces of a scene: text buttons, count badges, a circling particle and
 * layers loaded from layouts. Pieces that must be found again are marked with tags on the node
 * tree, so no state is kept here and the adding, updating and removing functions have to agree on
 * those tags. Most functions turn a null node into false or null instead of failing.
 */
#include "Classes/util/Nodes.h"

#include "Classes/util/Paths.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/text/Label.h"
#include "tavixsupport/ui/action/KxMoveEllipseBy.h"
#include "tavixsupport/ui/builder/ControlBuilders.h"
#include "tavixsupport/ui/builder/NodeBuilders.h"
#include "tavixsupport/ui/layout/UILayerEx.h"
#include "tavixsupport/ui/layout/cSGUIReaderEx.h"

using engine::Color3;
using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Widget;
using nsGlobalGuiFunc::GGF_AddControlButtonListEx;
using nsGlobalGuiFunc::GGF_AddImage;
using nsGlobalGuiFunc::GGF_AddLabel;
using nsGlobalGuiFunc::GGF_AddNode;

namespace {

constexpr int kBadgeLabelTag = 10;
constexpr int kParticleTag = 1000;
constexpr unsigned kHighestBadgeCount = 99;
constexpr float kBadgeFontSize = 30;
// Periods up to this length are refused, which turns away zero and negative ones too.
constexpr float kShortestPeriod = 1e-6f;

constexpr Color3 kPaleGold{254, 243, 134};
constexpr Color3 kGold{236, 201, 38};
constexpr Color3 kWhite = engine::colors::kWhite;
constexpr char kBitmapFont[] = "content/ui/fonts/configFont.fnt";

// A null `disabled` means the style has no picture for that state; `g_AddTextButton` then passes
// an empty path, without the folder in front.
struct ButtonLook {
    const char* normal;
    const char* highlighted;
    const char* disabled;
    Color3 color;
    Color3 activeColor;
    Size size;
    float fontSizeOrScale;
    const char* font;
};

/// In the order of TextButtonStyle.
constexpr ButtonLook kButtonLooks[] = {
    {"common/btnB_normall.png",
     "common/btnB_selected.png",
     nullptr,
     kPaleGold,
     kPaleGold,
     {200, 70},
     0.8f,
     kBitmapFont},
    {"common/button_normal.png",
     "common/button_selected.png",
     "common/button_disable.png",
     kPaleGold,
     kPaleGold,
     {176, 64},
     1,
     kBitmapFont},
    {"common/btnA_normall.png",
     "common/btnA_selected.png",
     "common/btnB_disable.png",
     kWhite,
     kWhite,
     {194, 66},
     1,
     kBitmapFont},
    {"common/tabBt_normal.png", "common/tabBt_selected.png", nullptr, kGold, kWhite, {128, 59}, 28, kGameFont},
    {"common/btnB_normall.png",
     "common/btnB_selected.png",
     "common/btnB_disable.png",
     kWhite,
     kWhite,
     {136, 54},
     1,
     kBitmapFont},
    {"arena/fight_btn_normal.png",
     "arena/fight_btn_selected.png",
     nullptr,
     kPaleGold,
     kPaleGold,
     {150, 80},
     0.8f,
     kGameFont},
};

/// Puts a particle at its start on `track`, and gives the action of one lap.
engine::actions::Interval lap(Node& particle, const Rect& track, eParticleMoveType type, float period) {
    using namespace engine::actions;
    // For a rectangle the speed is the same on all sides. A track of 100 by 50 with a period of 3
    // has 300 points to cover at 0.01 seconds each, so the sides take 0.5, 1, 0.5 and 1 seconds.
    const auto [width, height] = track.size;
    if (type == eParticleMoveType::Ellipse) {
        const stEllipsePara ellipse{track.center(), width / 2, height / 2};
        particle.setPosition(GetPosFromEllipseAngle(ellipse, 0));
        return KxMoveEllipseBy::create(period, ellipse, 360, 0);
    }
    particle.setPosition(track.origin);
    // A track without extent would make the division below divide by zero, so the particle just
    // waits at its start.
    if (width + height <= 0) return delay(period);
    const float secondsPerPoint = period / (2 * (width + height));
    const auto along = [&](Point edge) { return moveBy(edge.length() * secondsPerPoint, edge); };
    // The four moves are relative and add up to zero, so each lap ends where the next begins,
    // without drift.
    return sequence({along({0, height}), along({width, 0}), along({0, -height}), along({-width, 0})});
}

}  // namespace

bool g_SetVisible(Widget* widget, bool visible) {
    if (widget) widget->setVisible(visible);
    return widget != nullptr;
}

bool g_RemoveChildNodeByTag(Node* node, int tag) {
    if (node) node->removeChildByTag(tag);
    return node != nullptr;
}

bool g_AddToRunningScene(Node* node) {
    // The null check has to come first, as the arguments read the node.
    return node && g_AddToRunningScene(node, node->zOrder(), node->tag());
}

bool g_AddToRunningScene(Node* node, int zOrder, int tag) {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!node || !scene) return false;
    scene->addChild(node, zOrder, tag);
    return true;
}

KxControlButtonEx* g_AddTextButton(Node* parent, const std::string& title, Point position, TextButtonStyle style) {
    const auto index = static_cast<std::size_t>(style);
    // A negative style becomes a huge index in the cast, so this one comparison guards both ends
    // of the table.
    if (index >= std::size(kButtonLooks)) return nullptr;
    const ButtonLook& look = kButtonLooks[index];
    const std::string disabled = look.disabled ? g_GetUIName(look.disabled) : std::string();
    return GGF_AddControlButtonListEx(parent, title,
                                      {g_GetUIName(look.normal), g_GetUIName(look.highlighted), disabled},
                                      {look.color, look.activeColor, look.activeColor}, position, look.size,
                                      /*swallow=*/true, look.fontSizeOrScale, look.font);
}

Node* g_AddConnerSignNode(Node* parent, Point center, unsigned count, bool tagIt) {
    Node* badge = GGF_AddNode(parent, {center, {}});
    if (!badge) return nullptr;
    badge->setAnchor({0.5f, 0.5f});
    if (tagIt) badge->setTag(kBadgeTag);
    // The disc gives the badge its size. Without the picture there is no label either, and later
    // updates only show or hide the empty node.
    if (const Node* disc = GGF_AddImage(badge, g_GetUICommonName("tipsicon.png"), Point{})) {
        badge->setContentSize(disc->contentSize());
        GGF_AddLabel(badge, "", kBadgeFontSize, kWhite, Rect({}, disc->contentSize()), kGameFont)
            ->setTag(kBadgeLabelTag);
    }
    // Runs after the label is in place, so the first count takes the same path as later ones.
    g_UpdateConnerSignNode(badge, count);
    return badge;
}

bool g_UpdateConnerSignNode(Node* badge, unsigned count) {
    if (!badge) return false;
    badge->setVisible(count != 0);
    if (auto* label = badge->childByTag<engine::Label>(kBadgeLabelTag)) {
        // A count of 150 reads 99. At 0 the text is still written, but the badge is hidden.
        label->setText(std::to_string(std::min(count, kHighestBadgeCount)));
    }
    return true;
}

bool g_UpdateConnerSignNodeByParent(Node* parent, unsigned count) {
    // Finds only badges that were added with `tagIt`; for others the lookup gives null and the
    // result is false.
    return parent && g_UpdateConnerSignNode(parent->childByTag(kBadgeTag), count);
}

bool g_AddParticleEffect(Node* node, float period, Size inset, Size size, eParticleMoveType type,
                         const std::string& file) {
    const bool knownPath = type == eParticleMoveType::Rectangle || type == eParticleMoveType::Ellipse;
    // A second call leaves the running particle as it is. To change its path or period, remove it
    // first.
    if (!node || node->childByTag(kParticleTag) || !knownPath || period <= kShortestPeriod) return false;
    Node* particle = engine::ParticleSystem::create(g_GetParticleName(file.empty() ? "move_0.plist" : file));
    if (!particle) return false;

    const Size outer = size == Size{} ? node->contentSize() : size;
    // A node without a size of its own has its origin at its anchor.
    const Point shift = node->contentSize() == Size{}
                            ? Point(outer.width * node->anchor().x, outer.height * node->anchor().y)
                            : Point{};
    // A node of 100 by 60 with an inset of 10 by 5 gets a track from (10, 5) that is 80 by 50. If
    // the node has no size, and `size` gives those 100 by 60 with an anchor of 0.5, the shift is
    // (50, 30) and the track starts at (-40, -25).
    const Rect track{Point(inset.width, inset.height) - shift,
                     {outer.width - 2 * inset.width, outer.height - 2 * inset.height}};
    particle->runAction(engine::actions::repeatForever(lap(*particle, track, type, period)));
    node->addChild(particle, 0, kParticleTag);
    return true;
}

bool g_RemoveParticleEffect(Node* node) {
    // True for any node that is not null, even one that had no particle.
    return g_RemoveChildNodeByTag(node, kParticleTag);
}

UILayerEx* g_AddUILayer(const std::string& file, Node* parent, Widget** topWidget, const UILayerOptions& options) {
    UILayerEx* layer = UILayerEx::create(options.swallowTouches);
    layer->SetClipNode(options.clipNode);
    layer->setAnchor({0, 0});

    cSGUIReaderEx* reader = cSGUIReaderEx::shareReader();
    // Must come before the read below, or that read could still be served from the cache.
    if (options.purgeFirst) reader->purgeAnalyseFromFile(file.c_str());
    engine::Ref<Widget> top = reader->widgetFromJsonFile(file.c_str(), options.keepParsed);
    // The caller gets an empty layer with no parent, and `*topWidget` keeps its old value, so it
    // should be initialised before the call.
    if (!top) return layer;

    if (options.unwrapSingleChild && top->children().size() == 1) {
        top = top->children().front();
        top->removeFromParent();
        // The child's position was relative to the widget it has just left, so it is reset for its
        // new place in the layer.
        top->setPosition({0, 0});
        layer->setContentSize(top->size());
    }
    layer->addWidget(top);
    if (topWidget) *topWidget = top;
    if (parent) parent->addChild(layer);
    return layer;
}
