#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Flowkit {

/// A writer's shorthand, such as "{gold}" and "{/gold}" for a pair of colour tags.
class CustomTag final : public engine::Component {
 public:
  static void Describe(engine::Type<CustomTag>& type);

  /// Expands those that are active and enabled, in scene order.
  static std::string ExpandAll(std::string text);

  std::string tagStartSymbol;
  std::string tagEndSymbol;
  std::string replaceTagStartWith;
  std::string replaceTagEndWith;

 private:
  void Expand(std::string& text) const;
};

}  // namespace Flowkit
