/*
 * Checks the two ways the template counts lives, the static LivesSystem and the manager
 * components, along with the panels and indicator that show them. Tests let time pass by starting
 * again over the same data folder at a later clock, by moving the clock with "clock +n", or by
 * waiting. The numbers rest on a cap of 5 lives and 1200 seconds for a life to come back. The
 * second argument of LaunchTemplate is a point on one shared clock, not the time since the launch
 * before.
 */
#include <gmock/gmock.h>

#include "pipkin/template/lives/add_lives_panel.h"
#include "pipkin/template/lives/lives_manager.h"
#include "pipkin/template/lives/lives_system.h"
#include "pipkin/template/lives/ui_add_lives_panel.h"
#include "pipkin/template/template_sandbox.h"

namespace Pipkin {
namespace {

using test::LaunchTemplate;
using test::TemplateSandbox;
using testing::Contains;
using testing::ElementsAre;

void StartLivesSystem() { LivesSystem::Init(*engine::Assets::Load<LivesData>("Template/Lives")); }
// NewLifeTime is negative until the life is due, so the sign is turned to get the seconds left.
double SecondsToNextLife() { return -LivesSystem::Status().NewLifeTime().TotalSeconds(); }

template <class Manager>
void StartManager(TemplateSandbox& game) {
  // The doubled braces are literal braces for fmt; only the inner {} takes the component's name.
  // That lets one helper spawn either manager.
  game.Spawn(fmt::format(R"({{"{}": {{"data": "Template/Lives"}}}})",
                         engine::ContentName(engine::TypeName<Manager>())));
  // Lets the spawned manager start before its static calls are used.
  game.RunFrames();
}

struct Answers : engine::Object {
  SimpleBoolCallback Callback() {
    return {this, [this](bool answer) { heard.push_back(answer); }};
  }
  std::vector<bool> heard;
};

TEST(TemplateLives, TheSystemCatchesUpOnWhatCameBackWhileClosed) {
  const struct {
    double overdue;
    int lives;
    // Five lives less three leaves 2, with the next due at 1200. Overdue by 1800 means a launch at
    // 3000: two periods are paid out, giving 4, and 600 of the third remain. The row with -5000
    // sets the clock back to -3800; no life is lost, but the wait grows to 5000.
    double nextIn;
  } cases[] = {{-200, 2, 200}, {100, 3, 1100}, {1800, 4, 600}, {3000, 5, 0}, {-5000, 2, 5000}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.overdue);
    const test::TemporaryFolder data;
    LaunchTemplate(data, 0, [](auto&) {
      StartLivesSystem();
      LivesSystem::TakeLife(3);
    });
    LaunchTemplate(data, 1200 + expected.overdue, [&](auto&) {
      StartLivesSystem();
      EXPECT_EQ(LivesSystem::Lives(), expected.lives);
      EXPECT_NEAR(SecondsToNextLife(), expected.nextIn, 1e-3);
      EXPECT_EQ(LivesSystem::Status().NewLifeTimerEnabled(), expected.lives < 5);
    });
  }
}

TEST(TemplateLives, ALockedLifeIsSpentAndInfiniteModeRefillsAcrossLaunches) {
  const test::TemporaryFolder data;
  LaunchTemplate(data, 0, [](auto&) {
    StartLivesSystem();
    LivesSystem::LockLife();
  });
  LaunchTemplate(data, 10, [](auto&) {
    StartLivesSystem();
    // The life was locked and never released before the session ended, so it counts as spent.
    EXPECT_EQ(LivesSystem::Lives(), 4);
    LivesSystem::TakeLife(9);
    LivesSystem::EnableInfiniteMode(100);
  });
  LaunchTemplate(data, 50, [](auto&) {
    StartLivesSystem();
    // The mode was switched on at 10 for 100 seconds and ends at 110, which leaves 60 at 50.
    EXPECT_NEAR(LivesSystem::Status().InfiniteModeTime().TotalSeconds(), 60, 1e-3);
    // Taking 9 from 4 stops at 0, and the count stays there while the mode runs.
    EXPECT_EQ(LivesSystem::Lives(), 0);
  });
  LaunchTemplate(data, 120, [](auto&) {
    StartLivesSystem();
    EXPECT_FALSE(LivesSystem::InfiniteMode());
    // Only 120 seconds have passed, too few for one life to return, so the full count comes from
    // the end of infinite mode.
    EXPECT_EQ(LivesSystem::Lives(), 5);
  });
}

TEST(TemplateLives, TheSystemsPageCountsDownAndGrantsAboveTheCap) {
  TemplateSandbox game;
  game.AwaitAds();
  Answers answers;
  StartLivesSystem();
  // No page exists yet, so this request is answered with false, the first entry in heard.
  UIAddLivesPanel::Show(answers.Callback());
  game.SpawnPages(R"({"template": "template/lives_page"})");
  LivesSystem::TakeLife();
  UIAddLivesPanel::Show(answers.Callback());
  game.Wait(1.5);
  // 1200 less 1.5 seconds is 1198.5, shown as 19:58.
  EXPECT_THAT(game.Look().texts, testing::IsSupersetOf({"4", "19:58"}));
  EXPECT_TRUE(UIController::IsPopupOpened());
  game.Do("clock +1200");
  game.Wait(0.5);
  EXPECT_THAT(game.Look().texts, testing::IsSupersetOf({"5", "FULL!"}));
  game.TapButton("Watch");
  game.EndVideo(true);
  game.Wait(0.5);
  // The clock had already refilled all 5, so the reward goes above the cap.
  EXPECT_EQ(LivesSystem::Lives(), 6);
  EXPECT_THAT(answers.heard, ElementsAre(false, true));
  EXPECT_FALSE(UIController::IsPopupOpened());
}

template <class Manager>
struct TemplateLivesManagers : testing::Test {};
using Managers = testing::Types<LivesManager, VantorCustom_LivesManager>;
// Both managers must pass the same test.
TYPED_TEST_SUITE(TemplateLivesManagers, Managers);

TYPED_TEST(TemplateLivesManagers, CatchUpByWholePeriodsAndSpendNothingWhileInfinite) {
  const test::TemporaryFolder data;
  LaunchTemplate(data, 0, [](auto& game) {
    StartManager<TypeParam>(game);
    // The sixth removal finds no life left. The count must stop at 0, or the next launch would
    // show 1 instead of 2.
    for (int life = 0; life < 6; ++life) TypeParam::RemoveLife();
  });
  LaunchTemplate(data, 3000, [](auto& game) {
    StartManager<TypeParam>(game);
    EXPECT_EQ(TypeParam::Lives(), 2);
    // At 3000 two periods have passed and 600 seconds of the third remain. 598 + 1 falls just
    // short; two more seconds bring the life.
    game.Do("clock +598");
    game.Wait(1);
    EXPECT_EQ(TypeParam::Lives(), 2);
    game.Wait(2);
    EXPECT_EQ(TypeParam::Lives(), 3);
    TypeParam::StartInfiniteLives(100);
  });
  LaunchTemplate(data, 3650, [](auto& game) {
    StartManager<TypeParam>(game);
    TypeParam::RemoveLife();
    // Infinite mode runs from about 3601 to 3701, so at 3650 the removal costs nothing.
    EXPECT_TRUE(TypeParam::IsMaxLives());
    game.Do("clock +60");
    game.Wait(0.5);
    TypeParam::RemoveLife();
    // The mode has ended with all 5 lives, and this removal is the first to count.
    EXPECT_EQ(TypeParam::Lives(), 4);
  });
}

TEST(TemplateLives, TheIndicatorOpensThePanelWhichPaysOnlyForAWholeVideo) {
  TemplateSandbox game;
  game.AwaitAds();
  game.SpawnPages(R"({"template": "template/lives_indicator", "LivesIndicator": {"addLivesPanel": "#Offer"}},
                     {"name": "Offer", "template": "template/lives_popup"})");
  StartManager<LivesManager>(game);
  EXPECT_THAT(game.Look().texts, ElementsAre("5", "FULL!"));
  LivesManager::RemoveLife();
  EXPECT_THAT(game.Look().texts, ElementsAre("4", "20:00"));
  // The unfinished video goes first, while a life is lacking; it must leave the count at 4 for the
  // second pass to raise.
  for (const bool watched : {false, true}) {
    game.TapButton("AddLife");
    EXPECT_TRUE(AddLivesPanel::IsPanelOpened());
    game.TapButton("Watch");
    game.EndVideo(watched);
    game.Wait(0.5);
    EXPECT_EQ(LivesManager::Lives(), watched ? 5 : 4);
    EXPECT_FALSE(AddLivesPanel::IsPanelOpened() || UIController::IsPopupOpened());
  }
  LivesManager::StartInfiniteLives(7200);
  // In infinite mode the time with hours is the only text; the count is gone.
  EXPECT_THAT(game.Look().texts, ElementsAre("02:00:00"));
}

}  // namespace
}  // namespace Pipkin
