#pragma once

#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/system.h"

/// What the game asks of the world outside (docs/services.md). Each service is an interface that derives from
/// `Service`; `app/back_ends.cpp` chooses what stands behind it.
namespace services {

/// A service answers on the main thread, in a later frame, never inside the call that asked.
class Service : public engine::System {
 protected:
  /// Runs `work` at the start of a later frame, once that many real seconds have passed. What falls due
  /// together runs in the order it was posted. What the work opens was asked for if the player was asking
  /// when it was posted.
  void Later(engine::Callback<> work, double seconds = 0);

  /// Runs `work` in the next frame, and from then on at that interval of real seconds.
  void Every(double seconds, engine::Callback<> work);

  /// Gives `value` to `asker` in the next frame.
  template <class Parameter, class Value>
  void Answer(engine::Callback<Parameter> asker, Value value) {
    Later({this, [asker, value] { asker(value); }});
  }

 private:
  struct Posted {
    engine::Callback<> work;
    int frame;
    double deadline;
    std::optional<double> interval;
  };

  void BeginFrame() final;

  std::vector<Posted> posted_;
  /// Kept between frames, so that repeated work allocates nothing.
  std::vector<engine::Callback<>> due_;
};

namespace detail {
template <class T>
inline engine::Ref<T> provided;
}

/// The game names an interface: `Get<Analytics>()`. Tests and tools name a back end, to script or inspect it:
/// `Get<LocalAnalytics>()`. Throws `EmptyRefError` when there is no such service.
template <std::derived_from<Service> T>
T& Get() {
  return *detail::provided<T>;
}

/// From now on `backEnd`, which is one of the world's systems, answers for `Interface`.
template <std::derived_from<Service> Interface, std::derived_from<Interface> BackEnd>
void Provide(BackEnd& backEnd) {
  detail::provided<Interface> = backEnd;
  detail::provided<BackEnd> = backEnd;
}

}  // namespace services
