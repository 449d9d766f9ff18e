#pragma once

#include <optional>
#include <string>

#include "common/json/Json.h"

/// The detail that some refusals carry in place of a plain text.
struct ErrorMSG {
    int errorCode = 0;
    std::string description;
};

/// A refusal by the server, and the client's reaction to it.
struct ErrorMessage {
    /// Announced on the notification bus, and never shown.
    static constexpr int kSilentError = -1;

    int errorCode = 0;
    std::optional<ErrorMSG> detail;
    /// What the player is to read.
    std::optional<std::string> text;

    explicit ErrorMessage(Json reply);

    /// Shows the text as a toast. Code -1 is announced on the notification bus instead.
    void show() const;
};
