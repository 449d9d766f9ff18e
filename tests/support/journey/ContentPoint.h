#pragma once

#include "engine/render/View.h"
#include "tavixsupport/ui/scene/cSceneEx.h"

/// A place on the 640 x 960 content, as layouts give it. It converts to the world point where that place is drawn,
/// which differs when the window has another shape and the content lies between bars.
struct ContentPoint {
    float x = 0;
    float y = 0;

    operator engine::Point() const {
        return engine::Point{x, y} + engine::View::instance().designSize().center() - cSceneEx::kContentSize.center();
    }
};
