#pragma once

#include "engine/text/TextHolder.h"
#include "engine/widget/Widget.h"

namespace engine {

/// The base of the widgets that are one label node. The text is never stretched: a custom size is only a touch area.
template <class LabelNode>
class TextWidget : public Widget, public TextHolder {
public:
    const std::string& text() const override { return m_label->text(); }
    void setText(const std::string& text) override { m_label->setText(text); }
    LabelNode& label() const { return *m_label; }

    Size contentSize() const override { return m_label->contentSize(); }
    Node* virtualRenderer() const override { return m_label; }

protected:
    explicit TextWidget(Ref<LabelNode> label) : m_label(std::move(label)) {
        addNode(m_label, kLookZOrder);
        dress(*m_label);
    }
    void refreshLook() override { dress(*m_label); }

private:
    Ref<LabelNode> m_label;
};

}  // namespace engine
