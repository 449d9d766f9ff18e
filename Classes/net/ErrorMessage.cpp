#include "Classes/net/ErrorMessage.h"

#include "Classes/net/NotificationWrapper.h"
#include "tavixsupport/ui/control/KxTweenText.h"

ErrorMessage::ErrorMessage(Json reply) : errorCode(reply["errorCode"].integer()) {
    const Json msg = reply["msg"];
    if (errorCode == kSilentError || !msg.exists()) return;
    if (msg.isString()) {
        text = msg.text();
        return;
    }
    detail = {msg["errorCode"].integer(), msg["errorDescription"].text()};
    if (msg["errorDescription"].isString()) text = detail->description;
}

void ErrorMessage::show() const {
    if (errorCode == kSilentError) g_Notify(NotificationId::SilentError, TValPkg(0));
    if (text) KxTweenText::show(*text);
}
