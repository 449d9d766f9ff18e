#pragma once

#include "engine/widget/Widget.h"

struct stCard;

/// Shows the player's cards one after another in two panels, which take turns. It slides by itself and on a swipe; a
/// tap opens the card's details on its parent.
class HeroCarousel : public engine::Node {
public:
    static HeroCarousel* create(engine::Widget* shown, engine::Widget* other) {
        return engine::create<HeroCarousel>(shown, other);
    }
    bool init(engine::Widget* shown, engine::Widget* other);

    /// Shows the hero's card and starts to slide.
    void start();

private:
    enum Direction { kPrevious = -1, kNext = 1 };

    static void fill(engine::Widget& panel, stCard& card);
    void slide(Direction direction);
    void slideOn() { slide(kNext); }
    void finishSlide();
    void resumeSliding();

    void onPush();
    void onMove(engine::Widget* panel);
    void onRelease(engine::Widget* panel);

    engine::Ref<engine::Widget> m_shown;
    engine::Ref<engine::Widget> m_other;
    int m_cardIndex = -1;
    /// A finger is down, and has become neither a swipe nor a tap yet.
    bool m_touching = false;
};
