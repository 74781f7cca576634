/*
 * Lets the player pick an age on a slider. SetAgeText keeps the number, its label and the OK
 * button in step, and SetAge saves the number last taken from the slider.
 */
#include "online/privacy/age_gate.h"

#include "engine/core/rounding.h"
#include "engine/preferences/preferences.h"
#include "engine/text/label.h"
#include "engine/ui/controls/slider.h"
#include "online/analytics/gk_analytics_adapter.h"
#include "online/privacy/ccpa.h"
#include "services/analytics/analytics.h"
#include "shell/localization/localization.h"

namespace {

constexpr int kOldestAge = 65;
constexpr int kLanguageWithTerms = 5;

}  // namespace

void AgeGate::Describe(engine::Type<AgeGate>& type) {
  type.Field("ageTxt", &AgeGate::ageTxt)
      .Field("ageSlider", &AgeGate::ageSlider)
      .Field("okButton", &AgeGate::okButton)
      .Field("tos", &AgeGate::tos)
      .Operation("SetAgeText", &AgeGate::SetAgeText)
      .Operation("SetAge", &AgeGate::SetAge);
}

void AgeGate::OnStart() {
  // Only switches the terms on; for other languages they stay as the scene has them.
  if (Lexiwell::Localization::Instance()->SelectedLanguage() == kLanguageWithTerms) tos->SetActive(true);
}

void AgeGate::SetAgeText() {
  // 64.6 rounds to 65 and shows "65+"; 0 shows "- -" and hides the OK button.
  ageInt = engine::RoundToInt(ageSlider->Value());
  ageTxt->text = ageInt > 0 ? std::to_string(ageInt) : "- -";
  if (ageInt == kOldestAge) ageTxt->text += "+";
  okButton->SetActive(ageInt != 0);
}

void AgeGate::SetAge() {
  // The clamp saves at least 1, even if the slider was never moved.
  const int age = std::clamp(ageInt, 1, kOldestAge);
  engine::Preferences::SetInt(CCPA::kAgeKey, age);
  // Turns collection on for adults; a lower age leaves the setting unchanged.
  if (age >= CCPA::kAdultAge) services::Get<services::Analytics>().SetCollectionEnabled(true);
  GkAnalyticsAdapter::SendEvent("AgeGate_Set", {{"age", age}});
}
