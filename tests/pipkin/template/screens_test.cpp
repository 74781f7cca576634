/*
 * Drives the level map, the settings popup and the store of the template in a simulated game, and
 * checks what they show, save and call. The map tests share a fixture that is itself the map's
 * source of progress, so they choose the reached level and the limit before the map is shown. The
 * store tests start several launches on one data folder, and state passes from one launch to the
 * next through that folder.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "pipkin/save/save_controller.h"
#include "pipkin/template/audio/audio_controller.h"
#include "pipkin/template/haptics/haptic.h"
#include "pipkin/template/map/map_behavior.h"
#include "pipkin/template/map/map_linker.h"
#include "pipkin/template/settings/ui_settings.h"
#include "pipkin/template/skins/skin_controller.h"
#include "pipkin/template/skins/sprite_skins.h"
#include "pipkin/template/store/ui_store.h"
#include "pipkin/template/template_sandbox.h"

namespace Pipkin {
namespace {

using test::LaunchTemplate;
using test::TemplateSandbox;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class TemplateMap : public testing::Test, public engine::Object, public MapLinker::IProgress {
 protected:
  int ReachedLevel() const override { return reached; }
  std::optional<int> LevelLimit() const override { return limit; }

  void Open(int reachedLevel, std::optional<int> levelLimit = {}) {
    // The map opens on the reached level, so its source of progress has to be in place before it
    // is shown.
    MapLinker::progress = this;
    reached = reachedLevel;
    limit = levelLimit;
    map->Show();
  }
  float Bottom() const { return map->LowestLoadedChunk()->Position(); }
  /// Moves finger 0 to that height of the screen, for one frame.
  void Finger(engine::FingerAction action, float height) {
    // The height is a fraction of a screen 960 high and grows upwards: a pull from 0.1 to 0.9
    // lifts the map.
    engine::Input::Post(engine::FingerEvent{action, {20, height * 960}, 0});
    game.RunFrames();
  }

  TemplateSandbox game;
  engine::Ref<MapBehavior> map = game.Spawn<MapBehavior>(R"({"template": "template/map"})");
  int reached = 0;
  std::optional<int> limit;
};

TEST_F(TemplateMap, OpensOnTheReachedLevelAndOnlyTapsOnOpenLevelsCount) {
  std::vector<int> clicked;
  MapLevelBehavior::OnLevelClicked.Add(this, [&](int level) { clicked.push_back(level); });
  Open(41);
  game.RunFrames();
  const engine::Vec2 current{350, 528};
  game.Tap(current);
  game.Tap({170, 678});
  // This spot lies above the current level, beyond what has been reached, so the tap adds nothing.
  // The drag below starts on an open level and must not count as a tap either.
  game.Tap({210, 378});
  game.Drag(current, current + engine::Vec2(0, 100));
  EXPECT_THAT(clicked, ElementsAre(41, 40));
}

TEST_F(TemplateMap, AFlingRunsOnAndChunksAreRecycledWithoutGaps) {
  using enum engine::FingerAction;
  Open(0);
  Finger(Down, 0.9F);
  Finger(Move, 0.8F);
  Finger(Up, 0.7F);
  for (int frame = 0; frame < 70; ++frame) {
    game.RunFrames();
    // In each frame at most three chunks exist, yet they must cover the screen: the highest ends
    // above 1, the screen's top, and the lowest starts below 0 unless it is the very first.
    ASSERT_LE(map->GetTransform().ChildCount(), 3);
    ASSERT_GT(map->HighestLoadedChunk()->Top(), 1);
    ASSERT_TRUE(Bottom() < 0 || map->LowestLoadedChunk()->ChunkId() == 0);
  }
  EXPECT_GE(map->LowestLoadedChunk()->ChunkId(), 2);
  EXPECT_EQ(map->LowestLoadedChunk()->StartLevelCount(), 4 * map->LowestLoadedChunk()->ChunkId());
  // Reopened on level 0, the map has to settle there with two chunks, whatever the fling had
  // loaded.
  map->Hide();
  Open(0);
  game.Wait(2);
  EXPECT_EQ(map->GetTransform().ChildCount(), 2);
}

TEST_F(TemplateMap, BothEndsStretchALittleAndSpringBack) {
  using enum engine::FingerAction;
  const auto pull = [&](float from, float to, const std::function<float()>& end, float rest,
                        float stretched) {
    Finger(Down, from);
    // The pull is spread over twenty frames. It moves the finger by 0.8 of the screen or more, but
    // the end may give way by only 0.1.
    for (int step = 1; step <= 20; ++step) Finger(Move, engine::Lerp(from, to, step / 20.0F));
    EXPECT_NEAR(end(), stretched, 1e-4);
    Finger(Up, to);
    game.Wait(0.4);
    EXPECT_NEAR(end(), rest, 1e-4);
  };
  Open(0, 7);
  pull(
      0.1F, 0.9F, [&] { return Bottom(); }, 0.25F, 0.35F);
  const auto lastLevel = [&] {
    // A chunk is 12 of the screen's 19.2 units high, which is 0.625. The last level sits 10.5
    // units up the second chunk, and subtracting 0.625 for each chunk already recycled keeps the
    // result the same whichever chunk is lowest.
    return Bottom() + (12 + 10.5F) / 19.2F - 0.625F * map->LowestLoadedChunk()->ChunkId();
  };
  pull(0.99F, 0.01F, lastLevel, 0.7F, 0.6F);
  Open(7, 7);
  game.Wait(0.4);
  EXPECT_NEAR(lastLevel(), 0.7F, 1e-4);
}

TEST_F(TemplateMap, StandsStillUnderAPopup) {
  game.SpawnPages(R"({"template": "template/settings_page"})");
  Open(0);
  UIController::ShowPage<UISettings>();
  game.Wait(0.4);
  game.Drag({70, 400}, {70, 700});
  EXPECT_EQ(Bottom(), 0.25F);
}

TEST(TemplateSettings, ThePanelFitsItsRowsAndTheRowsWork) {
  TemplateSandbox game;
  game.SpawnPages(R"({"template": "template/settings_button"}, {"template": "template/settings_page"})");
  AudioController::SetVolume(AudioType::Music, 0);
  const bool vibrated = Haptic::IsActive();
  // Opening and closing once first means the panel is measured on its second opening, where
  // heights added up twice would show. The expected height is 200 + 280 + 300 = 780.
  for (const auto* button : {"SettingsButton", "CloseSettings"}) game.TapButton(button);
  game.Wait(0.4);
  for (const auto* button : {"SettingsButton", "Sound", "Vibration", "Privacy"}) game.TapButton(button);
  EXPECT_EQ(UIController::GetPage<UISettings>()->panelRectTransform->Size().y, 200 + 2 * 140 + 2 * 150);
  EXPECT_EQ(AudioController::GetVolume(AudioType::Music) + AudioController::GetVolume(AudioType::Sound), 2);
  EXPECT_NE(Haptic::IsActive(), vibrated);
  EXPECT_THAT(game.GetHost().OpenedUrls(), ElementsAre("https://example.org/privacy"));
  EXPECT_TRUE(UIController::IsPopupOpened());
  game.Tap({10, 10});
  game.Wait(0.4);
  EXPECT_FALSE(UIController::IsPopupOpened());
}

void OpenStore(TemplateSandbox& game) {
  game.Spawn(R"({"template": "template/skins"})");
  game.SpawnPages(R"({"template": "template/store_page"})");
  UIController::ShowPage<UIStore>();
  game.Wait(0.6);
}

TEST(TemplateStore, TheFreeRewardCountsDownAcrossLaunches) {
  const test::TemporaryFolder data;
  LaunchTemplate(data, 0, [](auto& game) {
    OpenStore(game);
    game.TapButton("FREE");
    game.Wait(0.5);
    EXPECT_THAT(game.Look().texts, testing::IsSupersetOf({"150", "1:29:59"}));
  });
  // The countdown runs for 5400 seconds from the claim: after 1801 of them 3599 are left, shown as
  // 59:59, and after 5402 the reward is free again.
  for (const auto& [seconds, text] : {std::pair{1801, "59:59"}, {5402, "FREE"}}) {
    LaunchTemplate(data, seconds, [text](auto& game) {
      OpenStore(game);
      EXPECT_THAT(game.Look().texts, Contains(text));
    });
  }
}

TEST(TemplateStore, ASelectionIsSavedByItselfAndFallsBackWhenItsSkinIsGone) {
  const test::TemporaryFolder data;
  const auto selected = [] {
    return SkinController::Instance()->GetSelectedSkin<SpriteSkinDatabase>()->ID();
  };
  LaunchTemplate(data, 0, [&](auto& game) {
    OpenStore(game);
    // Saving before the selection changes means that the next launch can find "ginger" only if the
    // later choice was stored without another explicit save.
    SaveController::Save(true, false);
    SkinController::Instance()->UnlockSkin("nobody", true);
    EXPECT_EQ(game.log.TakeErrors().size(), 1U);
    EXPECT_EQ(selected(), "chef");
    SkinController::Instance()->UnlockSkin("ginger", true);
    EXPECT_THAT(game.Look().texts, Not(Contains("Ginger")));
  });
  LaunchTemplate(data, 0, [&](auto& game) {
    OpenStore(game);
    EXPECT_EQ(selected(), "ginger");
  });
  LaunchTemplate(data, 0, [&](auto& game) {
    auto& skins = engine::Assets::Load<SpriteSkinDatabase>("Template/Skins")->skins;
    // The skins are removed before the object that uses them is spawned, so it starts with a saved
    // selection that no longer exists and has to take the first skin left.
    skins.erase(skins.begin(), skins.begin() + 2);
    game.Spawn(R"({"template": "template/skins"})");
    EXPECT_EQ(selected(), "granny");
    EXPECT_TRUE(SkinController::Instance()->IsSkinUnlocked("granny"));
  });
}

}  // namespace
}  // namespace Pipkin
