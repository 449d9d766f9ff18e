#pragma once

// The one road between the library and its host: (command, payload) pairs of text, in both directions.

#include <string>

#include "engine/core/Callback.h"

/// The tag of a build without a store, where the player logs in with an account.
inline constexpr char kAccountPlatform[] = "tmk";

/// The tag of this build's store.
extern std::string gamePlatform;
/// The last login answer of our own SDK: fields joined by ":", the user id first.
extern std::string vadoruv_sr;

// What the login reply leaves for the payment code.
extern std::string qh360_token;
extern std::string qh360_re_token;
extern std::string qh360_uid;
extern std::string qh360_name;
extern std::string mz_uid;
extern std::string vivo_uid;

/// Sends a command. `callback` replaces the pending one, even when empty, and runs when our own SDK has logged in.
void RequestAsync(const std::string& command, const std::string& payload = {}, const engine::Callback<>& callback = {});
/// Sends a command and leaves the pending callback alone.
void ActionCoordinator(const std::string& command, const std::string& payload);
/// Asks the host for its platform tag.
std::string GetResp();

/// Acts on a command from the host and returns the reply.
/// The web view's commands may come on any thread, all others on the main thread only.
std::string notifyOrderNo(const std::string& command, const std::string& payload);
