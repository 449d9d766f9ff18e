/*
 * Puts a random name in the field, lets the player edit, clear or redraw it, and sends it with the
 * chosen role to the server. The outcome arrives in OnCreateCallBack: success moves on to the main
 * scene and removes the dialog, while a refusal leaves it open for another try. Opening,
 * cancelling and the server's verdict are recorded as analytics events.
 */
#include "Classes/view/newcomer/ConfirmCreatePage.h"

#include "Classes/app/MainLogic.h"
#include "Classes/app/cClientConfig.h"
#include "Classes/net/ErrorMessage.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/common/cLoadFullScreenNode.h"
#include "common/codec/Random.h"
#include "common/table/iTableManager.h"
#include "tavixsupport/bridge/UMAnalytics.h"

namespace {

constexpr int kLayoutTag = 80000;
constexpr char kNameField[] = "label_input_name";

/// The key of any row of a name table.
std::string randomNamePart(int tableNumber) {
    const auto* table = nsCommon::GetTableManager()->GetPropertyTable(tableNumber);
    // A missing or empty table gives an empty part, so the name is then made of the other part
    // alone. The check also means that the last index below is worked out only for a table with
    // rows: 5 rows give the bounds 0 and 4.
    if (!table || table->GetPropertyCount() == 0) return {};
    return table->GetProperty(nsCommon::RandomUnsignedInt(0, table->GetPropertyCount() - 1))->text(0);
}

}  // namespace

bool ConfirmCreatePage::init(int selectedRole) {
    m_selectedRole = selectedRole;
    m_layout =
        LayoutBinder(*this, g_GetUIName("confirmCreatePage.json"), {.tag = kLayoutTag}).in("confirmCreatePagePanel");
    m_layout.editField(kNameField);
    m_layout.onTap("botton_change_name_close", this, &ConfirmCreatePage::closeBtnCallback);
    m_layout.onTap("button_input_clear", this, &ConfirmCreatePage::ChangeNameCancel);
    m_layout.onTap("button_change_name_ok", this, &ConfirmCreatePage::ChangeNameOk);
    m_layout.onTap("nameBtn", this, &ConfirmCreatePage::randNameCallback);
    if (!m_layout.complete()) return false;

    // Reached only with a complete layout, so the field is there to take the name and "Open"
    // counts only dialogs that work.
    randNameCallback();
    GetUMAnalytics()->RecordEventValue("createrole", "Open");
    return true;
}

void ConfirmCreatePage::randNameCallback() {
    nsCommon::RandomSeed();
    m_layout.setText(kNameField, randomNamePart(gameTable::kFirstName) + randomNamePart(gameTable::kSecondName));
}

void ConfirmCreatePage::ChangeNameCancel() {
    m_layout.setText(kNameField, "");
}

void ConfirmCreatePage::closeBtnCallback() {
    GetUMAnalytics()->RecordEventValue("createrole", "Cancel");
    removeFromParent();
}

void ConfirmCreatePage::ChangeNameOk() {
    const std::string name = m_layout.text(kNameField);
    if (name.empty()) return g_ShowToast("tip_username_empty");
    GetPlayerCmd(eHttpServices::PlayerCard, "addHeroPlayerCard")
        ->AddParam(m_selectedRole)
        ->AddParam(name)
        ->Submit("createrole", {this, &ConfirmCreatePage::OnCreateCallBack});
}

void ConfirmCreatePage::OnCreateCallBack(const Reply& reply) {
    // Everything below reads the reply's root, so an unparsed or null one ends here and the dialog
    // stays as it is.
    if (!reply.parsed() || reply.root().isNull()) return;
    if (!reply.ok()) {
        const ErrorMessage error(reply.root());
        error.show();
        // The event carries the error's description if it has a detail and its number as text
        // otherwise. Success records "0" under the same name.
        GetUMAnalytics()->RecordEventValue("createrolert",
                                           error.detail ? error.detail->description : std::to_string(error.errorCode));
        return;
    }
    MainLogic::getInstance()->ShowMainSence(false);
    GetUMAnalytics()->RecordEventValue("createrolert", "0");
    // Added after ShowMainSence, so it goes to whichever scene is running by then. The dialog
    // removes itself last, when nothing more needs it.
    g_AddToRunningScene(cLoadFullScreenNode::Create());
    removeFromParent();
}
