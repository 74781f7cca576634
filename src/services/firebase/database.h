#pragma once

#include <optional>
#include <string>

#include "services/service.h"

namespace services {

struct DatabaseSnapshot {
  std::optional<std::string> error;
  /// None when nothing is stored there.
  std::optional<std::string> json;

  bool operator==(const DatabaseSnapshot&) const = default;
};

/// One JSON tree on a server, which tells of its changes.
class Database : public Service {
 public:
  using Listener = engine::Callback<const DatabaseSnapshot&>;

  /// `path` is member names joined by "/". The listener hears the present value, and then each new one.
  virtual void Listen(const std::string& path, Listener listener) = 0;
  virtual void StopListening(const std::string& path, const Listener& listener) = 0;
};

}  // namespace services
