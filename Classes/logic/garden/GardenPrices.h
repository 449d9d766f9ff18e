#pragma once

#include <string>

#include "Classes/model/garden/GardenRecords.h"

// Holds the peach garden's prices against what the logged-in player has, and puts them into words.

/// What is being paid for. The numbers are part of string keys.
enum class eExspendType { UnlockSlot = 0, Training = 1, ClearCoolDown = 2 };
/// A part of a price. `All` means every part when asking for a text, and that nothing is missing as a check's result.
enum class eExspendRequire { Level, Gold, Money, Treasure, All };
enum class eExspendDecribe { Requirement, Shortfall, Confirmation };

namespace gardenPrice {

/// The part that the player cannot meet.
eExspendRequire shortfall(const strExspendPrice& price);
/// False when the price asks for no money, or can be met in another way.
bool IsMustExspendMoney(const strExspendPrice& price);
/// Empty when there is nothing to say of that part.
std::string describe(const strExspendPrice& price, eExspendDecribe kind, eExspendRequire part, eExspendType type);

}  // namespace gardenPrice
