/*
 * Plays the WindowGallery scene in a sandbox and steers its windows through controller calls,
 * button taps and the Escape key. The tests then compare the list of shown windows, canvas states,
 * listener marks and logged errors with what the request should have caused. A window leaves that
 * list as soon as its hide begins, while its canvas lives on until the animation ends, so many
 * checks depend on exact waits between steps.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas/canvas_group.h"
#include "foundation/locator/glim.h"
#include "shell/currency/currency_manager.h"
#include "shell/popups/popup_navigation_controller.h"
#include "shell/windows/menu_system_controller.h"
#include "shell/windows/window_listeners.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using namespace VantorFramework;
using Texts = std::vector<std::string>;
using enum UITransitionType;

class Windows : public testing::Test {
 protected:
  Texts Shown() { return game.Look().windows; }
  Ref<MenuWindow> Window(std::string_view id) { return menus->GetWindowByID(id); }

  // The 0.4 second wait outlasts both a show, which ends between 0.25 and 0.35 seconds, and a
  // hide, which ends within 0.15.
  void PressBack() {
    game.Key(Key::Escape);
    game.Wait(0.4);
  }

  // Members are initialised in declaration order, so the sandbox must stay above `menus`, which
  // looks up the controller once the scene has been given.
  test::Sandbox game{{.scene = "WindowGallery"}};
  Ref<MenuController> menus = MenuController::Instance();
};

TEST_F(Windows, ComeAndGoOnRealTimeAndTellTheController) {
  std::string heard;
  menus->OnStartShowWindow.Add(menus, [&] { heard += "<"; });
  menus->OnFinishShowWindow.Add(menus, [&] { heard += "s"; });
  menus->OnStartHideWindow.Add(menus, [&] { heard += "h"; });
  menus->OnFinishHideWindow.Add(menus, [&] { heard += ">"; });
  // With scaled time stopped, the marks can only move past "<" if the transitions run on unscaled
  // time.
  Time::SetTimeScale(0);

  const auto shop = menus->ShowWindow("Shop", false);
  game.Wait(0.25);
  EXPECT_EQ(heard, "<");
  EXPECT_FALSE(menus->MenuSystem()->CanHandleInput());
  game.Wait(0.1);
  EXPECT_EQ(shop->TargetAnimation()->LocalScale(), Vec3(1));
  EXPECT_TRUE(menus->MenuSystem()->CanHandleInput());

  // The controller forgets the window at once, but its canvas stays active until the hide is over.
  // Even then only the canvas is switched off, and the object itself stays active in the
  // hierarchy.
  menus->GoBack();
  EXPECT_FALSE(menus->IsShowingAnyWindow());
  EXPECT_TRUE(shop->IsCanvasActive());
  game.Wait(0.15);
  EXPECT_EQ(heard, "<sh>");
  EXPECT_FALSE(shop->IsCanvasActive());
  EXPECT_TRUE(shop->GetObject().ActiveInHierarchy());
}

TEST_F(Windows, AnyTransitionCanCutAnyOtherShort) {
  const auto shop = Window("Shop");
  // Read before any transition, so an offset left by one of the nine pairs shows up in that round
  // or a later one.
  const Vec3 place = shop->TargetAnimation()->LocalPosition();
  for (const auto first : {ScaleChange, FromHiddenPosition, Instant}) {
    for (const auto second : {ScaleChange, FromHiddenPosition, Instant}) {
      SCOPED_TRACE(EnumName(first) + " then " + EnumName(second));
      menus->ShowWindow(shop, false, first);
      // Both waits of 0.05 seconds are far shorter than a transition, so the hide cuts the first
      // show and the second show cuts the hide.
      game.Wait(0.05);
      menus->GoBack();
      game.Wait(0.05);
      menus->ShowWindow(shop, false, second);
      game.Wait(0.4);
      EXPECT_TRUE(shop->IsCanvasActive());
      EXPECT_EQ(shop->TargetAnimation()->LocalPosition(), place);
      EXPECT_EQ(shop->TargetAnimation()->LocalScale(), Vec3(1));
      EXPECT_EQ(shop->backgroundCanvasGroup->alpha, 1);
      menus->GoBack();
      // An instant hide is finished when GoBack returns, while the other two are still running.
      // The next round's show therefore interrupts that hide as well.
      EXPECT_EQ(shop->IsCanvasActive(), second != Instant);
    }
  }
}

TEST_F(Windows, ButtonsOpenAndCloseThemAndTheOnesBelowCannotBeTapped) {
  menus->ShowWindow("Home", false);
  game.TapButton("ToShop");
  game.Wait(0.4);
  EXPECT_EQ(Shown(), (Texts{"Home", "Shop"}));
  // Two windows are shown, yet a single button is listed, because those of Home are covered by
  // Shop.
  EXPECT_EQ(game.Look().buttons.size(), 1U);

  game.TapButton("CloseButton");
  game.TapButton("ToWin");
  EXPECT_EQ(Shown(), Texts{"Win"});
  game.RunFrames(3);
  EXPECT_EQ(Window("Win")->TargetAnimation()->LocalScale(), Vec3(0)) << "it waits for Home to go";
}

TEST_F(Windows, TheQueueWaitsUntilTheLastHideIsOver) {
  menus->AddWindowToQueue("Home");
  menus->AddWindowToQueue("Shop");
  menus->AddWindowAtQueueStart("Win");
  // Nothing was showing, so Home skipped the wait and opened at once. Win then went in ahead of
  // Shop, which gives the order Home, Win, Shop.
  EXPECT_EQ(Shown(), Texts{"Home"});
  for (const char* next : {"Win", "Shop"}) {
    menus->GoBack();
    // The list is empty for the length of the hide, and the next window comes only after it.
    EXPECT_EQ(Shown(), Texts{});
    game.Wait(0.15);
    EXPECT_EQ(Shown(), Texts{next});
  }
}

TEST_F(Windows, WrongRequestsAreLoggedAndChangeNothing) {
  menus->ShowWindow("Home", false);
  menus->AddWindowToQueue("Shop");
  // An unknown id logs two errors, one from the lookup and one for the null window that it yields,
  // so six wrong requests make seven messages.
  EXPECT_FALSE(menus->ShowWindow("Attic", true));
  EXPECT_FALSE(menus->ShowWindow("Home", true));
  EXPECT_FALSE(menus->AddWindowAtQueueStart("Shop"));
  EXPECT_FALSE(menus->AddWindowToQueue(Ref<MenuWindow>()));
  menus->HideWindow("Win");
  menus->HideWindow(Ref<MenuWindow>());
  EXPECT_EQ(game.log.TakeErrors(),
            (Texts{"Windows dictionary does not contains id: Attic", "Cant show a null window",
                   "Cant show a window that is already showing", "Cant add a window that is already queued",
                   "Cant add a null window to queue", "Cant hide a window that is not showing",
                   "Cant hide a null window"}));
  // Passing true closes the other windows when a show succeeds, so Home still being here proves
  // that the refused shows stopped before that step.
  EXPECT_EQ(Shown(), Texts{"Home"});
}

// The second screen repeats the id of the first, and registration ends there, so QuitGame, which
// comes after it, is never known to this controller. The first error is for the repeat, the second
// for the failed lookup.
TEST_F(Windows, ARepeatedIdStopsTheRegistration) {
  const auto second = game.Spawn<MenuController>(R"({"template": "managers/windows", "children": [
    {"template": "parts/screen"}, {"template": "parts/screen"}, {"template": "windows/quit_game"}]})");
  EXPECT_EQ(game.log.TakeErrors().size(), 1U);
  EXPECT_FALSE(second->GetWindowByID("QuitGame"));
  EXPECT_EQ(game.log.TakeErrors().size(), 1U);
}

// Writes one mark per hook, in the order they are called, so a full show and hide reads "<sh>".
class WindowDiary : public WindowImpBase {
 public:
  std::string entries;

 private:
  void OnStartShowAnimation() override { entries += "<"; }
  void OnFinishShowAnimation() override { entries += "s"; }
  void OnStartHideAnimation() override { entries += "h"; }
  void OnFinishHideAnimation() override { entries += ">"; }
};

TEST_F(Windows, ListenersFollowAWindowAndAHandlerOnlyWhileEnabled) {
  const auto diary = Window("Shop")->GetObject().AddComponent<WindowDiary>();
  const auto handler =
      game.Spawn<WindowEventHandler>(R"({"name": "Lamp", "WindowEventHandler": {"windowID": "Shop",
    "OnFinishShowAnimation": {"call": "SceneObject.SetActive", "on": "#Bulb", "with": true},
    "OnStartHideAnimation": {"call": "SceneObject.SetActive", "on": "#Bulb", "with": false}},
    "children": [{"name": "Bulb", "active": false}]})");
  game.RunFrames();
  menus->ShowWindow("Shop", false, Instant);
  // Disabled between the show and the hide, the handler has lit the Bulb but misses the call that
  // would put it out. The diary on the window itself still hears all four steps.
  handler->SetEnabled(false);
  menus->GoBack();
  EXPECT_TRUE(FindObject("Bulb"));
  EXPECT_EQ(diary->entries, "<sh>");
}

TEST_F(Windows, TheBackKeyActsOnceFromTheTopDown) {
  menus->ShowWindow("Home", false);
  menus->ShowWindow("Shop", false);
  Glim::PopUp()->GetGDPRPopup();
  game.Wait(0.4);
  // The first press closes only the popup, the second closes Shop, the third opens QuitGame over
  // Home because Home is the last window, and the fourth closes QuitGame again.
  for (const Texts& expected :
       {Texts{"Home", "Shop"}, Texts{"Home"}, Texts{"Home", "QuitGame"}, Texts{"Home"}}) {
    PressBack();
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(game.Look().popups, Texts{});
  }
  // Win replaces Home here, and the back key neither closes it nor offers to quit.
  menus->ShowWindow("Win", true);
  PressBack();
  EXPECT_EQ(Shown(), Texts{"Win"});
}

TEST_F(Windows, TheBackKeyWaitsForDialoguesAndThenOffersToQuit) {
  for (const char* blocker : {R"({"name": "Say", "BackKeyBlocker": {}})", R"({"name": "MenuDialog"})"}) {
    const auto dialogue = game.Spawn(blocker);
    PressBack();
    // Each blocker is switched off before the next press, or it would also hold back the later
    // ones.
    dialogue->SetActive(false);
    EXPECT_EQ(Shown(), Texts{}) << blocker;
  }
  // This switch is static and belongs to no spawned object, so it has to be set to true again by
  // hand.
  Glim::PopupNavigationController::AllowBackButton = false;
  PressBack();
  EXPECT_EQ(Shown(), Texts{});

  Glim::PopupNavigationController::AllowBackButton = true;
  PressBack();
  EXPECT_EQ(Shown(), Texts{"QuitGame"});
  game.TapButton("Quit");
  EXPECT_TRUE(game.GetHost().IsClosing());
}

TEST_F(Windows, CountersFollowTheirCurrencies) {
  game.Set("Currencies/Coins", "240");
  game.Set("Currencies/Stars", "6");
  game.Set("Currencies/Gems", "3");
  menus->ShowWindow("Home", false, Instant);
  game.RunFrames();
  CurrencyManager::Instance()->SpendCurrency(100, CurrencyType::Coins);
  CurrencyManager::Instance()->AddCurrency(1, CurrencyType::Stars);
  // Gives the counters time to reach their new values: 240 - 100 = 140 coins, 6 + 1 = 7 stars, and
  // gems untouched at 3.
  game.Wait(1);
  EXPECT_EQ(game.Look().texts, (Texts{"140", "7", "3"}));
}

}  // namespace
