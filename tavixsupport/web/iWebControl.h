#pragma once

#include <memory>
#include <string>

/// Hears what happens in the web view, possibly on the host's own thread.
class iWebControlDelegate {
public:
    virtual ~iWebControlDelegate() = default;
    /// A link is about to be followed. True takes it over, and the web view stays where it is.
    virtual bool StartLoad(const std::string& url) = 0;
    virtual void FinishLoad(const std::string& url) = 0;
    virtual void NoticeCloseWeb() {}
};

/// The host's web view.
class iWebControl {
public:
    virtual ~iWebControl() = default;
    /// The delegate is not owned.
    virtual void SetDelegate(iWebControlDelegate* delegate) = 0;
    virtual bool OpenWeb(const std::string& url) = 0;
    virtual void CloseWeb() = 0;
    virtual void ExeJaveScript(const std::string& script) = 0;
    virtual void SetCloseButtonVisible(bool visible) = 0;
    virtual void SetCloseButtonImage(const std::string& normal, const std::string& pressed) = 0;
};

std::unique_ptr<iWebControl> CreateWebControl(iWebControlDelegate* delegate);
inline void DestroyWebControl(std::unique_ptr<iWebControl>& control) {
    control.reset();
}
