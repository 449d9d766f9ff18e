#include "desktop/host/StandInStore.h"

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

}  // namespace desktop
