#include "Classes/view/common/TextEffect.h"

#include "Classes/util/Paths.h"
#include "engine/text/Label.h"
#include "tavixsupport/ui/builder/Placement.h"

TextStage g_MakeTextStage(const std::string& text, float fontSize, engine::Color3 color) {
    constexpr engine::Size kSize{640, 960};
    constexpr int kLabelZOrder = 1000;

    engine::Node* holder = engine::Node::create();
    holder->setContentSize(kSize);
    // The width wraps a long text; the height is left to the text, which keeps its texture small.
    auto* label = engine::Label::create(text, kGameFont, fontSize, {kSize.width, 0});
    centerIn(*label, {{}, kSize});
    label->setColor(color);
    label->setOpacity(0);
    label->enableShadow({2, -2}, 1, 0);
    holder->addChild(label, kLabelZOrder);
    return {holder, label};
}
