#pragma once

#include <optional>
#include <string>

#include "flowkit/variables/value.h"

namespace Flowkit {

/// How variables of the scope `SaveManager` reach the game's save. Each answer is none for a save variable
/// that is not defined.
class SaveLink {
 public:
  virtual ~SaveLink() = default;

  /// "Collection:Name".
  virtual std::optional<std::string> PathOf(const std::string& id) const = 0;
  virtual std::optional<std::string> IdOf(const std::string& path) const = 0;
  /// The saved value, as the type that `model` has.
  virtual std::optional<Value> Read(const std::string& id, const Value& model) const = 0;
  virtual void Write(const std::string& id, const Value& value) const = 0;
};

}  // namespace Flowkit
