#pragma once

#include "engine/scene/Scene.h"

/// Base of the game's scenes. On a screen that is not 2:3 it centres the 640 x 960 content between decorative bars.
class cSceneEx : public engine::Scene {
public:
    static constexpr engine::Size kContentSize{640, 960};

    static cSceneEx* create() { return engine::create<cSceneEx>(); }
    /// A subclass calls this before it adds children.
    bool init();

    /// Where the content's bottom left corner lies.
    engine::Point contentOffset() const { return m_offset; }
    /// Where the content lies on the screen, between the bars: what a node that keeps its place in the window, and
    /// not on the content, must stay within.
    static engine::Rect contentArea();

    using Scene::addChild;
    /// Shifts the child by the content offset.
    void addChild(engine::Node* child, int zOrder, int tag) override;

private:
    void addSideBars(engine::Size screen);
    void addTopAndBottomBars(engine::Size screen);
    engine::Node* addBar(const char* file, const engine::Rect& capInsets, engine::Size size, engine::Point corner);

    engine::Point m_offset;
};
