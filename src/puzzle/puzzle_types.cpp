/*
 * Registers the puzzle's assets and components with the engine in one function, grouped by the
 * part of the puzzle that they belong to. `Register` takes the type itself as its argument, which
 * is why the headers of all these parts are included here and nowhere needed by the caller. A new
 * type of asset or component for the puzzle gets its own line in the matching group.
 */
#include "puzzle/puzzle_types.h"

#include "puzzle/data/game_data.h"
#include "puzzle/data/level_data.h"
#include "puzzle/data/level_database.h"
#include "puzzle/data/preloaded_level_data.h"
#include "puzzle/dock/dock_base.h"
#include "puzzle/dock/presentation/danger_background_controller.h"
#include "puzzle/dock/presentation/dock_slot_controller.h"
#include "puzzle/dock/presentation/dock_tray.h"
#include "puzzle/dock/presentation/match_helper_controller.h"
#include "puzzle/dock/slot_behavior.h"
#include "puzzle/dock/vantor_custom_dock_behavior.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "puzzle/game/vantor_custom_level_controller.h"
#include "puzzle/input/input_controller.h"
#include "puzzle/input/raycast_controller.h"
#include "puzzle/layout/background_behavior.h"
#include "puzzle/layout/level_scaler.h"
#include "puzzle/layout/screen_anchor.h"
#include "puzzle/level/timer_visualiser.h"
#include "puzzle/power_ups/behaviors/extra_slot.h"
#include "puzzle/power_ups/behaviors/hint.h"
#include "puzzle/power_ups/behaviors/shuffle.h"
#include "puzzle/power_ups/behaviors/undo.h"
#include "puzzle/power_ups/buttons/power_up_button.h"
#include "puzzle/power_ups/buttons/power_up_panel.h"
#include "puzzle/power_ups/power_up_controller.h"
#include "puzzle/spawn/level_spawn_animation.h"
#include "puzzle/tiles/effects/crate_tile_effect.h"
#include "puzzle/tiles/effects/ice_tile_effect.h"
#include "puzzle/tiles/effects/linked_tile_effect.h"
#include "puzzle/tiles/effects/unknown_tile_effect.h"
#include "puzzle/tiles/tile_behavior.h"
#include "puzzle/tiles/tile_effect.h"
#include "puzzle/tutorial/first_level_tutorial.h"
#include "puzzle/tutorial/second_level_tutorial.h"
#include "puzzle/tutorial/tutorial_canvas_controller.h"
#include "puzzle/tutorial/tutorial_controller.h"
#include "puzzle/tutorial/tutorial_localization.h"
#include "puzzle/windows/in_game_ui.h"
#include "puzzle/windows/lose_ui.h"
#include "puzzle/windows/reward_flight.h"
#include "puzzle/windows/win_ui.h"

void RegisterPuzzleTypes() {
  using engine::Register;
  // Level data and the two controllers that run the game and its levels.
  Register<Pipkin::GameData>();
  Register<Pipkin::LevelData>();
  Register<Pipkin::PreloadedLevelData>();
  Register<Pipkin::LevelDatabase>();
  Register<CustomManagers::VantorCustom_LevelDataBase>();
  Register<CustomManagers::VantorCustom_GameController>();
  Register<CustomManagers::VantorCustom_LevelController>();
  // The general tile effect is registered beside its four special ones.
  Register<TileBehavior>();
  Register<TileEffect>();
  Register<CrateTileEffect>();
  Register<IceTileEffect>();
  Register<LinkedTileEffect>();
  Register<UnknownTileEffect>();
  Register<DockBase>();
  Register<VantorCustom_DockBehavior>();
  Register<SlotBehavior>();
  Register<DockSlotController>();
  Register<DockTray>();
  Register<DangerBackgroundController>();
  Register<MatchHelperController>();
  // Input, then what fits the level to the screen, and the timer's display.
  Register<InputController>();
  Register<RaycastController>();
  Register<LevelScaler>();
  Register<VantorCustom_LevelScaler>();
  Register<ScreenAnchor>();
  Register<BackgroundBehavior>();
  Register<TimerVisualiser>();
  // Each concrete way for a board to appear. The abstract `LevelSpawnAnimation` has no line, as it
  // can't be made by itself.
  Register<LevelSpawnAnimation>();
  Register<InstantSpawnAnimation>();
  Register<LayerSpawnAnimation>();
  Register<ShuffleSpawnAnimation>();
  Register<SimpleSpawnAnimation>();
  // The database, then a settings type and a behaviour type for each member of `PUType`. A new
  // member needs one of both, besides its entry in the database; the shared `PUSettings` and
  // `PUBehavior` have no line.
  Register<PUDatabase>();
  Register<PUUndoSettings>();
  Register<PUShuffleSettings>();
  Register<PUHintSettings>();
  Register<PUExtraSlotSettings>();
  Register<PUUndoBehavior>();
  Register<PUShuffleBehavior>();
  Register<PUHintBehavior>();
  Register<PUExtraSlotBehavior>();
  // The game's own controller, panel and button; their shared base `PowerUpPanelBase` is not
  // listed.
  Register<VantorCustom_PUController>();
  Register<VantorCustom_PUUIController>();
  Register<VantorCustom_PUUIBehavior>();
  // An interface, listed although it can't be made itself: the panel base holds a `Ref` to it.
  Register<IPowerUpPurchasePanel>();
  // The tutorials, followed by the windows and the flight of the rewards.
  Register<TutorialController>();
  Register<TutorialCanvasController>();
  Register<FirstLevelTutorial_Localization>();
  Register<FirstLevelTutorial>();
  Register<SecondLevelTutorial>();
  Register<InGameUI>();
  Register<WinUI>();
  Register<LoseUI>();
  Register<RewardFlight>();
}
