#pragma once

#include <cstdint>
#include <string>
#include <vector>

class cSegmentProperty;

/// Lets a text format react to its runs being made and touched.
class iTextCallback {
public:
    virtual bool OnLoad(cSegmentProperty*) { return false; }
    virtual bool OnTimer(cSegmentProperty*) { return false; }
    virtual bool OnBegan(cSegmentProperty*) { return true; }
    virtual bool OnEnd(cSegmentProperty*) { return true; }

protected:
    ~iTextCallback() = default;
};

/// What a tag of the rich-text markup stands for: a font, a colour and callbacks.
class cTextFormat {
public:
    std::string name;
    /// Empty for the default font of the parse.
    std::string fontName;
    float size = 0;
    /// 0xRRGGBB; 0 inherits.
    uint32_t color = 0;

    /// Callbacks are not owned.
    void RegCallback(iTextCallback* callback);
    void UnregCallback(iTextCallback* callback);

    /// Each calls every callback, and is true when any of them is.
    bool OnLoad(cSegmentProperty* run) const { return callAll(&iTextCallback::OnLoad, run); }
    bool OnTimer(cSegmentProperty* run) const { return callAll(&iTextCallback::OnTimer, run); }
    bool OnBegan(cSegmentProperty* run) const { return callAll(&iTextCallback::OnBegan, run); }
    bool OnEnd(cSegmentProperty* run) const { return callAll(&iTextCallback::OnEnd, run); }

private:
    bool callAll(bool (iTextCallback::*event)(cSegmentProperty*), cSegmentProperty* run) const;

    std::vector<iTextCallback*> m_callbacks;
};
