/*
 * Counts every allocation this thread makes through operator new, then compares the count before
 * and after one step and one draw of an unchanged scene. The clip, mask-free layers, nine-slice,
 * sprite and label stand there together, so one stray allocation in any of them fails the test.
 */
#include <cstdlib>
#include <new>

#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "tests/support/EngineTest.h"

namespace {
thread_local size_t allocations = 0;
}  // namespace

// Replaced together, so that a sanitizer never sees one half of a pair.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    // malloc may return null for zero bytes, which the throwing form would take for a failure.
    return std::malloc(size ? size : 1);
}
void* operator new(size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

using namespace engine;
using AllocationTest = EngineTest;

TEST_F(AllocationTest, AFrameInWhichNothingChangedAllocatesNothing) {
    writeImage("a.png", 12, 12);
    ClipNode* clip = show(ClipNode::create({300, 300}));
    clip->setRotation(10);
    clip->addChild(ColorLayer::create(kRed));
    clip->addChild(NineSlice::create("a.png"));
    clip->addChild(Sprite::create("a.png"), -1);
    const std::string text = "Longer than any small-string buffer";
    Label* label = show(Label::create(text, "Arial", 20));
    // Setting the text it already has must cost nothing either.
    label->schedule({label, [&] { label->setText(text); }});

    const auto allocationsOfAFrame = [] {
        const size_t before = allocations;
        step();
        Director::instance().draw();
        return allocations - before;
    };
    // Proves that the counter works; the next frame lets buffers settle.
    EXPECT_GT(allocationsOfAFrame(), 0u);
    allocationsOfAFrame();
    EXPECT_EQ(allocationsOfAFrame(), 0u);
}
