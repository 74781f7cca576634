#pragma once

#include "engine/core/callback.h"

namespace engine {

/// While one lives, the player is asking: what opens now was asked for, and takes presses as soon as it is
/// whole (see `TapGuard`). The input and the back key hold one while they tell the game of the player's tap
/// or key. Asking goes with a request that is answered later: keep `IsAsking()` and answer under
/// `PlayerAction(asked)`, or hand the answer over as `Carry(callback)`.
class PlayerAction {
 public:
  PlayerAction() : PlayerAction(true) {}
  /// Goes on with the asking of an earlier moment, as `IsAsking()` gave it then.
  explicit PlayerAction(bool asked) : asked_(asked) { depth_ += asked_; }
  ~PlayerAction() { depth_ -= asked_; }
  PlayerAction(const PlayerAction&) = delete;
  PlayerAction& operator=(const PlayerAction&) = delete;

  static bool IsAsking() { return depth_ > 0; }

  /// `callback`, which when called later goes on with the asking of now.
  template <class... Args>
  static Callback<Args...> Carry(Callback<Args...> callback) {
    if (!IsAsking()) return callback;
    return Callback<Args...>::Unowned([callback = std::move(callback)](Args&... args) {
      const PlayerAction asked;
      callback(args...);
    });
  }

 private:
  bool asked_;
  // Not of a world: each lives only within the call that made it, so it is 0 whenever a world begins.
  static inline int depth_ = 0;
};

}  // namespace engine
