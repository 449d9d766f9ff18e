#pragma once

#include <deque>
#include <string>

#include "common/json/Json.h"
#include "engine/core/Callback.h"

namespace engine {
class Node;
}

class cTalkLayer;

/// One line of a dialogue.
struct strTalkInfo {
    static constexpr int kGuideType = 1;

    int id = 0;    ///< The speaker's card picture.
    int face = 0;  ///< The emotion's number; 0 is the plain face.
    int type = 0;
    std::string name;
    std::string msg;

    strTalkInfo() = default;
    explicit strTalkInfo(Json line);
};

/// Plays a dialogue, a line for each tap, and calls back when it is over or its layer has left the screen.
class cTalkLogic : public engine::Object {
public:
    static cTalkLogic* GetInstance();

    /// Replaces a running dialogue's lines and callback, which then never runs, and moves its layer to the parent.
    /// Without a parent it shows on the running scene. False, and no callback will come, when there is nothing to
    /// show; a running dialogue is then given up at the next frame. The callback does not keep its target alive:
    /// that is often the parent, and the dialogue could then never leave the screen with it.
    bool PlayTalk(Json script, const engine::Callback<>& onEnd = {}, engine::Node* parent = nullptr);
    bool IsTalkEnd() const;
    /// Whether a dialogue on the node waits for the tap that brings its next line or its end.
    bool IsWaitTouchDeal(engine::Node* node) const;

    // For the layer
    bool IsTalkEmpty() const { return m_lines.empty(); }
    /// The line that many lines after the next one to show; null past the last.
    const strTalkInfo* GetTalkByIndex(int index) const;
    bool GetTalkBeginAndErease(strTalkInfo& line);
    /// Once the dialogue has ended, lets its layer go and runs its callback.
    void DealTalkEndCallBack();

private:
    void dropLayer();

    std::deque<strTalkInfo> m_lines;
    engine::Weak<cTalkLayer> m_layer;
    engine::Callback<> m_onEnd;
    /// Whether the layer has shown a line of the dialogue; with no line shown and none left, there is none.
    bool m_lineTaken = false;
};
