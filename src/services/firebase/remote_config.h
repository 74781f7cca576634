#pragma once

#include <cstdint>
#include <map>
#include <variant>

#include "services/firebase/task_result.h"
#include "services/service.h"

namespace services {

/// Values that a server could change without an update of the game.
class RemoteConfig : public Service {
 public:
  using Values = std::map<std::string, std::variant<std::string, std::int64_t, double, bool>>;

  virtual void SetDefaults(Values values, TaskDone done) = 0;
};

}  // namespace services
