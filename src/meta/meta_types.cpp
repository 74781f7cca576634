#include "meta/meta_types.h"

#include "meta/chapters/chapter_data.h"
#include "meta/chapters/chapters_manager.h"
#include "meta/levels/level_configuration_controller.h"
#include "meta/levels/level_configuration_data.h"
#include "meta/levels/world_level_controller.h"
#include "meta/scenery/game_scenary.h"
#include "meta/scenery/kitchen_controller.h"

void RegisterMetaTypes() {
  using engine::Register;
  Register<ChapterGoalData>();
  Register<LevelConfigurationData>();
  Register<LevelConfigurationController>();
  Register<WorldControllerData>();
  Register<WorldLevelGoalData>();
  Register<WorldLevelController>();
  Register<ChapterData>();
  Register<ChaptersDatabase>();
  Register<ChaptersManager>();
  Register<GameScenary>();
  Register<KitchenController>();
}
