#pragma once

#include "engine/scene/component.h"

/// The privacy notice of the first launch, laid out once for each shape of screen.
class GDPRPopUp : public engine::Component {
 public:
  static void Describe(engine::Type<GDPRPopUp>& type);

  engine::Ref<engine::SceneObject> GDPRChildPortrait;
  engine::Ref<engine::SceneObject> GDPRChildLandscape;

  bool IsGDPROn() const { return GDPRChildPortrait->ActiveSelf() || GDPRChildLandscape->ActiveSelf(); }
  /// Shows or hides the child that suits the screen.
  void SetGDPRStatus(bool value);
  void AcceptAndKill();
};
