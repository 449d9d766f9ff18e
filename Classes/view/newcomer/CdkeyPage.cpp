/*
 * Sends the typed code with the player's id to the server and shows the message that comes back.
 * The page stays open after an answer, good or bad, until closeCallback removes it.
 */
#include "Classes/view/newcomer/CdkeyPage.h"

#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Paths.h"
#include "Classes/view/common/cMessageBoxTip.h"

namespace {

constexpr char kCodeField[] = "cd_key_Intermediate_TextField";

}  // namespace

bool CdkeyPage::init() {
    m_layout = LayoutBinder(*this, g_GetUIName("cd_key.json")).in("cd_key_Panel");
    m_layout.in("cd_key_Intermediate_Panel").editField(kCodeField);
    m_layout.in("cd_key_BG_Panel").onTap("cd_key_Sure_TextButton", this, &CdkeyPage::sendCallback);
    m_layout.in("cd_key_Top_Panel").onTap("cd_key_Top_Button", this, &CdkeyPage::closeCallback);
    return m_layout.complete();
}

void CdkeyPage::sendCallback() {
    const std::string code = m_layout.text(kCodeField);
    // An empty field sends no request.
    if (code.empty()) return;
    GetCmd(eHttpServices::Code, "checkActiveCode")
        ->AddParam(code)
        ->AddParam(g_GetPlayerId())
        ->Submit("TAG_checkActiveCode", {this, &CdkeyPage::onRequestCompleted});
}

void CdkeyPage::onRequestCompleted(const Reply& reply) {
    // A failed reply ends here: neither the server's context text nor the currency notice follows
    // it.
    if (!reply.okOrShowError()) return;
    cMessageBoxTip::showOn(*this, reply.msg()["context"].text());
    // The gift waits in the warehouse, whose count only the server knows.
    g_Notify(NotificationId::CurrencyChanged);
}
