// Which fields of each store's answer go to the SDK server, and under what names.

#include "Classes/logic/login/RecentServers.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/view/login/HelloWorld.h"

// The common path of the stores' answers: the fields go out in the order given, with the server
// index always last. For platformMiGetUid that makes a, b, c, index. The reply goes to
// OnLoginCallBack, the same method that serves the account form, so a store's login is accepted or
// refused by the same rules.
void HelloWorld::loginThroughStore(eHttpServices store, const char* method, const char* tag,
                                   std::initializer_list<std::string_view> fields) {
    iHttpCmd* command = GetCmd(store, method, UrlSlot::Sdk);
    for (const std::string_view field : fields) command->AddParam(field);
    command->AddParam(g_GetServerIndex())->Submit(tag, {this, &HelloWorld::OnLoginCallBack});
}

// The third field is not sent.
void HelloWorld::platformTbGetUid(Field a, Field b, Field) {
    loginThroughStore(eHttpServices::Tb, "login", "tb_getUid", {a, b});
}

void HelloWorld::platform37GetUid(Field a) {
    loginThroughStore(eHttpServices::Wan, "login", "37_getUid", {a});
}

void HelloWorld::platformDlGetUid(Field a, Field b) {
    loginThroughStore(eHttpServices::Dl, "login", "dl_getUid", {a, b});
}

void HelloWorld::platformHwGetUid(Field a) {
    loginThroughStore(eHttpServices::Hw, "login", "hw_getUid", {a});
}

void HelloWorld::platformAzGetUid(Field a, Field b) {
    loginThroughStore(eHttpServices::Az, "getUid", "az_getUid", {a, b});
}

void HelloWorld::platformLxGetUid(Field a) {
    loginThroughStore(eHttpServices::Lx, "login", "lx_getUid", {a});
}

// The number is dropped. The tag has no store prefix here, unlike the others in this file.
void HelloWorld::platformQhGetUid(Field a, int) {
    loginThroughStore(eHttpServices::Qh360, "getUid", "getUid", {a});
}

void HelloWorld::platformOppoGetUid(Field a, Field b) {
    loginThroughStore(eHttpServices::Oppo, "login", "oppo_getUid", {a, b});
}

void HelloWorld::platformWdjGetUid(Field a, Field b, Field c) {
    loginThroughStore(eHttpServices::Wdj, "login", "wdj_getUid", {a, b, c});
}

void HelloWorld::platformKyGetUid(Field a) {
    loginThroughStore(eHttpServices::Ky, "login", "ky_getUid", {a});
}

void HelloWorld::platformMiGetUid(Field a, Field b, Field c) {
    loginThroughStore(eHttpServices::Mi, "getUid", "mi_getUid", {a, b, c});
}

void HelloWorld::platformDkGetUid(Field a, Field b, Field c) {
    loginThroughStore(eHttpServices::Dk, "getUid", "dk_getUid", {a, b, c});
}

void HelloWorld::platformVadoRuvGetUid(Field a, Field b) {
    loginThroughStore(eHttpServices::VadoRuv, "login", "vadoruv_getUid", {a, b});
}

void HelloWorld::platformPpGetUid(Field a) {
    loginThroughStore(eHttpServices::Pp, "getUid", "pp_getUid", {a});
}

// The one store whose method is neither "login" nor "getUid".
void HelloWorld::platformUcGetUid(Field a) {
    loginThroughStore(eHttpServices::Uc, "getUcId", "uc_getUcId", {a});
}

void HelloWorld::platformNd91GetUid(Field a, Field b) {
    loginThroughStore(eHttpServices::Nd91, "getUid", "nd91_getUid", {a, b});
}

// Goes to the service and tag named after Qq, so a search for Tencent won't find them.
void HelloWorld::platformTencentGetUid(Field a, Field b) {
    loginThroughStore(eHttpServices::Qq, "getUid", "qq_getUid", {a, b});
}

// Uses the Mz service while its tag says 5gwan; on the platform "mz", keepStoreValues keeps the
// uid of the reply.
void HelloWorld::platform5gwanGetUid(Field a) {
    loginThroughStore(eHttpServices::Mz, "getUid", "5gwan_getUid", {a});
}

// Only the second field is sent, so the server gets b and the index. The uid kept for paying comes
// from the reply, not from this answer.
void HelloWorld::platformVivoGetUid(Field, Field b) {
    loginThroughStore(eHttpServices::Vivo, "getUid", "vivo_getUid", {b});
}

// The middle field is skipped, which moves c up to the second place: the server gets a, c, index.
void HelloWorld::platformyywGetUid(Field a, Field, Field c) {
    loginThroughStore(eHttpServices::Yyw, "getUid", "yyw_getUid", {a, c});
}

void HelloWorld::platformsjGetUid(Field a, Field b, Field c) {
    loginThroughStore(eHttpServices::Sj, "login", "sj_getUid", {a, b, c});
}
