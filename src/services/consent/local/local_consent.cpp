/*
 * Works out whether the player has to be asked about personalised ads, asks through a service
 * screen, and stores the answer in the preferences. The status is derived on each call: a stored
 * answer wins, and otherwise the last successful update decides. An update therefore has to finish
 * before the form can count as required.
 */
#include "services/consent/local/local_consent.h"

#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "services/local/service_screen.h"

namespace services {
namespace {

using engine::Preferences;

constexpr std::string_view kAnswerKey = "LocalConsent.PersonalisedAds";
/// Where the platform's form leaves the consent framework's additional-consent text, for the ad networks: a
/// version, the ids of the providers consented to, and those disclosed. The ad mediation is provider 2878.
constexpr std::string_view kAdditionalConsentKey = "IABTCF_AddtlConsent";
constexpr std::string_view kAllConsented = "2~2878~dv.";
constexpr std::string_view kNoneConsented = "2~~dv.";
constexpr std::string_view kAskingCountries =
    "AT BE BG CH CY CZ DE DK EE ES FI FR GB GR HR HU IE IS IT LI LT LU LV MT NL NO PL PT RO SE SI SK";

bool MustAsk(const ConsentRequest& request) {
  if (request.underAgeOfConsent) return false;
  const engine::Device& device = engine::Application::GetDevice();
  // The debug flag counts only on a device listed in `testDevices`; any other device falls through
  // to the test of its country.
  if (request.debugInEea && std::ranges::count(request.testDevices, device.identifier) > 0) return true;
  // The length test keeps an empty or one-letter country from matching inside the space-separated
  // list. "DE" is found, "US" is not.
  return device.country.size() == 2 && engine::Contains(kAskingCountries, device.country);
}

}  // namespace

ConsentStatus LocalConsent::Status() const {
  return Preferences::HasKey(kAnswerKey) ? ConsentStatus::Obtained : unanswered_;
}

bool LocalConsent::AllowsPersonalisedAds() const {
  // The second argument is the default without a stored answer: 1 for `NotRequired`, 0 for
  // `Unknown` and `Required`.
  return Preferences::GetInt(kAnswerKey, Status() == ConsentStatus::NotRequired) != 0;
}

void LocalConsent::Update(const ConsentRequest& request, Done done) {
  // An answer given before the text was kept beside it still speaks to the ad networks.
  if (Preferences::HasKey(kAnswerKey) && !Preferences::HasKey(kAdditionalConsentKey))
    KeepAnswer(Preferences::GetInt(kAnswerKey) != 0);
  // `updateError` is read when the deferred call runs, not when the update is requested. A failed
  // update leaves the earlier finding in place.
  Later({this, [this, request, done] {
           if (!updateError)
             unanswered_ = MustAsk(request) ? ConsentStatus::Required : ConsentStatus::NotRequired;
           done(updateError);
         }});
}

void LocalConsent::ShowFormIfRequired(Done done) {
  // Before the first update the status is `Unknown`, so this ends without a form and without an
  // error.
  if (Status() != ConsentStatus::Required) return Answer(done, std::nullopt);
  ShowPrivacyOptionsForm(done);
}

void LocalConsent::ShowPrivacyOptionsForm(Done done) {
  Later({this, [this, done] { OpenForm(done); }});
}

void LocalConsent::Reset() {
  Preferences::DeleteKey(kAnswerKey);
  Preferences::DeleteKey(kAdditionalConsentKey);
  unanswered_ = ConsentStatus::Unknown;
}

void LocalConsent::OpenForm(Done done) {
  if (formError) return done(formError);
  // `form_` is not cleared after an answer, so this test relies on the reference turning false
  // once the screen is destroyed.
  if (form_) return done("The form is already open.");
  form_ = ServiceScreen::Show("consent_form", {this, [this, done = std::move(done)](bool allowed) {
                                                 // Stored before `done` is told, so that a caller who
                                                 // asks for the status there already gets `Obtained`.
                                                 KeepAnswer(allowed);
                                                 Answer(done, std::nullopt);
                                               }});
}

void LocalConsent::KeepAnswer(bool allowed) {
  Preferences::SetInt(kAnswerKey, allowed);
  Preferences::SetString(kAdditionalConsentKey, allowed ? kAllConsented : kNoneConsented);
}

}  // namespace services
