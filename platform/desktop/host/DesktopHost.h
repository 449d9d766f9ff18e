#pragma once

#include <functional>
#include <string>
#include <vector>

#include "desktop/host/LeaveBox.h"
#include "desktop/host/StandInStore.h"
#include "desktop/host/WebView.h"
#include "engine/io/Mailbox.h"
#include "host/Host.h"

namespace desktop {

/// Does on a desktop what the Java application does on a phone: it plays the store, shows web pages, and ends the game
/// once the player has said so. It is the library's host for as long as it lives, answers in a later frame, and needs
/// no window.
class DesktopHost : public engine::Object, public host::Host {
public:
    struct Options {
        /// Empty for the account login, which needs no store.
        std::string platformTag;
    };

    explicit DesktopHost(const Options& options);
    ~DesktopHost() override;

    void send(const std::string& command, const std::string& payload) override;
    std::string platformTag() override { return m_store.tag(); }
    void log(const std::string& tag, const std::string& message) override;

    /// The window shows it above the game.
    WebView& webView() { return m_webView; }
    /// Asks before the game ends. The window shows it above the web view.
    LeaveBox& leaveBox() { return m_leaveBox; }

    /// What the window shows above the game, the lowest first.
    std::vector<Overlay*> overlays() { return {&m_webView, &m_leaveBox}; }

    /// Sees everything the library sends. Payloads hold tokens and keys: never log them.
    std::function<void(const std::string& command, const std::string& payload)> onCommand;

private:
    void logIn();

    StandInStore m_store;
    WebView m_webView;
    LeaveBox m_leaveBox;
    engine::Mailbox<HostMessage> m_answers;
};

}  // namespace desktop
