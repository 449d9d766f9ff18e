#pragma once

#include "sandbox/core/Json.h"
#include "sandbox/domain/Player.h"

namespace sandbox {

class World;

/// The fight capacity of the player's main team.
int powerOf(const World& world, const Player& player);
bool hasAllFormations(const World& world, const Player& player);

/// The formations that the player owns, as the client's "formation" array.
Json describeFormations(const World& world, const Player& player);
/// The object with "tid", "team" and "formation" from which the client rebuilds its deployments.
Json describeTeams(const World& world, const Player& player);

}  // namespace sandbox
