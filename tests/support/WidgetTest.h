#pragma once

#include "engine/widget/Widget.h"
#include "tests/support/EngineTest.h"

/// An engine test that builds widget trees and keeps a log of their events.
class WidgetTest : public EngineTest {
protected:
    using Events = std::vector<std::string>;

    /// A new widget that covers an area of its parent.
    template <class Kind>
    static Kind* add(engine::Widget* parent, const std::string& name, const engine::Rect& area) {
        Kind* widget = engine::create<Kind>();
        widget->setName(name);
        widget->setIgnoresSize(false);
        widget->setAnchor({0, 0});
        widget->setSize(area.size);
        widget->setPosition(area.origin);
        parent->addChild(widget);
        return widget;
    }

    /// Logs "<name> <event>".
    engine::Widget::Listener logger(const std::string& event) {
        return [this, event](engine::Widget* sender) { m_events.push_back(sender->name() + " " + event); };
    }
    /// Makes a widget touchable and logs how its touches end.
    template <class Kind>
    Kind* watch(Kind* widget) {
        widget->setTouchEnabled(true);
        widget->onRelease(logger("click"));
        widget->onCancel(logger("cancel"));
        return widget;
    }
    Events takeEvents() { return std::exchange(m_events, {}); }

    Events m_events;
};
