#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

/// A command on its way from the host to the library.
struct HostMessage {
    std::string command;
    std::string payload;
};

/// Plays a store's SDK: its one user is always signed in and always pays, and the sandbox believes it.
class StandInStore {
public:
    /// The platform tags of the stores that can be played.
    static std::vector<std::string> tags();

    explicit StandInStore(std::string tag) : m_tag(std::move(tag)) {}

    const std::string& tag() const { return m_tag; }
    /// What this store says when asked to log in; nothing when the tag is no store's.
    std::optional<HostMessage> loginAnswer() const;

    /// Whether the command asks a store to take a payment.
    static bool isPayment(const std::string& command);
    /// Tells the SDK server that the user has paid, though no money moves. Only a server on this machine is told.
    void pay(const std::string& payload, const std::string& sdkServer) const;

private:
    std::string m_tag;
};

}  // namespace desktop
