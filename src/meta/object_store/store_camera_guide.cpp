/*
 * Steers the camera to the room where the current mission's furniture belongs. Opening or closing
 * the store moves it there, a mission update does so after a delay if the store is open, and a
 * purchase brings its own place into view. The main menu instead sets the position outright, and
 * if no room can be found yet, homeAwaitsRoom_ makes it try again when a room is shown. Places are
 * searched for anew each time, since rooms can appear in between.
 */
#include "meta/object_store/store_camera_guide.h"

#include "engine/prelude.h"
#include "meta/camera/camera_controller.h"
#include "meta/furniture/chapters_object_controller.h"
#include "meta/furniture/in_game_chapter_object.h"
#include "meta/furniture/world_chunk_object.h"
#include "meta/levels/world_level_controller.h"
#include "meta/missions/buy_furni_sub_mission.h"
#include "meta/missions/mision_manager.h"
#include "shell/windows/menu_controller.h"

namespace {

// In seconds.
constexpr float kQuickestMove = 0.3F;
constexpr float kSlowestMove = 0.8F;
/// World units around a purchase's foot. Twice as many below it clear the store's panel.
constexpr float kMargin = 1;

/// None while its room is locked or hidden.
engine::Ref<InGameChapterObject> PlaceOf(const std::string& objectID) {
  for (const auto place : engine::FindComponents<InGameChapterObject>()) {
    if (place->chapterObject->ObjectID == objectID) return place;
  }
  return nullptr;
}

engine::Ref<WorldChunkObject> RoomOf(const MissionsData& mission) {
  for (const auto goal : mission.subMissions) {
    const auto place = PlaceOf(goal.As<BuyFurniSubMission>()->neededObject->ObjectID);
    // The first goal whose place can be found decides the room. Goals whose places are locked or
    // hidden are passed over, so the result can change as rooms open.
    if (place) return place->GetComponentInParent<WorldChunkObject>();
  }
  return nullptr;
}

}  // namespace

void StoreCameraGuide::Describe(engine::Type<StoreCameraGuide>& type) {
  type.Field("offset", &StoreCameraGuide::offset).Field("linger", &StoreCameraGuide::linger);
}

void StoreCameraGuide::OnStart() {
  WorldLevelController::OnWorldActivated.Add(this, &StoreCameraGuide::OnWorldActivated);
  MisionManager::OnMissionUpdated.Add(this, &StoreCameraGuide::OnMissionUpdated);
  ChaptersObjectController::OnObjectPurchased.Add(this, &StoreCameraGuide::ShowPurchase);
  WorldChunkObject::OnLookShown.Add(this, &StoreCameraGuide::OnRoomShown);
  // A shop without the menus has no home to frame.
  const auto menus = VantorFramework::MenuController::Instance();
  if (!menus) return;
  menus->GetWindowByID(VantorFramework::WindowIDs::MAIN_MENU_WINDOW_ID)
      ->OnStartShowAnimation.Add(this, &StoreCameraGuide::FrameHome);
}

void StoreCameraGuide::OnWorldActivated(bool isActive) {
  storeIsOpen_ = isActive;
  // Opening or closing the store takes the camera over. A home framing still waiting for its room
  // would otherwise pull it away later.
  homeAwaitsRoom_ = false;
  ShowMissionRoom();
}

// The wait leaves the camera on the last purchase for a while before it goes on to the next
// mission's room.
void StoreCameraGuide::OnMissionUpdated() { CallAfter(linger, {this, &StoreCameraGuide::FollowMission}); }

void StoreCameraGuide::FollowMission() {
  // Tested only after the wait, because the store may have been closed in the meantime.
  if (storeIsOpen_) ShowMissionRoom();
}

void StoreCameraGuide::ShowMissionRoom() {
  const auto room = RoomOf(*MisionManager::Instance->CurrentMission());
  if (!room) return;
  CameraController::instance->MoveToTarget(
      engine::Vec2(room->GetTransform().Position()) + (storeIsOpen_ ? offset : engine::Vec2(0)),
      kQuickestMove, kSlowestMove, engine::Ease::InOutSine);
}

void StoreCameraGuide::FrameHome() {
  const auto room = RoomOf(*MisionManager::Instance->CurrentMission());
  // Set while no room is found and cleared by the first success, so later rooms don't move the
  // camera again.
  homeAwaitsRoom_ = !room;
  if (room) CameraController::instance->SetStaticPosition(room->GetTransform().Position());
}

void StoreCameraGuide::OnRoomShown() {
  // The room just shown need not be the mission's; FrameHome then finds none and goes on waiting.
  if (homeAwaitsRoom_) FrameHome();
}

void StoreCameraGuide::ShowPurchase(const std::string& objectID) {
  const auto place = PlaceOf(objectID);
  // An object without a visible place leaves the camera where it is.
  if (!place) return;
  CameraController::instance->FocusIfNotVisible(place->GetTransform().Position(), kQuickestMove,
                                                kQuickestMove, kMargin, 2 * kMargin, kMargin, kMargin, false,
                                                false);
}
