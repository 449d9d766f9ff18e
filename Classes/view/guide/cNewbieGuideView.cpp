/*
 * Guides the player through one tutorial step: first the speech lines, one per tap, then a dark
 * cover with a hole over the control to use. CheckClickTalk drives this sequence, from init for
 * the first stage and from each later touch. When nothing is left to show, CheckClickClipRect
 * decides whether a touch is swallowed, passed on, or captured and replayed on the control below.
 * Leaving goes through handOver, which clears the shared flag and starts the next step while this
 * view still has its parent.
 */
#include "Classes/view/guide/cNewbieGuideView.h"

#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/util/Effects.h"
#include "Classes/util/Paths.h"
#include "engine/action/Actions.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "tavixsupport/ui/builder/NodeBuilders.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/scene/cSceneEx.h"
#include "tavixsupport/ui/text/KxMultiLineSuperEditbox.h"
#include "tavixsupport/ui/text/TextFormats.h"

using namespace engine;
using nsGlobalGuiFunc::GGF_Add9Image;
using nsGlobalGuiFunc::GGF_AddImage;
using nsGlobalGuiFunc::GGF_AddNode;

namespace {

constexpr int kTouchPriority = -128;
constexpr int kCloudTag = 9;
// Speech line n has tag 10 + n. The cloud's tag lies directly below, so CheckClickTalk can remove
// the cloud and all lines in one run of tags: 9 to 11 for two lines.
constexpr int kFirstSpeechTag = 10;
constexpr int kSpeechTextTag = 1;

constexpr char kCloud[] = "content/ui/common/cloudlayer.png";
constexpr Point kTalkerCorner{0, 4};
constexpr Rect kSpeechTextArea{280, 15, 360, 160};
constexpr float kSpeechFontSize = 25;
constexpr float kSpeechRiseSeconds = 0.5f;
constexpr Point kComicPictureCorner{20, 320};
constexpr Point kFingerOffset{20, -20};
constexpr Point kArrowBounce{0, 20};
constexpr float kArrowBounceSeconds = 0.4f;

}  // namespace

bool cNewbieGuideView::init(unsigned type, unsigned key) {
    cNewbieGuideLogic& logic = *cNewbieGuideLogic::getInstance();
    const auto row = logic.GetGuideProperty(type, key);
    if (!row) return false;

    setAnchor({0, 0});
    setTouchPriority(kTouchPriority);
    setContentSize(cSceneEx::kContentSize);
    setTouchEnabled(true);
    m_type = type;
    m_key = key;
    cNewbieGuideLogic::AnalyzeTalk(*row, m_lines);
    m_hole = row->hole;
    m_finger = hasHole() && row->finger;
    m_picturePending = type == guide::kIntroComic;
    logic.viewShowing = true;
    CheckClickTalk();
    return true;
}

// Talk

bool cNewbieGuideView::CheckClickTalk() {
    if (m_shownLines < m_lines.size() || IsHaveOtherNode()) {
        // With only a picture pending, the line is past the end: AddTalk then lays the cloud
        // without a speech box and still counts up, which lets AddOtherNode show the picture.
        AddTalk(m_shownLines);
        AddOtherNode();
        return true;
    }
    if (m_holeBuilt || !hasHole()) return false;
    InitButton();
    for (int tag = kCloudTag; tag < kFirstSpeechTag + std::ssize(m_lines); ++tag) removeChildByTag(tag);
    return true;
}

void cNewbieGuideView::AddTalk(unsigned line) {
    if (!childByTag(kCloudTag)) GGF_Add9Image(this, kCloud, {{}, contentSize()})->setTag(kCloudTag);
    for (int earlier = 0; earlier < static_cast<int>(line); ++earlier) {
        Node* box = childByTag(kFirstSpeechTag + earlier);
        // Each earlier box rises by its own height to make room for the new one at the middle of
        // the view.
        if (box) box->runAction(actions::moveBy(kSpeechRiseSeconds, {0, box->contentSize().height}));
    }
    CreateTalkDialog(this, line);
    ++m_shownLines;
}

Node* cNewbieGuideView::CreateTalkDialog(Node* node, unsigned line) const {
    if (line >= m_lines.size()) return nullptr;
    Sprite* box = GGF_AddImage(node, "content/ui/talk/ui/talk_bg.png", Point{0, contentSize().height / 2});
    box->setTag(kFirstSpeechTag + static_cast<int>(line));
    GGF_AddImage(box, "content/ui/talk/ui/talker.png", kTalkerCorner);

    if (auto* text = KxMultiLineSuperEditbox::create(kSpeechTextArea.size, kGameFont, kSpeechFontSize, false)) {
        text->setUsesAtlas(true);
        text->setText(g_GetFormatStr(m_lines[line], "desTalkNormal"));
        text->AdjustAlignCenter(kSpeechTextArea);
        box->addChild(text, 0, kSpeechTextTag);
    }
    return box;
}

void cNewbieGuideView::AddOtherNode() {
    // The order of the tests matters: the pending mark is cleared only once all lines are out.
    // With two lines the picture therefore comes together with the second.
    if (m_shownLines < m_lines.size() || !std::exchange(m_picturePending, false)) return;
    GGF_AddImage(this, "content/ui/talk/ui/newbie_cartoon.png", kComicPictureCorner);
}

// The hole

void cNewbieGuideView::InitButton() {
    if (!hasHole() || std::exchange(m_holeBuilt, true)) return;
    CreateInnerClipNode(this, contentSize(), m_hole);
    CreateHoleNode(this, m_hole);
    if (m_finger) {
        g_PlayEffectAtRunNode(m_type == guide::kDirectTouch ? "fingerjiaohuan" : "finger",
                              GGF_AddNode(this, {m_hole.origin + kFingerOffset, m_hole.size}));
    }
}

void cNewbieGuideView::CreateInnerClipNode(Node* node, Size size, const Rect& hole) {
    // The pieces lie above, left of, right of and below the hole. In a 640 by 960 view, a hole of
    // 50 by 80 at (100, 200) leaves heights of 680 above, 80 on both sides and 200 below. A hole
    // at the edge of the view gives an empty piece, which is skipped.
    const Rect around[] = {
        {0, hole.maxY(), size.width, size.height - hole.maxY()},
        {0, hole.minY(), hole.minX(), hole.size.height},
        {hole.maxX(), hole.minY(), size.width - hole.maxX(), hole.size.height},
        {0, 0, size.width, hole.minY()},
    };
    SpriteBatch* cloud = SpriteBatch::create(kCloud, std::size(around));
    if (!cloud) return;
    for (const Rect& piece : around) {
        if (!piece.size.isEmpty()) placeIn(cloud, Sprite::createWithTexture(cloud->texture(), piece), piece.origin);
    }
    node->addChild(cloud);
}

void cNewbieGuideView::CreateHoleNode(Node* node, const Rect& hole) {
    GGF_Add9Image(node, "content/ui/talk/ui/hole.png", hole);
}

Sprite* cNewbieGuideView::CreateArrowNode(Node* node, Point point, float angle) {
    using namespace actions;
    Sprite* arrow = GGF_AddImage(node, g_GetUICommonName("Arrow.png"), point);
    arrow->setRotation(angle);
    // The two moves cancel out, so the arrow does not drift however long it repeats.
    arrow->runAction(repeatForever(
        sequence({moveBy(kArrowBounceSeconds, kArrowBounce), moveBy(kArrowBounceSeconds, -kArrowBounce)})));
    return arrow;
}

// Touches

bool cNewbieGuideView::CheckClickClipRect(Touch* touch) {
    if (CheckClickTalk()) return true;
    // A replayed touch can reach this view again while it is still in the scene; false lets it
    // through to the control. A second finger is likewise not handled while one is captured.
    if (m_capturedTouch || m_touchToReplay) return false;

    // A lit control without a finger is the player's to use: eating the tap on it made it need a second one.
    const bool passesThrough = hasHole() && (m_type == guide::kDirectTouch || (!m_finger && isInHole(*touch)));
    // With a finger shown, a tap beside the hole is swallowed and the step stays open.
    if (m_finger && !isInHole(*touch)) return true;
    if (m_finger && !passesThrough) {
        m_capturedTouch = touch;
        return true;
    }
    Close();
    // passesThrough was worked out before Close, which removes the view; only this local is read
    // afterwards.
    return !passesThrough;
}

void cNewbieGuideView::onTouchEnded(Touch* touch) {
    if (m_capturedTouch != touch) return;
    m_capturedTouch.reset();
    // A finger that slides out of the hole before lifting triggers nothing, and the step waits for
    // another tap.
    if (!isInHole(*touch)) return;
    m_touchToReplay = touch;
    // The replay is scheduled so that it does not run inside the dispatch of the touch that is
    // just ending.
    scheduleOnce({this, &cNewbieGuideView::CheckClickButton});
}

void cNewbieGuideView::CheckClickButton() {
    handOver();
    TouchDispatcher::instance().dispatch(TouchPhase::Began, {m_touchToReplay});
    TouchDispatcher::instance().dispatch(TouchPhase::Ended, {m_touchToReplay});
    // Kept until both phases are sent, because CheckClickClipRect uses it to recognise that a
    // replay is running.
    m_touchToReplay.reset();
    removeFromParent();
}

void cNewbieGuideView::handOver() {
    cNewbieGuideLogic& logic = *cNewbieGuideLogic::getInstance();
    // Cleared before ShowNextStep, because a next view sets the flag in its own init and a later
    // reset would wipe that out.
    logic.viewShowing = false;
    logic.ShowNextStep(parent());
}

void cNewbieGuideView::Close() {
    handOver();
    removeFromParent();
}
