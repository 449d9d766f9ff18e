#pragma once

#include <string>

namespace host {

/// What the library asks of the program that loaded it: the owner of the window, the store and the web view.
class Host {
public:
    virtual ~Host() = default;

    /// Takes a command. The answer, if there is one, comes later as a command in the other direction.
    /// Web-view commands may be sent from the thread that reported a web-view event.
    virtual void send(const std::string& command, const std::string& payload) = 0;
    /// The tag of this build's store.
    virtual std::string platformTag() = 0;
    virtual void log(const std::string& tag, const std::string& message) = 0;
};

/// Makes `host` the one the library talks to. It is not owned; null removes it.
void install(Host* host);
/// The installed host, or null.
Host* current();

}  // namespace host
