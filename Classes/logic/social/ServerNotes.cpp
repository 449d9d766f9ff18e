#include "Classes/logic/social/ServerNotes.h"

#include "Classes/net/KxProtocol.h"
#include "tavixsupport/ui/control/KxTweenText.h"

void g_ShowServerTip(Json remark) {
    if (const std::string text = remark.text(); !text.empty()) KxTweenText::show(text);
}

int g_GetPushedCount(const KxProtocol& message) {
    // Low enough for a badge to add several up.
    constexpr int kHighestCount = 1'000'000;
    return std::clamp(message.body["msg"]["count"].integer(), 0, kHighestCount);
}
