#pragma once

#include "sandbox/core/Json.h"
#include "sandbox/domain/Player.h"

namespace sandbox {

// These are the stored forms. What the client reads comes from the `describe` functions.
SANDBOX_DECLARE_RECORD(Stats)
SANDBOX_DECLARE_RECORD(CardSkill)
SANDBOX_DECLARE_RECORD(Card)
SANDBOX_DECLARE_RECORD(Team)
SANDBOX_DECLARE_RECORD(Parcel)
SANDBOX_DECLARE_RECORD(Player)

NLOHMANN_JSON_SERIALIZE_ENUM(
    Stat, {{Stat::Hp, "hp"}, {Stat::Atk, "atk"}, {Stat::Def, "def"}, {Stat::Mag, "mag"}, {Stat::Agi, "agi"}})

}  // namespace sandbox
