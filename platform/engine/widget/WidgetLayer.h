#pragma once

#include "engine/scene/Layer.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetInput.h"

#include <memory>

namespace engine {

/// The engine's UI layer: hosts a widget tree and hands it the touches that hit it. Other touches pass through.
class WidgetLayer : public Layer {
public:
    WidgetLayer();
    ~WidgetLayer() override;

    /// The parent of every layout in the layer. It is never touched itself.
    Widget* rootWidget() const { return m_root.get(); }
    void addWidget(Widget* widget) { m_root->addChild(widget); }
    Widget* findWidget(std::string_view name) const { return m_root->findByName(name); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    explicit WidgetLayer(std::unique_ptr<WidgetInput> input);
    WidgetInput& input() const { return *m_input; }

private:
    Ref<Widget> m_root;
    std::unique_ptr<WidgetInput> m_input;
};

}  // namespace engine
