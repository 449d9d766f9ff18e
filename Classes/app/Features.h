#pragma once

#include "common/json/Json.h"

/// The moments at which the game's shell calls on its features, all in one place and in the order they happen.
namespace features {

/// The login has been accepted; `msg` is its reply.
void onLoginAccepted(Json msg);
/// The login's own requests are on their way.
void afterLoginAccepted();
/// The player's login information has been asked for.
void onLoginInfoRequested();
/// It has arrived, and the player's data and cards are loaded.
void onLoginInfo(Json msg);
/// The hub is about to be shown for the first time since the login.
void beforeFirstHub();
/// The push socket has connected, for the first time or again.
void onPushConnected(bool loggedIn);
/// The player is logging out; the game data is still there.
void onLogout();
/// The game data has gone.
void afterLogout();
/// The application is ending.
void release();

/// How much is waiting for the player behind the hub's "more" button.
int pendingCount();

}  // namespace features
