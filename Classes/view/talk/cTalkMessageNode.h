#pragma once

#include "engine/scene/Node.h"

class LayoutBinder;
struct strTalkInfo;

/// One speech box: the speaker's head and name and what they say, or a word from the guide.
class cTalkMessageNode : public engine::Node {
public:
    static cTalkMessageNode* Create(const strTalkInfo& line) { return engine::create<cTalkMessageNode>(line); }
    bool init(const strTalkInfo& line);

    /// Dims a speaker's box once it is no longer the newest.
    void UpdateMessage(bool dim);
    static void dropCachedLayouts();

private:
    void showSpeaker(const LayoutBinder& layout, const strTalkInfo& line);
};
