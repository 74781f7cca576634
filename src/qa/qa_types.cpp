/*
 * Hooks the QA tools into the ads and password code, registers three sets of cheats, and then
 * registers the types of the popup, keyboard, macros and overlays with the engine. It can run more
 * than once in a process, so what it attaches to process-wide state must not pile up.
 */
#include "qa/qa_types.h"

#include "monetization/codes/password_controller.h"
#include "monetization/mediation/level_play_ads.h"
#include "qa/cheats/cheat_system_utility.h"
#include "qa/cheats/cheats_manager.h"
#include "qa/cheats/test_cheat_component.h"
#include "qa/cheats/test_cheats_definition.h"
#include "qa/cheats/vezirivezurev_cheats.h"
#include "qa/keyboard/keyboard_button_key.h"
#include "qa/keyboard/virtual_key_board.h"
#include "qa/macros/pan_zoom.h"
#include "qa/macros/read_replay_inputs.h"
#include "qa/macros/replay_system_cheats.h"
#include "qa/macros/save_replay_inputs.h"
#include "qa/macros/views/drag_and_drop_ui.h"
#include "qa/macros/views/record_inputs_view.h"
#include "qa/macros/views/replay_system_view.h"
#include "qa/macros/views/replay_tool_cheat_view.h"
#include "qa/macros/write_replay_inputs.h"
#include "qa/overlays/pointer_input.h"
#include "qa/overlays/time_debug.h"
#include "qa/overlays/touch_point.h"
#include "qa/popup/cheats_controller.h"
#include "qa/popup/methods/god_mode_methods_cheats_ui_section.h"
#include "qa/popup/methods/method_ui_element.h"
#include "qa/popup/methods/parameter_ui_element.h"
#include "qa/popup/snapshots/snapshot_cheats_ui_section.h"
#include "qa/popup/snapshots/snapshot_ui_element.h"
#include "qa/popup/time_cheats_ui_section.h"
#include "qa/popup/variables/god_mode_vars_cheats_ui_section.h"
#include "qa/popup/variables/variable_ui_element.h"
#include "qa/popup/warning_logic.h"
#include "qa/samples/sample_types.h"
#include "qa/snapshots/snap_comparison.h"

void RegisterQaTypes() {
  // A plain assignment: a later call overwrites it with the same function, so it needs no removal
  // first, unlike the listener below.
  LevelPlayAds::checkSubscribeMe = &CheatsManager::CheckSubscribeMe;
  // Each game made in a process registers the types again; the listener is the process's, and there once.
  PasswordController::OnToggleTouchOverlay.Remove(&PointerInput::Toggle);
  // After the removal this leaves one entry, however often the function runs. By adding alone, the
  // third game in a process would leave three entries, and one event would call Toggle three
  // times.
  PasswordController::OnToggleTouchOverlay.Add(&PointerInput::Toggle);
  // The methods page lists them in this order.
  CheatSystemUtility::Register<VezirivezurevCheats>();
  CheatSystemUtility::Register<ReplaySystemCheats>();
  CheatSystemUtility::Register<TestCheatsDefinition>();

  // The sample classes are left to this call; none of them is in the list below.
  RegisterSampleTypes();
  // Registration goes by type, so the classes are named one by one, and a new component of these
  // tools needs a line of its own.
  engine::Register<CheatsManager>();
  engine::Register<TestCheatComponent>();
  engine::Register<PartialSnapshot>();
  engine::Register<CheatsController>();
  engine::Register<CheatResponse>();
  engine::Register<WarningLogic>();
  engine::Register<TimeCheatsUISection>();
  // The page and its row are separate types: the page holds a VariableUIElement as the template
  // for its rows.
  engine::Register<GodModeVarsCheatsUISection>();
  engine::Register<VariableUIElement>();
  engine::Register<GodModeMethodsCheatsUISection>();
  engine::Register<MethodUIElement>();
  engine::Register<MethodsUIElement>();
  engine::Register<ParameterUIElement>();
  engine::Register<SnapshotCheatsUISection>();
  engine::Register<SnapshotUIElement>();
  engine::Register<KeyboardButtonKey>();
  engine::Register<VirtualKeyBoard>();
  engine::Register<PanZoom>();
  engine::Register<ReadReplayInputs>();
  engine::Register<SaveReplayInputs>();
  engine::Register<WriteReplayInputs>();
  engine::Register<DragAndDropUI>();
  engine::Register<RecordInputsView>();
  engine::Register<ReplayFileControllerView>();
  engine::Register<ReplaySystemView>();
  engine::Register<ReplayToolCheatView>();
  engine::Register<PointerInput>();
  engine::Register<TimeDebug>();
  engine::Register<TouchPoint>();
}
