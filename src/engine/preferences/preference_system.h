#pragma once

#include <optional>

#include "engine/preferences/preference_store.h"
#include "engine/scene/system.h"

namespace engine {

/// Opens the store in the host's data folder and decides when it is written.
class PreferenceSystem : public System {
 public:
  /// Unlike `GetSystem`, this is safe on any thread. Throws `std::logic_error` while there is no such system.
  static PreferenceStore& Store();

  PreferenceSystem();
  ~PreferenceSystem() override;

 private:
  void Settle() override;
  void OnSuspend() override;

  PreferenceStore store_;
  std::optional<double> writeTime_;
};

}  // namespace engine
