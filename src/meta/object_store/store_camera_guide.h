#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Keeps what the shop's menus are about in view: the room of the current mission, at home and in the
/// object store, and each purchase. Home frames that room the same way after a launch, a level or the store.
class StoreCameraGuide : public engine::Component {
 public:
  static void Describe(engine::Type<StoreCameraGuide>& type);

  /// From a room's middle to the camera, so that the room clears the store's panel. Home shows the middle.
  engine::Vec2 offset{0};
  /// The seconds for which a finished mission's last purchase stays in view.
  float linger = 0;

 private:
  void OnStart() override;
  void OnWorldActivated(bool isActive);
  void OnMissionUpdated();
  void FollowMission();
  /// Glides to the mission's room, framed for the store while it is open and for home once it closes.
  void ShowMissionRoom();
  /// Puts the camera on the mission's room at once, as home shows. A room whose look is still on its way, as
  /// at a launch, is framed when it comes.
  void FrameHome();
  void OnRoomShown();
  void ShowPurchase(const std::string& objectID);

  bool storeIsOpen_ = false;
  bool homeAwaitsRoom_ = false;
};
