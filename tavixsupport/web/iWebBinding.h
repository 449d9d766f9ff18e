#pragma once

#include "engine/core/Callback.h"
#include "tavixsupport/web/iWebControl.h"

namespace engine {
class Node;
}

inline constexpr char c_szLabelFlag[] = "@Label:";
inline constexpr char c_szButtonFlag[] = "@Button:";
/// The button id of the page's closing; it needs no binding.
inline constexpr unsigned kWebCloseId = 0x10000;

/// Called on the main thread with a null node and the button's id as the pointer's value.
using stWebCallBack = engine::Callback<engine::Node*, void*>;

/// Treats an HTML page as a small form: labels whose text is set from here, and links that act as buttons.
class iWebBinding : public iWebControlDelegate {
public:
    virtual void RegisterButtonFlag(const std::string& flag) = 0;
    virtual void RegisterLabelFlag(const std::string& flag) = 0;

    /// Opens a page, at `anchor` unless that is empty. `clear` first forgets all bindings and waiting presses.
    virtual void BindWeb(const std::string& url, const std::string& anchor, bool clear) = 0;
    virtual void JumpToAnchor(const std::string& anchor) = 0;

    /// Ties `id` to the element whose id is the label flag followed by `name`.
    virtual void BindLabelPara(unsigned id, const std::string& name) = 0;
    /// Sets a bound label's HTML, now or once the page has loaded.
    virtual bool SetLabelPara(unsigned id, const std::string& value) = 0;
    /// Ties `id` to the links that end in the button flag followed by `name`.
    virtual void BindButtonPara(unsigned id, const std::string& name) = 0;
    /// Sets the callback of a bound button, or of kWebCloseId.
    virtual bool SetButtonlPara(unsigned id, const stWebCallBack& callback) = 0;

    /// Closes the page, which queues kWebCloseId. Despite the name, the bindings stay.
    virtual void ClearAllBind() = 0;
    virtual void ClearLabelBind(unsigned id) = 0;
    virtual void ClearButtonBind(unsigned id) = 0;

    virtual void SetWebControl(std::unique_ptr<iWebControl> control) = 0;
    virtual void SetCloseButtonVisible(bool visible) = 0;
    virtual void SetCloseButtonImage(const std::string& normal, const std::string& pressed) = 0;
    virtual iWebControl* GetWebControl() const = 0;
    /// The url last given to BindWeb.
    virtual std::string GetWebName() const = 0;
};

/// The one binding, created on first use. Main thread only.
iWebBinding* GetWebBinding();
/// The binding if it exists. Any thread may ask.
iWebBinding* FindWebBinding();
