#pragma once

#include "engine/core/Callback.h"

/// What the use-or-buy popup is opened for, and how it ends.
namespace useGoods {

inline constexpr int kStamina = 1;
inline constexpr int kEnergy = 2;
inline constexpr int kRevival = 3;

inline constexpr int kClosed = 1;  ///< Only for stamina: the energy popup closes without a word.
inline constexpr int kGaveUp = 2;  ///< Only for revival.
inline constexpr int kUsed = 3;    ///< After each use of a prop. The popup stays until its caller removes it.

using ResultCallback = engine::Callback<int>;

}  // namespace useGoods
