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
    const Json description = msg["errorDescription"];
    if (description.isNull()) {
        detail = {msg["errorCode"].integer(), {}};
        return;
    }
    // A description that is not text, a number say, is shown as it was sent rather than as an empty toast.
    detail = {msg["errorCode"].integer(), description.isString() ? description.text() : description.print()};
    text = detail->description;
}

void ErrorMessage::show() const {
    if (errorCode == kSilentError) g_Notify(NotificationId::SilentError, TValPkg(0));
    if (text) KxTweenText::show(*text);
}
