#pragma once

#include <string>

#include "tavixsupport/ui/layout/LayoutBinder.h"

class PlayerDestiny;
struct Destiny;

/// The destiny board: seven types of eight points, which the player lights in turn to strengthen the hero.
class DestinyLayer : public engine::WidgetLayer {
public:
    static DestinyLayer* create() { return engine::create<DestinyLayer>(); }
    bool init();

    /// Shows a board that has just arrived.
    void DestinyInit(PlayerDestiny& state);
    /// The next point has been lit.
    void lightsShowInit(PlayerDestiny& state);
    /// The current type has been finished.
    void newShowInit(PlayerDestiny& state);

    /// What a point adds, such as " HP:+10 Speed:+5".
    static std::string getUILabel(const Destiny& destiny);

private:
    void showTotals(const PlayerDestiny& state);
    /// The gold in hand, which follows every change of it while the page lives.
    void showGold();
    void DestinyShowInitType(PlayerDestiny& state);
    void DestinyShowInitDestiny(PlayerDestiny& state);
    void showNextPoint(PlayerDestiny& state);
    void showDestinyInfo(const Destiny* destiny);
    void runAminUILabel(const Destiny& destiny);
    void runAminCall(engine::Widget* label);

    // Points are counted from 0 within the current type.
    engine::Widget* pointImage(int point) const { return m_layout.widget({"fate_point_%d_image", point + 1}); }
    void showLit(int point);
    /// Moves the spark to this point; past the last one there is none.
    void showDestinyLiziEffect(int point);
    void startEffect(int point);
    void stopEffect();

    void lightsCall(engine::Widget* point);
    void menuCloseCallback();

    int firstId() const;
    int nextId() const { return firstId() + m_litCount; }
    const Destiny* nextDestiny(PlayerDestiny& state) const;

    LayoutBinder m_layout;
    int m_type = 1;
    int m_litCount = 0;
};
