#pragma once

#include "tavixsupport/ui/builder/GlobalGuiFunc.h"
#include "tests/support/EngineTest.h"

/// The engine with a few plain pictures to build controls from.
class KitTest : public EngineTest {
public:
    KitTest() {
        writeImage("red.png", 80, 40, kRed);
        writeImage("green.png", 80, 40, kGreen);
        writeImage("blue.png", 80, 40, kBlue);
        writeImage("night.png", 80, 40, {30, 36, 64});
        writeImage("dusk.png", 80, 40, {52, 60, 100});
        writeImage("gold.png", 80, 40, {170, 130, 50});
        writeImage("common/HorizontalScroll.png", 12, 12);
        writeImage("common/VerticalScroll.png", 12, 12);
    }

    /// The game's own font is not among these files, and the system's stands in for it.
    ~KitTest() override { EXPECT_THAT(takeMissing(), testing::Each("font hkktlw9.ttf")); }

    /// A drag that comes to rest before the finger lifts, so that no fling follows.
    static void dragAndStop(engine::Point from, engine::Point to) {
        press(from);
        moveTo(to);
        moveTo(to + engine::Point{0.001f, 0.001f});
        release(to);
        step(2);
    }
};
