#pragma once

#include "engine/scene/per_world.h"
#include "engine/scene/routine.h"
#include "services/consent/consent.h"

/// Gathers the player's consent where the law asks for it.
class ConsentController {
 public:
  using OnComplete = services::Consent::Done;

  /// Treats the devices of the setting "privacy.testDevices" as European, and allows a reset. A tester sets
  /// it for the world that runs.
  static inline engine::PerWorld<bool> DEBUG;

  static void SetDebugMode(bool value);

  /// Ends once the player has answered, need not be asked, or cannot be asked because of an error.
  static engine::Routine ShowConsentPopupCO();
  static void ShowConsentPopup();
  /// Brings the status up to date, then shows the form if it is required.
  static void GatherConsent(OnComplete onComplete);

  static void OpenPrivacyOptions();
  static void ShowPrivacyOptionsForm(OnComplete onComplete);

  static void ResetConsentInformation();
  /// Whether the player has been asked.
  static bool IsUserInEUA();
  static void UpdateError(const std::optional<std::string>& message);
};
