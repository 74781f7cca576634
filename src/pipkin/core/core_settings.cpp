#include "pipkin/core/core_settings.h"

namespace Pipkin {

void CoreSettings::Describe(engine::Type<CoreSettings>& type) {
  type.Field("dataFolder", &CoreSettings::dataFolder)
      .Field("scenesFolder", &CoreSettings::scenesFolder)
      .Field("initSceneName", &CoreSettings::initSceneName)
      .Field("autoLoadInitializer", &CoreSettings::autoLoadInitializer)
      .Field("useCustomInspector", &CoreSettings::useCustomInspector)
      .Field("useHierarchyIcons", &CoreSettings::useHierarchyIcons)
      .Field("placeholderAdBackgroundColor", &CoreSettings::placeholderAdBackgroundColor)
      .Field("placeholderAdMainColor", &CoreSettings::placeholderAdMainColor)
      .Field("showNotices", &CoreSettings::showNotices);
}

}  // namespace Pipkin
