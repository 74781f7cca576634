#pragma once

namespace VantorFramework {

/// The player holds only `Coins`, `Gems` and `Stars`.
enum class CurrencyType { None, Coins, Gems, Ad, Stars };

}  // namespace VantorFramework
