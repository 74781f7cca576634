/*
 * Gives buttons four operations without arguments, each of which passes a fixed value to CCPA,
 * which stores it and sets the engine's analytics to match.
 */
#pragma once

#include "engine/scene/component.h"
#include "online/privacy/ccpa.h"

/// Lets buttons opt the player in and out.
class SetPrivacyPreferences : public engine::Component {
 public:
  static void Describe(engine::Type<SetPrivacyPreferences>& type) {
    type.Operation("EnableGDPRTracking", &SetPrivacyPreferences::EnableGDPRTracking)
        .Operation("DisableGDPRTracking", &SetPrivacyPreferences::DisableGDPRTracking)
        .Operation("EnableCCPATracking", &SetPrivacyPreferences::EnableCCPATracking)
        .Operation("DisableCCPATracking", &SetPrivacyPreferences::DisableCCPATracking);
  }

  // The stored value is an opt-out, so its sense is the reverse: enabling writes 0, disabling
  // writes 1.
  void EnableGDPRTracking() { CCPA::GDPROptOut(0); }
  void DisableGDPRTracking() { CCPA::GDPROptOut(1); }
  void EnableCCPATracking() { CCPA::CCPAOptOut(0); }
  void DisableCCPATracking() { CCPA::CCPAOptOut(1); }
};
