/*
 * Runs the consent flow on the consent service: an update of the status, then the form if it is
 * required, with the outcome handed on through nested callbacks. ShowConsentPopupCO and
 * ShowConsentPopup share one logging wrapper around GatherConsent; the first also waits for the
 * outcome. The step that ends the flow calls the caller's callback first and logs the error after
 * it. The status is not kept here but read from the service each time.
 */
#include "online/privacy/consent_controller.h"

#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"

namespace {

using services::ConsentStatus;
using Error = std::optional<std::string>;
using OnComplete = ConsentController::OnComplete;

services::Consent& Service() { return services::Get<services::Consent>(); }

// Outside debug mode the request keeps its defaults. The list of devices may be split by commas,
// spaces or both, as the empty piece between a comma and a space is dropped.
services::ConsentRequest MakeRequest() {
  if (!*ConsentController::DEBUG) return {};
  const std::string devices = engine::Application::GetSettings().Text("privacy.testDevices");
  return {.debugInEea = true, .testDevices = engine::SplitAtAny(devices, ", ", engine::EmptyPieces::Drop)};
}

// The callback takes over first, as it may run after this call has returned.
OnComplete ThenUpdateError(OnComplete first) {
  return OnComplete::Unowned([first = std::move(first)](const Error& error) {
    first(error);
    ConsentController::UpdateError(error);
  });
}

/// Logs the start and the outcome.
void GatherAloud(OnComplete then) {
  engine::Log("Gathering consent.");
  ConsentController::GatherConsent(OnComplete::Unowned([then = std::move(then)](const Error& error) {
    if (error) {
      engine::LogError("Failed to gather consent with error: {}", *error);
    } else {
      engine::Log("Consent status updated: {}", engine::EnumName(Service().Status()));
    }
    then(error);
  }));
}

}  // namespace

void ConsentController::SetDebugMode(bool value) {
  *DEBUG = value;
  engine::LogError("DEBUG MODE IS SET TO {}", engine::ToText(value));
}

engine::Routine ConsentController::ShowConsentPopupCO() {
  enum class Outcome { Pending, Gathered, Failed };
  // Shared, since the answer may come after this routine has been stopped.
  const auto outcome = std::make_shared<Outcome>();
  GatherAloud(OnComplete::Unowned(
      [outcome](const Error& error) { *outcome = error ? Outcome::Failed : Outcome::Gathered; }));
  while (*outcome == Outcome::Pending) co_await engine::NextFrame{};
  // An error, or any status but Required, ends the routine here. Otherwise it looks once a frame
  // until the status is Obtained.
  if (*outcome == Outcome::Failed || Service().Status() != ConsentStatus::Required) co_return;
  while (!IsUserInEUA()) co_await engine::NextFrame{};
}

void ConsentController::ShowConsentPopup() { GatherAloud(nullptr); }

void ConsentController::GatherConsent(OnComplete onComplete) {
  Service().Update(MakeRequest(),
                   OnComplete::Unowned([done = ThenUpdateError(std::move(onComplete))](const Error& error) {
                     // An error in the update skips the form and ends the flow. Otherwise the form
                     // step gets the same callback, so the outcome arrives by one way or the
                     // other.
                     error ? done(error) : Service().ShowFormIfRequired(done);
                   }));
}

void ConsentController::OpenPrivacyOptions() {
  ShowPrivacyOptionsForm([](const Error& error) {
    if (error) return engine::LogError("Failed to show consent privacy form with error: {}", *error);
    engine::Log("Privacy form opened successfully.");
  });
}

void ConsentController::ShowPrivacyOptionsForm(OnComplete onComplete) {
  engine::Log("Showing privacy options form.");
  Service().ShowPrivacyOptionsForm(
      OnComplete::Unowned([done = ThenUpdateError(std::move(onComplete))](const Error& error) {
        if (error) engine::LogError("Error showing privacy options form with error: {}", *error);
        done(error);
      }));
}

void ConsentController::ResetConsentInformation() {
  // Outside debug mode this does nothing.
  if (*DEBUG) Service().Reset();
}

// Looks at the consent status and at no location: any status but Obtained gives false, Required
// included.
bool ConsentController::IsUserInEUA() { return Service().Status() == ConsentStatus::Obtained; }

void ConsentController::UpdateError(const Error& message) {
  // An empty message counts as no error.
  if (message && !message->empty()) engine::LogError("ConsentController Error: {}", *message);
}
