/*
 * Tiles are tapped on a puzzle board with haptics on, off and on again, to show that the switch
 * silences the vibration but not the move.
 */
#include "../../puzzle/puzzle_rig.h"
#include "foundation/save/save_manager.h"
#include "shell/platform/native/vibrator.h"
#include "shell/settings/settings_controller.h"

namespace {

using testing::ElementsAre;

TEST(HapticsSwitch, ATakenTileIsFeltOnlyWhileItIsOnAndTheChoiceIsSaved) {
  test::PuzzleRig game;
  game.LayRow("AAB");
  const auto listener = game.Spawn("{}");
  int felt = 0;
  Vibrator::vibrated.Add(listener, [&](const Vibration&) { ++felt; });
  std::vector<bool> told;
  SettingsController::OnHapticsToggled.Add(listener, [&](bool on) { told.push_back(on); });

  game.TapRow({0});
  EXPECT_EQ(felt, 1);
  SettingsController::Instance->ToggleHaptics();
  game.TapRow({1});
  EXPECT_EQ(game.DockLetters(), "AA");
  EXPECT_EQ(felt, 1);
  // The fallback is the opposite of the expected value, here and below, so a choice that was not
  // saved would fail the test.
  EXPECT_FALSE(SaveManager::GetPersistentVariable("Settings", "Haptics", true));
  EXPECT_THAT(told, ElementsAre(false));

  SettingsController::Instance->ToggleHaptics();
  game.TapRow({2});
  EXPECT_EQ(felt, 2);
  EXPECT_TRUE(SaveManager::GetPersistentVariable("Settings", "Haptics", false));
}

}  // namespace
