#pragma once

#include "tavixsupport/ui/text/cSegmentProperty.h"

/// The root of a parsed rich text. It also keeps track of which run a finger is on.
class cSegment : public cSegmentProperty {
public:
    explicit cSegment(engine::Node* view = nullptr) { node = view; }

    /// The font serves runs whose format has none. What is not valid UTF-8 shows as replacement characters.
    void ParseText(const std::string& text, const std::string& defaultFont, float defaultSize, int startOffset = 0);
    void ClearSegment();
    /// The text without its tags; an image gives its file name.
    std::string GetString() const { return GetString(children); }
    static std::string GetString(const std::vector<cSegmentProperty>& runs);

    /// A finger has come onto a run; another run that it was on ends first.
    bool OnBegan(cSegmentProperty* run);
    void OnEnd();
    /// Forgets the touched run without telling its format.
    void ClearMoveSp() { m_current = nullptr; }

private:
    cSegmentProperty* m_current = nullptr;
};
