/*
 * Popups are pushed, covered, popped and closed through one navigation controller, in a scene that
 * holds the real popups. The fixture waits out the animations after a push or pop, because input
 * during an opening is ignored; tests that look at the animation itself call the controller
 * directly. Results are read from the popups in view, the saved preferences, the callbacks and the
 * count of times the stack became empty. A Ref that tests false means that its popup was
 * destroyed, while a cached popup is merely hidden and comes back as the same object.
 */
#include <gtest/gtest.h>

#include "engine/render/sprites/sprite.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/player_action.h"
#include "foundation/locator/glim.h"
#include "shell/popups/curtain_object.h"
#include "shell/popups/modal_popup.h"
#include "shell/popups/notification_popup.h"
#include "shell/popups/popup_navigation_controller.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using namespace Glimmerbark::RivirevarerManager;
using Texts = std::vector<std::string>;

class Popups : public testing::Test {
 protected:
  // The scene gets some frames to start before the listener is added, so the count covers what the
  // test itself does.
  Popups() {
    game.RunFrames();
    PopupNavigationController::OnAllPopupsClosed.Add(stack, [this] { ++emptied; });
  }

  /// As a tap of the player's would.
  template <class T>
  Ref<T> Push() {
    const auto popup = stack->GetPopup<T>();
    // This object is not read again: it works by being alive, and so spans the push and the wait.
    const engine::PlayerAction asked;
    stack->PushNavigationItem(popup);
    game.Wait(0.4);
    return popup;
  }

  void Pop() {
    stack->PopNavigationItem();
    game.Wait(0.4);
  }

  // The counter is held by reference, so it must outlive the last call of the callback.
  Callback<> Counting(int& count) {
    return {stack, [&count] { ++count; }};
  }

  test::Sandbox game{{.scene = "WindowGallery"}};
  // Members are initialised in the order of their declaration, so the world above exists before
  // the controller is asked for.
  Ref<PopupNavigationController> stack = Glim::PopUp();
  int emptied = 0;
};

TEST_F(Popups, OneOnTopCoversTheOtherUntilItIsPopped) {
  int closed = 0;
  const auto lower = Push<AlertPopup>();
  lower->SetOpenCloseCallbacks({}, Counting(closed));
  const auto upper = Push<ModalPopup>();
  EXPECT_EQ(game.Look().popups, (Texts{"AlertPopup", "ModalPopup"}));
  EXPECT_EQ(game.Pref("Current_Visited_Screen"), "ModalPopup");
  EXPECT_FALSE(lower->GetObject().ActiveSelf());
  // Being covered already runs the close callback. It runs once: the real close at the end of the
  // test leaves the count at 1.
  EXPECT_EQ(closed, 1);

  // The clock jumps by 75 seconds while the upper popup is on top, and exactly that is booked as
  // its viewing time when it is popped.
  game.Do("clock +75");
  Pop();
  EXPECT_FALSE(upper);
  EXPECT_EQ(game.Pref("Last_Visited_Screen"), "ModalPopup");
  EXPECT_EQ(game.Pref("Total_Time_Spent_Looking_ModalPopup"), "75");
  // The lower popup is still on the stack, so the closed event has to wait for it.
  EXPECT_EQ(emptied, 0);

  lower->SetOnAccept({stack, &PopupNavigationController::PopNavigationItem});
  game.TapButton("OK");
  game.Wait(0.3);
  EXPECT_FALSE(lower);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(emptied, 1);
  EXPECT_EQ(game.Pref("Current_Visited_Screen"), "Main");
}

TEST_F(Popups, TheCacheGivesExactTypesAndTakesThemBack) {
  const auto kept = stack->GetPopupReference<ConfirmationPopup>("Kept");
  // The name exists but belongs to another type, and that is reported as if there were no such
  // popup. Asking for the base type below finds nothing either.
  EXPECT_FALSE(stack->GetPopup<AlertPopup>("Kept"));
  EXPECT_EQ(game.log.TakeErrors(), Texts{"There's no popup called Kept on resources"});
  EXPECT_FALSE(stack->GetPopup<NavigationItem>());

  EXPECT_EQ(Push<ConfirmationPopup>(), kept);
  EXPECT_TRUE(stack->IsPopupEnabled("Kept"));
  // While the popup is on show it is out of the cache, so a second caller cannot get hold of it.
  // It returns once it has closed.
  EXPECT_FALSE(stack->GetPopupReference<ConfirmationPopup>("Kept"));
  stack->PopNavigationItemWithOutWaitingForAnimation();
  // Skipping the animation hides the popup at once, but its object is switched off a little later,
  // hence the wait.
  EXPECT_EQ(kept->CanvasGroup()->alpha, 0);
  game.Wait(0.3);
  EXPECT_FALSE(kept->GetObject().ActiveSelf());
  EXPECT_EQ(stack->GetPopupReference<ConfirmationPopup>("Kept"), kept);
}

TEST_F(Popups, ACachedOneCanBeTappedAfterBeingCoveredOrOpenedWhileItCloses) {
  Push<ConfirmationPopup>();
  stack->PopNavigationItem();
  // Two frames are far less than the closing takes, so the next push gets the same popup in the
  // middle of its close. The end of that close must not leave the buttons dead.
  game.RunFrames(2);
  Push<ConfirmationPopup>();
  EXPECT_EQ(game.Look().buttons.size(), 2U);
  Push<AlertPopup>();
  Pop();
  EXPECT_EQ(game.Look().buttons.size(), 2U);
}

TEST_F(Popups, NothingPopsOrAcceptsDuringTheOpeningEvenWhileTimeStandsStill) {
  Time::SetTimeScale(0);
  int accepted = 0;
  const auto popup = stack->GetPopup<ModalPopup>();
  popup->SetOnAccept(Counting(accepted));
  stack->PushNavigationItem(popup);
  // Escape and accept both arrive during the opening and must be dropped. The later tap on OK
  // counts, so the opening does end although scaled time stands still.
  game.Key(Key::Escape);
  popup->OnAcceptButton();
  EXPECT_EQ(stack->NavigationStackCount(), 1);
  game.TapButton("OK");
  EXPECT_EQ(accepted, 1);
}

TEST_F(Popups, CloseAllLeavesNothingInView) {
  const auto kept = Push<ConfirmationPopup>();
  const auto presented = stack->GetPopup<AlertPopup>();
  // Presenting, unlike pushing, leaves the popup beneath in view.
  stack->PresentNavigationItem(presented);
  const auto top = Push<ModalPopup>();
  EXPECT_EQ(kept->CanvasGroup()->alpha, 1);

  stack->CloseAll();
  game.Wait(0.3);
  EXPECT_FALSE(presented || top);
  EXPECT_EQ(kept->CanvasGroup()->alpha, 0);
  // Three popups went, but the event is raised once for the whole sweep.
  EXPECT_EQ(emptied, 1);

  EXPECT_EQ(Push<ConfirmationPopup>(), kept);
  // The event is held back here, yet the visit is still recorded, under the popup's own name
  // instead of its type's.
  stack->CloseAllWithoutTriggeringAllClosedEvent();
  EXPECT_EQ(emptied, 1);
  EXPECT_EQ(game.Pref("Last_Visited_Screen"), "Kept");
}

TEST_F(Popups, WithoutAnAnimatorTheyOpenAndCloseAtOnce) {
  const auto bare =
      game.Spawn<NavigationItem>(R"({"name": "Bare", "NavigationItem": {"memoryType": "Disposable"}})");
  int opened = 0;
  bare->SetOpenCloseCallbacks(Counting(opened), {});
  stack->PushNavigationItem(bare);
  EXPECT_EQ(opened, 1);
  // The first push has left a warning of its own. Dropping it leaves one for being covered and one
  // for being uncovered.
  game.log.TakeWarnings();
  Push<AlertPopup>();
  Pop();
  EXPECT_EQ(game.log.TakeWarnings(), (Texts{"ON CLOSE : No animator attached to Navigation Item",
                                            "ON OPEN : No animator attached to Navigation Item"}));
  stack->PopPresentedNavigationItem();
  game.RunFrames();
  EXPECT_FALSE(bare);
  EXPECT_EQ(emptied, 1);
}

TEST_F(Popups, TheTrackingPromptRecordsEitherAnswer) {
  Texts events;
  PopupNavigationController::sendAnalyticsEvent = {stack,
                                                   [&](const std::string& name) { events.push_back(name); }};
  stack->GetCCPAPopup();
  stack->GetIOS14Popup();
  EXPECT_EQ(game.Look().popups, Texts{"IOS14PopUp"});
  game.TapButton("Not now");
  // A refusal notes that the player may be asked again and leaves the sent flag unset, which is
  // why the prompt can open a second time.
  EXPECT_TRUE(game.Pref("AppTrackingAskAgain"));
  EXPECT_FALSE(game.Pref("HasiOS14PopupSent"));

  stack->GetIOS14Popup();
  game.TapButton("Allow");
  EXPECT_EQ(game.Pref("HasiOS14PopupSent"), "1");
  EXPECT_EQ(events, (Texts{"iOS14_PopUp–0_Denied", "iOS14_PopUp_0_AUTHORIZED"}));
  EXPECT_FALSE(stack->IsAnyPopupOpen());
}

TEST_F(Popups, WithoutWindowsTheBackKeyAsksThroughAPopup) {
  // With the windows gone, the back key has to fall back on a popup. The presses then open it,
  // close it and open it again for the tap on Quit.
  DestroyImmediate(FindObject("Windows"));
  game.Spawn(R"({"name": "Key", "BackKey": {}})");
  for (const Texts& expected : {Texts{"AppExitPopup"}, Texts{}, Texts{"AppExitPopup"}}) {
    game.Key(Key::Escape);
    game.Wait(0.4);
    EXPECT_EQ(game.Look().popups, expected);
  }
  game.TapButton("Quit");
  EXPECT_TRUE(game.GetHost().IsClosing());
}

TEST_F(Popups, ADoubleTapOnCloseCountsOnce) {
  int closes = 0;
  const auto popup = Push<ModalWithClosePopup>();
  popup->SetonClose(Counting(closes));
  game.TapButton("CloseButton");
  game.Wait(0.2);
  // About 0.2 seconds after the tap a second close is ignored; after a further 0.1 it counts. The
  // callback does not pop the popup, so it stays there to be closed again.
  popup->OnCloseButton();
  EXPECT_EQ(closes, 1);
  game.Wait(0.1);
  popup->OnCloseButton();
  EXPECT_EQ(closes, 2);
}

struct Storyteller : Object, IPopupHandler {
  void OnPopupFinish() override { ++finished; }
  int finished = 0;
};

TEST_F(Popups, ANotificationKeepsItsButtonBackOrTimesOut) {
  Storyteller teller;
  const auto popup = Push<NotificationPopup>();
  popup->Configure(
      {"A gift!", Assets::Load<Sprite>("icons/gift"), 1, teller, StoryAlertOpenMode::waitToCloseByUserInput});
  // The delay is 1 second: at 0.9 the text stands alone, and at 1.1 the button has joined it.
  game.Wait(0.9);
  EXPECT_EQ(game.Look().texts, Texts{"A gift!"});
  EXPECT_TRUE(FindObject("Picture"));
  game.Wait(0.2);
  EXPECT_EQ(game.Look().texts, (Texts{"A gift!", "OK"}));

  popup->Configure({"Bye", nullptr, 1, teller, StoryAlertOpenMode::waitToAutoClose});
  // The lookup goes through the parent because FindObject does not return objects that are
  // switched off.
  EXPECT_FALSE(popup->GetTransform().Find("Panel/Picture")->GetObject().ActiveSelf());
  game.Wait(1.1);
  EXPECT_EQ(teller.finished, 1);
  // Running out of time tells the handler but does not close the popup; its text is still in view.
  EXPECT_EQ(game.Look().texts, Texts{"Bye"});
}

TEST_F(Popups, TheCurtainFallsAndRisesOnTime) {
  int ends = 0;
  const auto curtain = Push<CurtainObject>();
  const auto cloth = curtain->GetTransform().Find("Cloth");
  curtain->animationEndedCallback = Counting(ends);
  curtain->EnterExitOnTime(1);
  game.Wait(0.9);
  EXPECT_EQ(cloth->LocalPosition().y, 0);
  game.Wait(0.6);
  EXPECT_GT(cloth->LocalPosition().y, 2520);
  // One call ends the fall and another the rise.
  EXPECT_EQ(ends, 2);
}

}  // namespace
