#pragma once

#include <stdexcept>
#include <string>

namespace sandbox {

/// The "errorCode" values of the sandbox itself. A service passes its own where the client knows one.
enum ErrorCode : int {
    kRefused = 1000,  ///< against the rules of the game
    // From here on the fault is a programmer's, not the player's.
    kDamagedBody = 9001,
    kWrongSignature,
    kUnknownCommand,
    kWrongParameters,
    kInternalError,
};

/// Ends a command with an error text for the player, undoing all that it changed.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& text, int code = kRefused) : std::runtime_error(text), m_code(code) {}

    int code() const { return m_code; }

private:
    int m_code;
};

[[noreturn]] inline void refuse(const std::string& text, int code = kRefused) {
    throw Refusal(text, code);
}

/// Refuses unless the condition holds.
inline void require(bool condition, const std::string& text, int code = kRefused) {
    if (!condition) refuse(text, code);
}

}  // namespace sandbox
