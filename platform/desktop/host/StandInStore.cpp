#include "desktop/host/StandInStore.h"

#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"

namespace desktop {
namespace {

struct StoreLogin {
    const char* tag;
    const char* command;
    const char* payload;
};

constexpr char kUser[] = "desktop-user";
constexpr char kUserAndToken[] = "desktop-user:desktop-token";
constexpr char kUserTokenAndName[] = "desktop-user:desktop-token:Traveller";

constexpr char kLoopback[] = "http://127.0.0.1:";

constexpr StoreLogin kStoreLogins[] = {
    {"91", "JNI_GAME_ND91_GET_UCID", kUserAndToken},
    {"az", "JNI_GAME_AZ_GET_UCID", kUserAndToken},
    {"dk", "JNI_GAME_DK_GET_UCID", kUserTokenAndName},
    {"dl", "JNI_GAME_DL_GET_UCID", kUserAndToken},
    {"hw", "JNI_GAME_HW_GET_UCID", kUser},
    {"lx", "JNI_GAME_LX_GET_UCID", kUser},
    {"mi", "JNI_GAME_MI_GET_UCID", kUserTokenAndName},
    {"mz", "JNI_GAME_MZ_GET_UCID", kUser},
    {"oppo", "JNI_GAME_OPPO_GET_UCID", kUserAndToken},
    {"qh360", "JNI_QH360_LOGIN", kUser},
    {"qq", "JNI_QQ_LOGIN", kUserAndToken},
    {"sj", "JNI_GAME_SJ_GET_UCID", kUserTokenAndName},
    {"uc", "JNI_GAME_UC_GET_UCID", kUser},
    {"vadoruv", "JNI_GAME_VADORUV_LOGIN", kUserAndToken},
    {"vivo", "JNI_GAME_VIVO_GET_UCID", kUserAndToken},
    {"wan", "JNI_GAME_37_GET_UCID", kUser},
    {"wdj", "JNI_GAME_WDJ_GET_UCID", kUserTokenAndName},
    {"yyw", "JNI_GAME_YYW_GET_UCID", kUserTokenAndName},
};

}  // namespace

std::vector<std::string> StandInStore::tags() {
    std::vector<std::string> tags;
    for (const StoreLogin& login : kStoreLogins) tags.emplace_back(login.tag);
    return tags;
}

std::optional<HostMessage> StandInStore::loginAnswer() const {
    for (const StoreLogin& login : kStoreLogins) {
        if (m_tag == login.tag) return HostMessage{login.command, login.payload};
    }
    return std::nullopt;
}

bool StandInStore::isPayment(const std::string& command) {
    return command == "ND91_PAY" || command == "JNI_QH360_SHIP" || command == "JNI_GAME_UC_PAY" ||
           command == "JNI_GAME_DL_PAY";
}

void StandInStore::pay(const std::string& payload, const std::string& sdkServer) const {
    if (!loginAnswer()) return;
    if (!sdkServer.starts_with(kLoopback)) return engine::log("The stand-in store pays only a sandbox.");

    // Every payload begins with the order's number or, for the stores that take no order, with the amount.
    const std::string first = payload.substr(0, payload.find('_'));
    const bool takesOrder = m_tag != "uc" && m_tag != "dl" && m_tag != "mz";
    const auto request = engine::make<engine::HttpRequest>();
    request->url = sdkServer + "/SdkServer/servlet/" + m_tag + "Pay?" +
                   (takesOrder ? "order=" + first : "amount=" + first + "&user=" + kUser);
    engine::HttpClient::instance().send(request);
}

}  // namespace desktop
