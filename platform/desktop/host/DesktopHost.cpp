#include "desktop/host/DesktopHost.h"

#include "Classes/app/ServerConfig.h"
#include "engine/core/Log.h"
#include "tavixsupport/bridge/JavaBridge.h"

namespace desktop {
namespace {

/// A real store would wait for its user; without a pause a refused login would be repeated as fast as it can.
constexpr float kRetryLoginSeconds = 5;

void tellLibrary(const HostMessage& message) {
    notifyOrderNo(message.command, message.payload);
}

}  // namespace

DesktopHost::DesktopHost(const Options& options)
    : m_store(options.platformTag.empty() ? kAccountPlatform : options.platformTag),
      m_leaveBox([this] { m_answers.post({"GAME_OVER"}); }),
      m_answers(tellLibrary) {
    host::install(this);
}

DesktopHost::~DesktopHost() {
    host::install(nullptr);
}

void DesktopHost::send(const std::string& command, const std::string& payload) {
    if (onCommand) onCommand(command, payload);

    if (command == "openWeb") return m_webView.open(payload);
    if (command == "openJsp") return m_webView.runScript(payload);
    if (command == "closeWeb") return m_webView.close();
    if (command == "JNI_WEB_BTN_VISIBLE") return m_webView.setCloseButtonVisible(payload == "true");

    if (StandInStore::isPayment(command)) {
        return m_store.pay(payload, ServerConfig::getInstance()->GetServerUrl(eNetworkHttpServerType::Sdk));
    }

    if (command == "GAME_EXIT") return m_leaveBox.open();
    if (command == "JNI_GAME_LOGIN") return logIn();
    if (command == "JNI_PL_LOGIN") {
        engine::Scheduler::instance().scheduleOnce({this, &DesktopHost::logIn}, kRetryLoginSeconds);
    }
    // Analytics events and the stores' floating icons have no place on a desktop, and end here.
}

void DesktopHost::log(const std::string& tag, const std::string& message) {
    engine::log("%s: %s", tag.c_str(), message.c_str());
}

void DesktopHost::logIn() {
    if (const auto answer = m_store.loginAnswer()) m_answers.post(*answer);
}

}  // namespace desktop
