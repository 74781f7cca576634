#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Pipkin {

/// Settings for authoring tools. The running game reads none of them.
class CoreSettings final : public engine::Asset {
 public:
  static void Describe(engine::Type<CoreSettings>& type);

  std::string dataFolder;
  std::string scenesFolder;
  std::string initSceneName = "Init";
  bool autoLoadInitializer = false;
  bool useCustomInspector = false;
  bool useHierarchyIcons = false;
  engine::Color placeholderAdBackgroundColor;
  engine::Color placeholderAdMainColor;
  bool showNotices = false;
};

}  // namespace Pipkin
