#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Keeps what the object store is about in view: the room of the current mission, and each purchase.
class StoreCameraGuide : public engine::Component {
 public:
  static void Describe(engine::Type<StoreCameraGuide>& type);

  /// From a room's middle to the camera, so that the room clears the store's panel.
  engine::Vec2 offset{0};
  /// The seconds for which a finished mission's last purchase stays in view.
  float linger = 0;

 private:
  void OnStart() override;
  void OnWorldActivated(bool isActive);
  void OnMissionUpdated();
  void ShowMissionRoom();
  void ShowPurchase(const std::string& objectID);

  bool storeIsOpen_ = false;
};
