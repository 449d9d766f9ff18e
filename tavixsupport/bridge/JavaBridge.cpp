/*
 * Carries commands between the game and its host. Outgoing ones end in ActionCoordinator, which
 * hands them to the current host and drops them when there is none. Incoming ones enter
 * notifyOrderNo, which tries the web commands, then the build settings, then the platform tag and
 * GAME_OVER, and leaves the rest to the store commands. Those reach the current JniKxLayer through
 * a table of its methods. The lock guards only the pending callback; the store globals rely on the
 * main thread.
 */
#include "tavixsupport/bridge/JavaBridge.h"

#include "common/text/StringUtils.h"
#include "engine/scene/Director.h"
#include "host/Host.h"
#include "tavixsupport/bridge/JniKxLayer.h"
#include "tavixsupport/web/iWebBinding.h"
#include "velmora/Settings.h"

std::string gamePlatform = kAccountPlatform;
std::string vadoruv_sr;
std::string qh360_token;
std::string qh360_re_token;
std::string qh360_uid;
std::string qh360_name;
std::string mz_uid;
std::string vivo_uid;

namespace {

namespace settings = velmora::settings;
using Field = JniKxLayer::Field;

/// The web view's thread sends commands too, and so replaces the callback.
std::mutex pendingMutex;
engine::Callback<> pendingCallback;

// Returns a copy so that the lock is free again before the callback runs: a callback that calls
// RequestAsync would otherwise lock the same mutex twice. The slot is not emptied, so the next
// login answer runs the same callback unless another has replaced it.
engine::Callback<> readPendingCallback() {
    const std::lock_guard lock(pendingMutex);
    return pendingCallback;
}

/// An operation of the receiver. One argument is the whole payload; two or three are its fields.
using StoreAnswer = std::variant<void (JniKxLayer::*)(Field), void (JniKxLayer::*)(Field, Field),
                                 void (JniKxLayer::*)(Field, Field, Field)>;

// The parameter count of a method selects the variant's alternative and thereby how the payload is
// cut. The pointers name virtual methods, so a call lands in the override of the layer that is
// registered.
const std::map<std::string_view, StoreAnswer> kStoreAnswers = {
    {"JNI_GAME_SJ_GET_UCID", &JniKxLayer::platformsjGetUid},
    {"JNI_GAME_YYW_GET_UCID", &JniKxLayer::platformyywGetUid},
    {"JNI_GAME_VIVO_GET_UCID", &JniKxLayer::platformVivoGetUid},
    {"JNI_GAME_MZ_GET_UCID", &JniKxLayer::platform5gwanGetUid},
    {"JNI_QQ_LOGIN", &JniKxLayer::platformTencentGetUid},
    {"JNI_QQ_PLATFORM", &JniKxLayer::tencentPlatformOrderNo},
    {"JNI_QQ_IS_LOGIN", &JniKxLayer::tencentisLogin},
    {"JNI_GAME_ND91_GET_UCID", &JniKxLayer::platformNd91GetUid},
    {"JNI_GAME_UC_GET_UCID", &JniKxLayer::platformUcGetUid},
    {"JNI_GAME_DK_GET_UCID", &JniKxLayer::platformDkGetUid},
    {"JNI_GAME_MI_GET_UCID", &JniKxLayer::platformMiGetUid},
    {"JNI_GAME_AZ_GET_UCID", &JniKxLayer::platformAzGetUid},
    {"JNI_GAME_WDJ_GET_UCID", &JniKxLayer::platformWdjGetUid},
    {"JNI_GAME_OPPO_GET_UCID", &JniKxLayer::platformOppoGetUid},
    {"JNI_GAME_HW_GET_UCID", &JniKxLayer::platformHwGetUid},
    {"JNI_GAME_LX_GET_UCID", &JniKxLayer::platformLxGetUid},
    {"JNI_GAME_DL_GET_UCID", &JniKxLayer::platformDlGetUid},
    {"JNI_GAME_37_GET_UCID", &JniKxLayer::platform37GetUid},
};

void tellReceiver(const StoreAnswer& answer, const std::string& payload) {
    const engine::Ref<JniKxLayer> receiver = JniKxLayer::getJniKxLayer();
    // With no layer registered the answer is dropped, not kept for a later one.
    if (!receiver) return;
    auto fields = nsCommon::StringSplit(payload, ":");
    // Pads with empty fields or cuts the surplus, so the indexes below stay in range: "7:abc"
    // becomes "7", "abc" and "".
    fields.resize(3);
    // Gets the payload uncut, colons included: "7:abc" arrives as "7:abc".
    if (const auto* one = std::get_if<0>(&answer)) std::invoke(*one, *receiver, payload);
    if (const auto* two = std::get_if<1>(&answer)) std::invoke(*two, *receiver, fields[0], fields[1]);
    if (const auto* three = std::get_if<2>(&answer)) std::invoke(*three, *receiver, fields[0], fields[1], fields[2]);
}

void onStoreCommand(const std::string& command, const std::string& payload) {
    if (const auto answer = kStoreAnswers.find(command); answer != kStoreAnswers.end()) {
        tellReceiver(answer->second, payload);
    } else if (command == "JNI_QH360_LOGIN") {
        // Has its own branch because the method's second parameter is an int, which no StoreAnswer
        // alternative can hold.
        if (const engine::Ref<JniKxLayer> receiver = JniKxLayer::getJniKxLayer())
            receiver->platformQhGetUid(payload, 0);
    } else if (command == "JNI_GAME_VADORUV_LOGIN") {
        // Must be stored before the callback runs, since platformVadoRuvlogin takes its fields
        // from this global and not from an argument.
        vadoruv_sr = payload;
        tellReceiver(&JniKxLayer::platformVadoRuvGetUid, payload);
        readPendingCallback()();
    }
}

/// The reply, when `command` is one of the web view's.
std::optional<std::string> onWebCommand(const std::string& command, const std::string& payload) {
    iWebBinding* binding = FindWebBinding();
    // Without a binding the reply is "false", the same as when the binding refuses the load.
    if (command == "JNI_WEB_StartLoad") return binding && binding->StartLoad(payload) ? "true" : "false";
    if (command == "JNI_WEB_FinishLoad") {
        if (binding) binding->FinishLoad(payload);
    } else if (command == "closeWeb") {
        if (binding) binding->ClearAllBind();
    } else {
        // No value means "not a web command" and lets notifyOrderNo go on; the empty string below
        // means "handled, nothing to say" and ends the search.
        return std::nullopt;
    }
    return "";
}

/// The reply, when `command` asks for a build setting. Some are answered with a command of their own instead.
std::optional<std::string> onSettingCommand(const std::string& command) {
    const auto sendBack = [](const char* answer, const char* value) {
        // The value travels as a command of its own and the direct reply stays empty:
        // JNI_ND91_APP_ID sends GAME_ND91_APP_ID with the id and returns "".
        RequestAsync(answer, value);
        return "";
    };
    if (command == "JNI_GAME_byte_Key") return sendBack("GAME_Key_1", settings::byteKey);
    if (command == "JNI_ND91_APP_ID") return sendBack("GAME_ND91_APP_ID", settings::ndAppid);
    if (command == "JNI_ND91_APP_KEY") return sendBack("GAME_ND91_APP_KEY", settings::ndAppkey);
    if (command == "JNI_UC_CP_ID") return settings::ucCpId;
    if (command == "JNI_UC_GAME_ID") return settings::ucGameId;
    if (command == "JNI_UC_SERVER_ID") return settings::ucServerId;
    return std::nullopt;
}

}  // namespace

void RequestAsync(const std::string& command, const std::string& payload, const engine::Callback<>& callback) {
    {
        // The lock ends with this block, before the command is sent. If the host answered on the
        // same thread during the send, readPendingCallback would otherwise wait for a lock that
        // its own thread holds.
        const std::lock_guard lock(pendingMutex);
        pendingCallback = callback;
    }
    // Sent only after the callback is in place, so that even an immediate answer finds it.
    ActionCoordinator(command, payload);
}

void ActionCoordinator(const std::string& command, const std::string& payload) {
    if (host::Host* host = host::current()) host->send(command, payload);
}

std::string GetResp() {
    host::Host* host = host::current();
    return host ? host->platformTag() : "";
}

std::string notifyOrderNo(const std::string& command, const std::string& payload) {
    // Web commands come first because they may arrive on another thread: they return here, before
    // anything that belongs to the main thread is touched.
    if (const auto reply = onWebCommand(command, payload)) return *reply;
    if (const auto reply = onSettingCommand(command)) return *reply;
    if (command == "JNI_GAME_PLATFORM") {
        gamePlatform = payload;
    } else if (command == "GAME_OVER") {
        engine::Director::instance().end();
    } else {
        // A command that no branch knows ends here without effect, and its reply is the same empty
        // string as that of a handled one.
        onStoreCommand(command, payload);
    }
    return "";
}
