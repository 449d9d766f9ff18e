#pragma once

// All that a service's file usually needs.

#include "sandbox/core/Game.h"
#include "sandbox/core/Registry.h"
#include "sandbox/domain/Accounts.h"
#include "sandbox/domain/Cards.h"
#include "sandbox/domain/Records.h"
#include "sandbox/domain/Rewards.h"
#include "sandbox/domain/Teams.h"
#include "sandbox/domain/World.h"
