/*
 * Checks the email and nonce helpers, then walks the account screen through registering, signing
 * in and failing. After a tap has started a request, the tests play the backend themselves: they
 * invoke FirebaseManager's events or hand its error handler a faulted task, then look at what the
 * screen offers and shows. The player's message is read from a static of the error handler.
 */
#include <gmock/gmock.h>

#include "engine/preferences/preferences.h"
#include "engine/ui/controls/input_field.h"
#include "online/firebase/firebase_manager.h"
#include "online/sign_in/login_view.h"
#include "support/analytics.h"
#include "support/regular.h"

namespace {

using test::Offers;
using test::Shows;
using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

// Sets the text directly instead of typing it. The path is relative to Rows.
void Fill(const std::string& path, const std::string& text) {
  engine::FindObject("Rows/" + path)->GetComponent<engine::InputField>()->SetText(text);
}

TEST(CloudUtils, TakesOnlyABareAddress) {
  // A quoted name may contain a space, a bracketed address may take the host's place, letters
  // beyond ASCII are accepted, and a host needs no dot.
  for (const char* valid : {"cat@shop.example", "a.b+c@host", "\"a b\"@host", "ñu@[10.0.0.1]"}) {
    EXPECT_TRUE(CloudUtils::IsValidEmail(valid)) << valid;
  }
  // The whole text has to be the address. A display name around it, or a space or newline after
  // it, is refused even though a valid address is inside.
  for (const char* invalid :
       {"", "cat", "@host", "cat@", "cat@host ", "Cat <cat@host>", "a@b@c", ".a@b", "a@b\n", "\"a@b"}) {
    EXPECT_FALSE(CloudUtils::IsValidEmail(invalid)) << invalid;
  }
}

TEST(CloudUtils, MakesNonces) {
  // The pattern leaves a capital W out of the allowed characters. A length of 2000 makes it very
  // likely that a character outside the set would show up.
  EXPECT_THAT(CloudUtils::GenerateRandomString(2000),
              AllOf(testing::SizeIs(2000), testing::MatchesRegex("[0-9A-VX-Za-z._-]+")));
  EXPECT_NE(CloudUtils::GenerateRandomString(32), CloudUtils::GenerateRandomString(32));
  EXPECT_THROW(CloudUtils::GenerateRandomString(0), std::invalid_argument);
  // The digest is expected in lower-case hex. The text abc is a standard SHA-256 example, so the
  // value can be checked with other tools.
  EXPECT_EQ(CloudUtils::GenerateSHA256NonceFromRawNonce("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(SignIn, RegisteringNamesOneFaultAtATime) {
  test::Sandbox game({.scene = "Account"});
  game.TapButton("AccountButton");
  const std::array<std::string, 3> steps[] = {
      {"Please enter your name.", "Name", "Miso"},
      {"Please enter your email.", "Email", "miso"},
      {"That email doesn't look right.", "Email", "miso@shop.example"},
      {"Please enter a password.", "Password", "fish"}};
  // Create is pressed before the field is filled, so a round sees one fault, mends it and uncovers
  // the next. Email takes two rounds, first empty and then malformed.
  for (const auto& [fault, field, text] : steps) {
    game.TapButton("CreateButton");
    EXPECT_THAT(game.Look(), Shows(fault));
    Fill(field, text);
  }
  game.TapButton("CreateButton");
  // The form is complete and the request is under way, so the button is withdrawn until the
  // outcome is known.
  EXPECT_THAT(game.Look(), Not(Offers("CreateButton")));
  FirebaseManager::Instance()->AuthOnCreateFailure.Invoke();
  EXPECT_THAT(game.Look(), AllOf(Offers("CreateButton"), Shows("We couldn't create your account.")));

  game.TapButton("BackButton");
  // The manager is still there after the view is left, so a listener left behind would be called
  // for a view that is no longer shown.
  EXPECT_FALSE(FirebaseManager::Instance()->AuthOnCreateFailure.HasListeners());
  EXPECT_THAT(game.Look(), AllOf(Offers("GoogleButton"), Not(Offers("AppleButton"))));
}

TEST(SignIn, TheLoginViewFollowsTheNetworkAndTheAccount) {
  test::Sandbox game({.scene = "Account", .settings = R"({"device.platform": "IOS"})"});
  game.TapButton("AccountButton");
  game.Do("network off");
  game.TapButton("BackButton");
  EXPECT_THAT(game.Look(), AllOf(Shows("Check your internet connection."), Not(Offers("AppleButton"))));
  // The network returns while the game is paused, so the view has to catch up after resuming.
  game.Do("pause");
  game.Do("network on");
  game.Do("resume");
  game.RunFrames(2);
  EXPECT_THAT(game.Look(), AllOf(Not(Shows("Check your internet connection.")), Offers("AppleButton")));

  Fill("Email", "miso@shop.example");
  Fill("Password", "fish");
  game.TapButton("LoginButton");
  EXPECT_THAT(game.Look(), Not(Offers("LoginButton")));
  // The first error carries a code and the second has text alone. The code picks the player's
  // message, and neither text reaches it or the log.
  const AuthTask refused{.status = AuthTask::Status::Faulted,
                         .errors = {{"no", AuthError::WrongPassword}, {"other"}}};
  FirebaseManager::Instance()->GetErrorHandler().HandleServerCommunicationErrors(refused, "SignIn", "");
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("WrongPassword", "AuthError.WrongPassword: "));
  EXPECT_EQ(*FirebaseErrorHandler::errorMessage, "That password is wrong.");
  EXPECT_THAT(game.Look(), AllOf(Offers("LoginButton"), Shows("We couldn't sign you in.")));
  FirebaseManager::Instance()->OnMailSent.Invoke();
  EXPECT_THAT(game.Look(), Shows("We've sent you an email."));
}

TEST(SignIn, AnUnknownErrorIsReportedAndKeepsTheMessage) {
  test::Sandbox game;
  test::StartAnalytics(game);
  // This code has no message of its own, so the log shows the bare number and the text passed in
  // is kept for the player.
  FirebaseManager::Instance()->GetErrorHandler().FirebaseErrorMSG(AuthError{19}, "as given");
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("19"));
  EXPECT_EQ(*FirebaseErrorHandler::errorMessage, "as given");
  EXPECT_THAT(test::EventNames(game), testing::Contains("CloudException"));
}

}  // namespace
