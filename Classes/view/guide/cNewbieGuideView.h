#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

/// One tutorial step over a screen: first its talk, a line to a tap; then a hole in the dark, through which alone the
/// screen can be used.
class cNewbieGuideView : public engine::Layer {
public:
    /// Null for a step that the table lacks.
    static cNewbieGuideView* Create(unsigned type, unsigned key) { return engine::create<cNewbieGuideView>(type, key); }
    bool init(unsigned type, unsigned key);

    unsigned key() const { return m_key; }
    /// In the overlay's own space; empty for a step that only talks.
    const engine::Rect& hole() const { return m_hole; }
    /// Whether a finger points at the hole, which then alone leads on; without one the hole only lights a control.
    bool hasFinger() const { return m_finger; }
    /// Whether the talk is over, and only a tap in the hole goes on.
    bool awaitsTapInHole() const { return m_holeBuilt && m_finger; }
    /// Whether the talk is over and the hole has been cut.
    bool showsHole() const { return m_holeBuilt; }

    /// A bouncing arrow, added to `node` if there is one.
    static engine::Sprite* CreateArrowNode(engine::Node* node, engine::Point point, float angle);

    bool onTouchBegan(engine::Touch* touch) override { return CheckClickClipRect(touch); }
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch*) override { m_capturedTouch.reset(); }

private:
    bool hasHole() const { return m_hole != engine::Rect{}; }
    bool isInHole(const engine::Touch& touch) const { return m_hole.contains(toNodeSpace(touch.location())); }

    /// Shows whatever comes next: a line, a picture or the hole. False when nothing is left.
    bool CheckClickTalk();
    void AddTalk(unsigned line);
    engine::Node* CreateTalkDialog(engine::Node* node, unsigned line) const;
    bool IsHaveOtherNode() const { return m_picturePending; }
    void AddOtherNode();
    void InitButton();
    static void CreateInnerClipNode(engine::Node* node, engine::Size size, const engine::Rect& hole);
    static void CreateHoleNode(engine::Node* node, const engine::Rect& hole);

    /// True to claim the touch.
    bool CheckClickClipRect(engine::Touch* touch);
    /// Replays the tap in the hole to the game.
    void CheckClickButton();
    void handOver();
    void Close();

    unsigned m_type = 0;
    unsigned m_key = 0;
    engine::Rect m_hole;
    std::vector<std::string> m_lines;
    unsigned m_shownLines = 0;
    bool m_finger = false;
    bool m_holeBuilt = false;
    bool m_picturePending = false;
    /// A touch that began in the hole: first until it ends, and then, if it ended there too, until its replay.
    engine::Ref<engine::Touch> m_capturedTouch;
    engine::Ref<engine::Touch> m_touchToReplay;
};
