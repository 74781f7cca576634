#pragma once

/// What the game sells. A member's name is the last part of its id in the store.
enum class IAP_Product {
  None,
  coinbundle1,
  coinbundle2,
  coinbundle3,
  coinbundle4,
  coinbundle5,
  coinbundle6,
  megapack1,
  superpack1,
  plusultrapack1,
};
