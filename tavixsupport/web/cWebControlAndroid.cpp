#include "tavixsupport/web/cWebControlAndroid.h"

#include "tavixsupport/bridge/JavaBridge.h"

bool cWebControlAndroid::OpenWeb(const std::string& url) {
    RequestAsync("openWeb", url);
    return true;
}

void cWebControlAndroid::CloseWeb() {
    RequestAsync("closeWeb");
    if (m_delegate) m_delegate->NoticeCloseWeb();
}

void cWebControlAndroid::ExeJaveScript(const std::string& script) {
    RequestAsync("openJsp", script);
}

void cWebControlAndroid::SetCloseButtonVisible(bool visible) {
    RequestAsync("JNI_WEB_BTN_VISIBLE", visible ? "true" : "false");
}

std::unique_ptr<iWebControl> CreateWebControl(iWebControlDelegate* delegate) {
    auto control = std::make_unique<cWebControlAndroid>();
    control->SetDelegate(delegate);
    return control;
}
