/*
 * Shows a pop-up tutorial over the level and takes it away again. A triggered event is kept in
 * TriggeredEvent, which doubles as the sign that the pop-up is up: opening sets it, and OnOpened,
 * OnClick and Close do nothing without it. Opening takes a hold on the board and a tap guard, and
 * Close gives both back and tells PopUpsTutorial. A click reports the tutorial as done before it
 * closes, whereas the end of a level just closes.
 */
#include "meta/pop_up_tutorials/pop_up_tutorial_button.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/tap_guard.h"
#include "meta/pop_up_tutorials/pop_ups_tutorial.h"
#include "meta/pop_up_tutorials/tutorial_event.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "puzzle/input/raycast_controller.h"
#include "puzzle/power_ups/buttons/power_up_button_base.h"
#include "puzzle/power_ups/buttons/power_up_panel.h"
#include "shell/localization/localization.h"
#include "shell/windows/menu_controller.h"

using namespace engine;
using namespace VantorFramework;
using Game = CustomManagers::VantorCustom_GameController;

namespace {

/// None for a pop-up that is about no power-up.
Ref<Component> PanelOf(PopUpTutorialID id) {
  // The two enums are matched by spelling, so a tutorial finds its panel only while its enumerator
  // has the same name as the power-up's. Renaming one side alone makes the pop-up lose its place
  // without an error.
  const auto type = ParseEnum<PUType>(EnumName(id));
  if (!type) return nullptr;
  return VantorCustom_PUUIController::instance->GetPanel(*type);
}

}  // namespace

void PopUpTutorialButton::Describe(Type<PopUpTutorialButton>& type) {
  type.Field("EventsID", &PopUpTutorialButton::EventsID)
      .Field("MaskContainers", &PopUpTutorialButton::MaskContainers)
      .Field("DescriptionPosition", &PopUpTutorialButton::DescriptionPosition)
      .Field("MaskObject", &PopUpTutorialButton::MaskObject)
      .Field("DescriptionObject", &PopUpTutorialButton::DescriptionObject)
      .Field("DescriptionText", &PopUpTutorialButton::DescriptionText)
      .Operation("OnOpened", &PopUpTutorialButton::OnOpened)
      .Operation("OnClick", &PopUpTutorialButton::OnClick);
}

// Tiles that are still on their way can end the level under a pop-up. It then makes way, and counts as
// unseen.
void PopUpTutorialButton::OnStart() {
  PopUpsTutorial::TutorialTriggered.Add(this, &PopUpTutorialButton::OnTutorialTriggered);
  Game::OnLevelCompletedEvent.Add(this, &PopUpTutorialButton::Close);
  Game::OnLevelFailedEvent.Add(this, &PopUpTutorialButton::Close);
}

void PopUpTutorialButton::OnTutorialTriggered(Ref<TutorialEvent> event) {
  // The event is static and reaches every button, so each one picks out the tutorials it lists.
  if (std::ranges::count(EventsID, event->EventID) == 0) return;
  TriggeredEvent = event;
  TriggerTutorial();
}

// From the first frame it catches every tap, so that no tile moves behind it, and the board takes none.
void PopUpTutorialButton::TriggerTutorial() {
  const auto group = MaskContainers->GetComponent<CanvasGroup>();
  group->interactable = group->blocksRaycasts = true;
  RaycastController::Disable(RaycastController::Hold::Tip);
  // The guard is told before the object turns active, so there is no moment in which the pop-up
  // shows unguarded.
  TapGuard::Opening(*MaskContainers);
  MaskContainers->SetActive(true);
  SetPositions();
  DescriptionText->text = Lexiwell::Localization::Get(TriggeredEvent->TutorialDescriptionKey);
}

void PopUpTutorialButton::SetPositions() {
  const auto panel = PanelOf(TriggeredEvent->EventID);
  // Without a panel the mask and the description stay where they already are.
  if (!panel) return;
  // The extra slot's text sits one unit further left: an anchor at x = 4 puts it at x = 3.
  const Vec3 shift(TriggeredEvent->EventID == PopUpTutorialID::ExtraSlot ? -1 : 0, 0, 0);
  MaskObject->GetTransform().SetPosition(panel->GetTransform().Position());
  DescriptionObject->GetTransform().SetPosition(DescriptionPosition->GetTransform().Position() + shift);
}

void PopUpTutorialButton::OnOpened() {
  // The opening can end after a level's end has already closed the pop-up, and the guard must not
  // be touched then.
  if (TriggeredEvent) TapGuard::Opened(*MaskContainers);
}

void PopUpTutorialButton::OnClick() {
  if (!TriggeredEvent) return;
  // Has to come before Close, which clears the event whose ID is sent. This call is also what gets
  // the tutorial saved as seen.
  OnButtonClicked.Invoke(TriggeredEvent->EventID);
  Close();
  MenuController::Instance()->ShowWindow(WindowIDs::INGAME_GAME_WINDOW_ID, true);
}

void PopUpTutorialButton::Close() {
  // Level ends reach this even when nothing is up. Going on then would release the board's hold
  // and clear the active flag while they may belong to another button's pop-up.
  if (!std::exchange(TriggeredEvent, nullptr)) return;
  TapGuard::Lift(*MaskContainers);
  MaskContainers->SetActive(false);
  RaycastController::Enable(RaycastController::Hold::Tip);
  PopUpsTutorial::Closed();
}
