#pragma once

// What the device remembers of the servers that the player has entered.

#include <string>
#include <vector>

/// Up to five names, the most recent first.
std::vector<std::string> g_GetRecentServers();
void g_RememberServer(const std::string& name);

/// The number of the server entered last, which store logins and orders carry.
int g_GetServerIndex();
void g_SetServerIndex(int index);
