/*
 * Drives the age gates, the consent asking and the privacy settings inside a sandboxed game,
 * mostly by tapping named buttons, and checks what ends up in preferences, logs and the consent
 * service. The settings JSON passed to PrivacyGame fixes country, device and policy link before a
 * test spawns its objects. Consent runs as a routine on a spawned host, so whether the player is
 * still being asked is read from whether that routine is running. Preferences are the state shared
 * between steps: tests write them to describe a player and read them back as the stored answer.
 */
#include <gmock/gmock.h>

#include "engine/preferences/preferences.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "online/privacy/age_gate.h"
#include "online/privacy/age_gate_numpad.h"
#include "online/privacy/consent_controller.h"
#include "online/privacy/gdpr_pop_up.h"
#include "online/privacy/set_privacy_preferences.h"
#include "services/analytics/engine_analytics.h"
#include "services/consent/local/local_consent.h"
#include "support/analytics.h"

namespace {

using namespace testing;
using engine::Preferences;
using services::ConsentStatus;

constexpr const char* kInSpain = R"({"device.country": "ES"})";
constexpr const char* kSettingsButtons =
    R"({"template": "parts/canvas", "children": [{"template": "privacy/settings_buttons"}]})";

// The event system is spawned in the constructor, so it is in place before a test spawns its first
// button.
struct PrivacyGame : test::Sandbox {
  explicit PrivacyGame(std::string settings = "{}") : Sandbox({.settings = std::move(settings)}) {
    Spawn(R"({"template": "parts/event_system"})");
  }

  // Runs five frames before returning, so a routine with nothing to ask has already ended and one
  // that still runs is waiting for an answer. Callers read IsRunning on the handle straight away
  // and depend on this.
  engine::RoutineHandle GatherConsent() {
    const auto host = Spawn<SetPrivacyPreferences>(R"({"SetPrivacyPreferences": {}})");
    const auto routine = host->StartRoutine(ConsentController::ShowConsentPopupCO());
    RunFrames(5);
    return routine;
  }

  // Frames run first so that objects spawned just before the call are part of the view. An empty
  // result means that no button is on offer.
  std::vector<std::string> ButtonNames() {
    RunFrames();
    std::vector<std::string> names;
    for (const auto& button : Look().buttons) names.push_back(button.name);
    return names;
  }

  // Bases are initialised before members, so this lookup runs once the sandbox has been built.
  services::LocalConsent& consent = services::Get<services::LocalConsent>();
};

TEST(Privacy, TheNoticeLinksToThePolicyAndIsAccepted) {
  PrivacyGame game(R"({"privacy.policyUrl": "https://cats.example/privacy"})");
  const auto notice = game.Spawn<GDPRPopUp>(R"({"template": "privacy/gdpr_notice"})");
  notice->SetGDPRStatus(true);
  EXPECT_FALSE(notice->GDPRChildLandscape->ActiveSelf());
  game.TapButton("Policy");
  EXPECT_THAT(game.GetHost().OpenedUrls(), ElementsAre("https://cats.example/privacy"));
  // Following the link is not an answer: the notice must stay on until Accept is tapped.
  EXPECT_TRUE(notice->IsGDPROn());
  game.TapButton("Accept");
  EXPECT_FALSE(notice->IsGDPROn());
  EXPECT_EQ(game.Pref("HasShownGDPR"), "1");
}

TEST(Privacy, TheKeypadKeepsTheLastTwoDigits) {
  PrivacyGame game;
  const auto keypad = game.Spawn<AgeGateNumpad>(R"({"template": "privacy/age_keypad", "active": true})");
  // Traced through the keypad: 0 and Back do nothing while no age is entered, so the placeholder
  // stays. 1 and 2 give 12, then 3 pushes out the oldest digit and leaves 23. Back drops the last
  // digit, 23 to 2, and once more returns to the placeholder.
  const std::pair<const char*, std::string> steps[] = {{"0", "- -"},    {"Back", "- -"}, {"1", "1"},
                                                       {"2", "12"},     {"3", "23"},     {"Back", "2"},
                                                       {"Back", "- -"}, {"1", "1"},      {"5", "15"}};
  for (const auto& [key, shown] : steps) {
    game.TapButton(key);
    EXPECT_EQ(keypad->ageText->text, shown) << key;
    // OK can be pressed exactly while an age is shown, so the placeholder can't be confirmed.
    EXPECT_EQ(keypad->okButton->interactable, shown != "- -") << key;
  }
  game.TapButton("OK");
  EXPECT_EQ(game.Pref("PlayerAge"), "15");
  EXPECT_FALSE(keypad->GetObject().ActiveSelf());
}

TEST(Privacy, TheKeyboardPressesTheKeypadsKeys) {
  PrivacyGame game;
  const auto keypad = game.Spawn<AgeGateNumpad>(R"({"template": "privacy/age_keypad", "active": true})");
  // Backspace and Return are sent as keys, while other input is typed as text and may hold several
  // characters in one go.
  const auto press = [&](std::string_view key) {
    if (key == "Backspace") return game.Key(engine::Key::Backspace);
    if (key == "Return") return game.Key(engine::Key::Return);
    game.Type(key);
  };
  // Return without an age must not close the keypad, and letters are dropped. Typing 2x3 after the
  // 1 gives 12, skips the x, then gives 23, so a stray character doesn't discard the digits around
  // it.
  const std::pair<const char*, std::string> steps[] = {{"Return", "- -"}, {"a", "- -"},       {"1", "1"},
                                                       {"2x3", "23"},     {"Backspace", "2"}, {"5", "25"}};
  for (const auto& [key, shown] : steps) {
    press(key);
    EXPECT_EQ(keypad->ageText->text, shown) << key;
  }
  // A typed digit also presses its button on the screen: 5 was typed last and is drawn shrunk,
  // while 4 was not typed and keeps its full height.
  EXPECT_LT(keypad->numPadButtons[5]->PressedScale().y, 1);
  EXPECT_EQ(keypad->numPadButtons[4]->PressedScale().y, 1);
  press("Return");
  EXPECT_EQ(game.Pref("PlayerAge"), "25");
  EXPECT_FALSE(keypad->GetObject().ActiveSelf());
}

TEST(Privacy, TheSliderClampsTheAgeAndReportsOnlyAnAdults) {
  PrivacyGame game;
  test::StartAnalytics(game);
  const auto gate = game.Spawn<AgeGate>(R"({"template": "parts/canvas",
    "AgeGate": {"ageTxt": "#Age", "ageSlider": "#Slider", "okButton": "#OK"}, "children": [
      {"name": "Age", "template": "parts/label"}, {"name": "OK"}, {"name": "Slider", "template": "parts/slider",
       "Slider": {"maxValue": 70, "onValueChanged": "AgeGate.SetAgeText"}}]})");
  // Label and stored age differ at the ends: 70 is shown as it is but stored as 65, and 0 shows
  // the placeholder yet is stored as 1. The first row names the tuple type, which lets the others
  // be plain braces.
  for (const auto& [value, shown, stored] :
       {std::tuple{70.F, "70", 65}, {65.F, "65+", 65}, {15.F, "15", 15}, {0.F, "- -", 1}}) {
    gate->ageSlider->SetValue(value);
    gate->SetAge();
    EXPECT_EQ(gate->ageTxt->text, shown);
    EXPECT_EQ(gate->okButton->ActiveSelf(), value > 0);
    EXPECT_EQ(Preferences::GetInt("PlayerAge"), stored);
    // The comparison turns true into 1 and false into 0, so the expected counts are 1, 1, 0, 0.
    // Reading the events therefore has to empty them, or the first two reports would still be
    // counted at 15.
    EXPECT_EQ(game.Events().size(), stored > 15) << value;
  }
}

TEST(Privacy, AEuropeanIsAskedOnceAndMayChangeTheAnswer) {
  PrivacyGame game(kInSpain);
  const auto gathering = game.GatherConsent();
  // Two seconds without a tap must not end the asking, which waits for the player.
  game.RunSeconds(2);
  EXPECT_TRUE(gathering.IsRunning());
  game.TapButton("Refuse");
  // The routine may need some frames to end after the tap, so it is polled for up to 120 frames
  // instead of being checked at once.
  for (int frame = 0; frame < 120 && gathering.IsRunning(); ++frame) game.RunFrames(1);
  EXPECT_FALSE(gathering.IsRunning()) << "the answer did not end the asking";
  EXPECT_FALSE(game.consent.AllowsPersonalisedAds());
  // The refusal is remembered, so a second gathering ends within its five frames and shows no
  // form.
  EXPECT_FALSE(game.GatherConsent().IsRunning());

  game.Spawn(kSettingsButtons);
  // Beneath the form that just closed, the button takes presses once the closing's hold is over.
  game.WaitUntil([](const drive::View& view) { return !view.buttons.empty(); }, 1);
  EXPECT_THAT(game.ButtonNames(), ElementsAre("PrivacyOptions"));
  // From here scaled time stands still, so opening the form and answering it can't depend on it.
  engine::Time::SetTimeScale(0);
  game.TapButton("PrivacyOptions");
  game.TapButton("Allow");
  EXPECT_TRUE(game.consent.AllowsPersonalisedAds());
}

TEST(Privacy, TheAnswerIsLeftForTheAdNetworksUntilItIsReset) {
  PrivacyGame game;
  // The two answers differ in the part between the tildes: Refuse leaves it empty, Allow puts an
  // entry there.
  for (const auto& [button, text] : {std::pair{"Refuse", "2~~dv."}, {"Allow", "2~2878~dv."}}) {
    game.consent.ShowPrivacyOptionsForm({});
    game.RunFrames(2);
    game.TapButton(button);
    game.RunFrames(2);
    EXPECT_EQ(game.Pref("IABTCF_AddtlConsent"), std::string(text)) << button;
  }
  game.consent.Reset();
  // Reset removes the key altogether, so the lookup gives nullopt and not an empty text.
  EXPECT_EQ(game.Pref("IABTCF_AddtlConsent"), std::nullopt);

  // An answer kept before the text was: the next start writes the text from it.
  Preferences::SetInt("LocalConsent.PersonalisedAds", 0);
  // The stored 0 is a refusal, so the text must be the same one that tapping Refuse gave above.
  game.consent.Update({}, {});
  EXPECT_EQ(game.Pref("IABTCF_AddtlConsent"), "2~~dv.");
}

TEST(Privacy, AConsentErrorDoesNotHoldUpTheStart) {
  PrivacyGame game(kInSpain);
  // The update fails in the first round and the form in the second. Both must log the same two
  // lines and let the routine end without a tap.
  for (auto* error : {&game.consent.updateError, &game.consent.formError}) {
    *error = "broken";
    EXPECT_FALSE(game.GatherConsent().IsRunning());
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Failed to gather consent with error: broken",
                                                   "ConsentController Error: broken"));
    // Cleared before the next round, so that the two failures are tested one at a time.
    error->reset();
  }
  // A failure is not taken for an answer: consent is still required afterwards.
  EXPECT_EQ(game.consent.Status(), ConsentStatus::Required);
}

TEST(Privacy, ElsewhereOnlyATestDeviceInDebugModeIsAsked) {
  // The device is listed as a test device, second in the list and after a space, so the entries
  // have to be split and trimmed for it to match.
  PrivacyGame game(R"({"device.identifier": "mine", "privacy.testDevices": "other, mine"})");
  EXPECT_FALSE(game.GatherConsent().IsRunning());
  // Drops the outcome of the first gathering. With debug mode still off, being a listed device is
  // not enough to be asked.
  ConsentController::ResetConsentInformation();
  EXPECT_EQ(game.consent.Status(), ConsentStatus::NotRequired);
  ConsentController::SetDebugMode(true);
  // The switch is announced through the error log although nothing failed, so it has to be taken
  // from there.
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("DEBUG MODE IS SET TO True"));
  EXPECT_TRUE(game.GatherConsent().IsRunning());
}

TEST(Privacy, DoNotSellIsOfferedToAdultsWhoMayLiveInCalifornia) {
  PrivacyGame game;
  // An unknown currency, nan, counts like USD as possibly Californian, and EUR does not unless the
  // QA flag is set. Age outranks both: at 12 neither USD nor the flag brings the button back.
  for (const auto& [age, currency, isQa, offered] : {std::tuple{30, "nan", 0, true},
                                                     {30, "USD", 0, true},
                                                     {30, "EUR", 0, false},
                                                     {30, "EUR", 1, true},
                                                     {12, "USD", 1, false}}) {
    Preferences::SetInt("PlayerAge", age);
    Preferences::SetString("CountryCurrencyCode", currency);
    Preferences::SetInt("IsQAPlaying", isQa);
    const auto buttons = game.Spawn(kSettingsButtons);
    // The expected vector holds one name when offered is true and none when it is false, so this
    // also fails if another button turns up.
    EXPECT_EQ(game.ButtonNames(), std::vector<std::string>(offered, "DoNotSell")) << age << currency << isQa;
    // Removed at once, or this row's button would still be listed in the next row.
    engine::DestroyImmediate(buttons);
  }
}

TEST(Privacy, OptingOutStopsTrackingAndClosesTheGame) {
  PrivacyGame game;
  game.Spawn(kSettingsButtons);
  for (const char* button : {"DoNotSell", "Return to Settings"}) game.TapButton(button);
  EXPECT_EQ(game.Pref("CCPAOut"), "0");
  for (const char* button : {"DoNotSell", "Opt Out"}) game.TapButton(button);
  EXPECT_EQ(game.Pref("CCPAOut"), "1");
  EXPECT_FALSE(services::Get<services::EngineAnalytics>().switches.enabled);
  // Opting out stores the choice and switches analytics off, but the game closes only after Ok is
  // clicked.
  EXPECT_FALSE(game.GetHost().IsClosing());
  engine::FindObject("Ok")->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(game.GetHost().IsClosing());
}

TEST(Privacy, EachHandlerSetsItsOwnOptOut) {
  PrivacyGame game;
  const auto handlers = game.Spawn<SetPrivacyPreferences>(R"({"SetPrivacyPreferences": {}})");
  handlers->DisableCCPATracking();
  EXPECT_TRUE(CCPA::isCCPA() && !CCPA::isGDPR());
  // The two flags are driven in opposite directions, so a handler that wrote the other one's flag
  // would be noticed. A flag that is true means opted out: Disable sets it and Enable clears it.
  handlers->DisableGDPRTracking();
  handlers->EnableCCPATracking();
  EXPECT_TRUE(!CCPA::isCCPA() && CCPA::isGDPR());
}

}  // namespace
