#pragma once

#include "engine/scene/component.h"

/// Shows the one privacy button that applies to this player, if any: the consent options where the form was
/// answered, else California's opt-out.
class ShowCCPAOrUMP : public engine::Component {
 public:
  static void Describe(engine::Type<ShowCCPAOrUMP>& type);

  void OpenPrivacyOptionsSettings();
  void OpenDoNotSellMyDataSettings();

  /// Opting out closes the game, so that every service starts again under the new state.
  static void SetCCPATracking(bool value);
  static void QuitApp();

 private:
  void OnEnable() override;

  engine::Ref<engine::SceneObject> _privacyOptionsButton;
  engine::Ref<engine::SceneObject> _doNotSellMyDataButton;
};
