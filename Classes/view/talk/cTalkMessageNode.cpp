/*
 * Builds one speech box from a layout chosen by who speaks, then fills in the text and, for a
 * speaker other than the guide, the name, head and a hidden dimmer that UpdateMessage switches.
 */
#include "Classes/view/talk/cTalkMessageNode.h"

#include "Classes/logic/talk/cTalkLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Paths.h"
#include "Classes/view/cards/cCardSprite.h"
#include "engine/scene/NineSlice.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"
#include "tavixsupport/ui/layout/cSGUIReaderEx.h"
#include "tavixsupport/ui/text/KxMultiLineSuperEditbox.h"
#include "tavixsupport/ui/text/TextFormats.h"

namespace {

constexpr char kGuideLayout[] = "talk_newhand.json";
constexpr char kHeroLayout[] = "talk_left.json";
constexpr char kOtherLayout[] = "talk_right.json";
constexpr int kDimmerTag = 10;
constexpr float kFontSize = 16;

void showMessage(const LayoutBinder& layout, const std::string& message) {
    // The layout's own text area is emptied and serves only as a frame: its size and bounds place
    // the formatted text box laid over it.
    engine::Widget* area = layout.setText("msg_TextArea", "");
    auto* box = area ? KxMultiLineSuperEditbox::create(area->size(), kPlainFont, kFontSize, false) : nullptr;
    if (!box) return;
    box->setText(g_GetFormatStr(message, "desTalkNormal"));
    box->AdjustAlignCenter(area->bounds());
    area->addNode(box);
}

}  // namespace

bool cTalkMessageNode::init(const strTalkInfo& line) {
    const bool fromGuide = line.type == strTalkInfo::kGuideType;
    // The guide's type is tested first, so a guide line never shows a speaker, whatever its id.
    // Otherwise the player's own hero gets the left layout and anyone else the right.
    const char* file = fromGuide ? kGuideLayout : line.id == g_GetPlayerHeroIcon() ? kHeroLayout : kOtherLayout;
    const LayoutBinder layout(*this, g_GetUIName(file), {.swallow = false, .keepParsed = true});
    if (!layout.complete()) return false;

    // Has to precede showSpeaker, which sizes the dimmer by the content size.
    setContentSize(layout.root()->size());
    showMessage(layout, line.msg);
    if (!fromGuide) showSpeaker(layout, line);
    return true;
}

void cTalkMessageNode::showSpeaker(const LayoutBinder& layout, const strTalkInfo& line) {
    layout.setText("name_Label", line.name);
    engine::Widget* frame = layout.widget("icon_Panel");
    if (cCardSprite* head = cCardSprite::Create(line.id, g_GetTalkForm(line.face), eCardBGForm::Talk); head && frame) {
        head->setAnchor({0, 0});
        frame->addNode(head);
    }
    if (auto* dimmer = engine::NineSlice::create(g_GetUICommonName("background_2.png"))) {
        dimmer->setPreferredSize(contentSize());
        dimmer->setAnchor({0, 0});
        dimmer->setVisible(false);
        addChild(dimmer, 0, kDimmerTag);
    }
}

void cTalkMessageNode::UpdateMessage(bool dim) {
    // A guide's box has no dimmer, so the call leaves it as it is.
    if (Node* dimmer = childByTag(kDimmerTag)) dimmer->setVisible(dim);
}

void cTalkMessageNode::dropCachedLayouts() {
    // init keeps parsed layouts for the boxes that follow, so a layout added there belongs in this
    // list too, or it would stay cached after the talk.
    for (const char* file : {kGuideLayout, kHeroLayout, kOtherLayout}) {
        cSGUIReaderEx::shareReader()->purgeAnalyseFromFile(g_GetUIName(file).c_str());
    }
}
