#pragma once

#include "tavixsupport/web/iWebControl.h"

/// The web view as seen through the bridge: each operation is one command to the host.
class cWebControlAndroid : public iWebControl {
public:
    void SetDelegate(iWebControlDelegate* delegate) override { m_delegate = delegate; }
    bool OpenWeb(const std::string& url) override;
    void CloseWeb() override;
    void ExeJaveScript(const std::string& script) override;
    void SetCloseButtonVisible(bool visible) override;
    /// The host draws a button of its own.
    void SetCloseButtonImage(const std::string&, const std::string&) override {}

private:
    iWebControlDelegate* m_delegate = nullptr;
};
