/*
 * Shows a column of text buttons and reports the index of the one tapped. The init makes a button
 * per label and stores the index as its tag; choose passes that tag to the callback and closes the
 * pop-up. A touch above the pop-up's top edge closes it without calling the callback.
 */
#include "Classes/view/cards/cCardShowConfig.h"

#include "Classes/logic/cards/CardSort.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Sounds.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

namespace {

constexpr engine::Size kRow{528, 76};
/// The pop-up's top edge.
constexpr float kTop = 479;
constexpr engine::Color3 kLabelColor{254, 243, 134};

engine::Button* makeChoice(const std::string& text) {
    auto* label = engine::create<engine::BitmapFontWidget>();
    label->setName("lmbfSort");
    label->setFontFile(g_GetFontName("configFont.fnt"));
    label->setText(text);
    label->setColor(kLabelColor);

    auto* button = engine::create<engine::Button>();
    button->setPictures(g_GetUICommonName("popUnselected.png"), g_GetUICommonName("popSelected.png"));
    button->setNineSlice(true);
    // Eight units less than the row's height, which leaves a gap between neighbouring buttons.
    button->setSize({kRow.width, kRow.height - 8});
    button->addChild(label);
    return button;
}

}  // namespace

cCardShowConfig* cCardShowConfig::create(const std::vector<std::string>& labels, const Chosen& onChosen) {
    return engine::create<cCardShowConfig>(labels, onChosen);
}

void cCardShowConfig::showSortChoices(const Chosen& onChosen) {
    std::vector<std::string> labels;
    GetCardSortVector(labels);
    g_AddToRunningScene(create(labels, onChosen));
}

bool cCardShowConfig::init(const std::vector<std::string>& labels, const Chosen& onChosen) {
    m_onChosen = onChosen;
    engine::ScrollPanel* list = LayoutBinder(*this, g_GetUIName("CardShowConfig.json")).scrollPanel("AllConfigs");
    if (!list) return false;

    list->setInnerSize({kRow.width, kRow.height * static_cast<float>(labels.size())});
    for (int i = 0; i < std::ssize(labels); ++i) {
        engine::Button* button = makeChoice(labels[i]);
        button->setName("choice" + std::to_string(i));
        button->setTag(i);
        // Places the button's centre, counting rows from the top. Six labels give an inner height
        // of 456, so the first centre is at 456 - 38 = 418 and the last at 38.
        button->setPosition({kRow.width / 2, list->innerSize().height - kRow.height * (static_cast<float>(i) + 0.5f)});
        button->onRelease({this, &cCardShowConfig::choose});
        list->addChild(button);
    }
    return true;
}

void cCardShowConfig::choose(engine::Widget* button) {
    g_PlaySoundPress(0);
    // The callback runs before the removal, because leaving the parent may release this layer and
    // m_onChosen with it.
    m_onChosen(button->tag());
    removeFromParent();
}

bool cCardShowConfig::onTouchBegan(engine::Touch* touch) {
    // The touch is converted to the layer's own coordinates, in which kTop is measured.
    if (toNodeSpace(touch->location()).y > kTop) {
        removeFromParent();
    } else {
        WidgetLayer::onTouchBegan(touch);
    }
    return true;
}
