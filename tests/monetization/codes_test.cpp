/*
 * Drives the redeem field against a loopback server. A typed code goes to /api/claimV2/ first;
 * when that brings no bundles it is asked again as a cheat under /api/v2/cheats/game/redeem/,
 * while local codes make no request. Tests script the answers with Grant or server.Answer, submit
 * through Redeem, then check the field's text, the preferences and the requests. Accepted claim
 * codes are remembered in CodesUsed.
 */
#include <gmock/gmock.h>

#include "backend/routes.h"
#include "engine/preferences/preferences.h"
#include "monetization/codes/password_controller.h"
#include "support/analytics.h"
#include "support/loopback_server.h"

namespace {

using namespace engine;
using namespace testing;
using engine::Ref;

class RedeemCodes : public Test {
 protected:
  RedeemCodes() {
    game.Spawn(
        R"({"HttpRequestCore": {}, "Glim": {"cheatsManager": "#Cheats"}, "children": [{"template": "managers/cheats"}]})");
    test::StartAnalytics(game);
  }

  /// Gives what the field shows once every answer has come.
  std::string Redeem(const std::string& typed) {
    field->SetInputText(typed);
    field->SendReward();
    // Long enough for the field to take clicks again, so one Redeem can directly follow another.
    game.RunSeconds(2.1);
    return field->inputText();
  }

  void Grant(std::string_view bundles, std::string_view gameName = "Puddlewhisk") {
    server.Answer("/api/claimV2/", {200, fmt::format(R"({{"game": "{}", "reply": "Enjoy", "bundles": {}}})",
                                                     gameName, bundles)});
  }

  test::LoopbackServer server;
  test::Sandbox game{{.settings = backend::SettingsFor(server.Url())}};
  Ref<PasswordController> field = game.Spawn<PasswordController>(R"({"template": "codes/redeem_field"})");
};

TEST_F(RedeemCodes, EachWholeCodeCountsOnce) {
  Grant("[]");
  EXPECT_EQ(Redeem("ÑGift"), "Enjoy");
  EXPECT_EQ(server.Requests().back().fields.at("reward"), "%C3%B1gift");
  // The code was stored in lower case and just the first word of the input counts as the code, so
  // both of these are repeats.
  EXPECT_EQ(Redeem("ñgift"), "u.u");
  EXPECT_EQ(Redeem("ñgift with, parameters"), "u.u");
  // gift is the tail of the stored ñgift, so a plain text search through CodesUsed would wrongly
  // refuse it.
  EXPECT_EQ(Redeem("gift"), "Enjoy");

  field->SetInputText("sent");
  field->SendReward();
  // The answer must be booked for the code that was sent, not for what the field holds when it
  // arrives.
  field->SetInputText("typed meanwhile");
  game.RunSeconds(1);
  Grant("[]", "Another game");
  EXPECT_EQ(Redeem("foreign"), "u.u");
  EXPECT_EQ(game.Pref("CodesUsed"), "ñgift,gift,sent,");
}

TEST_F(RedeemCodes, AnAgeIsClamped) {
  for (const auto& [given, stored] : {std::pair{0, 1}, {30, 30}, {80, 65}}) {
    // The hats entry has no quantity and must not keep the AgeGate after it from applying. 0 is
    // raised to 1 and 80 lowered to 65.
    Grant(fmt::format(R"([{{"reward_type": "hats"}}, {{"reward_type": "AgeGate", "quantity": {}}}])", given));
    Redeem(fmt::format("age{}", given));
    EXPECT_EQ(Preferences::GetInt("PlayerAge"), stored);
  }
}

TEST_F(RedeemCodes, WithoutBundlesItIsAskedAsACheat) {
  Grant("null");
  server.Answer("/api/v2/cheats/game/redeem/ñgo", {200, R"({"success": 1, "bundle": {"json": "{}"}})"});
  // The code is lowered to ñgo. The parameters keep their case, lose the spaces around the comma
  // and are encoded, so & and = cannot split the query.
  EXPECT_EQ(Redeem("ÑGo  a&b=c , D"), "ÑGo  a&b=c , D");
  EXPECT_THAT(
      server.Requests().back().target,
      MatchesRegex(
          R"(/api/v2/cheats/game/redeem/%C3%B1go\?bundleName=org.puddlewhisk.game&version=[0-9.]+&lrc=0&params=a%26b%3Dc%2CD)"));

  Preferences::SetInt("dUIToServer", 1);
  Redeem("ñgo");
  EXPECT_THAT(server.Requests().back().target, MatchesRegex(R"(.*\?dui=.+&lrc=1)"));

  // Either code must stay one path segment; a raw slash or .. would lead the request to another
  // route.
  for (const std::string code : {"../devices?x=#", ".."}) {
    EXPECT_EQ(Redeem(code), "WRONG CODE!");
    EXPECT_THAT(server.Requests().back().target,
                MatchesRegex(R"(/api/v2/cheats/game/redeem/[^/?]+\?dui=.*)"));
  }
  server.Answer("/api/v2/cheats/game/redeem/no", {200, R"({"success": 2})"});
  EXPECT_EQ(Redeem("no"), "WRONG CODE!");
}

TEST_F(RedeemCodes, ABlankReplyIsLoggedCut) {
  const std::string blank(5000, ' ');
  server.Answer("/api/claimV2/", {200, blank});
  server.Answer("/api/v2/cheats/game/redeem/blank", {200, blank});
  EXPECT_EQ(Redeem("blank"), "WRONG CODE!");
  // One shortened entry for each of the two answers: 300 characters, then the full size.
  EXPECT_THAT(game.log.TakeInfos(), AllOf(Contains(std::string(300, ' ') + "… (5000 bytes in all)").Times(2),
                                          Each(SizeIs(Lt(1000)))));
}

TEST_F(RedeemCodes, ClicksWaitForOneAnotherAndForTheAnswer) {
  server.Answer("/api/claimV2/", {200, "not JSON, so the field is never told"});
  field->SetInputText("code");
  // The clicks fall at 0, 0.3, 0.9, 1.9, 2.2 and 2.5 s; just the first and the last send a
  // request.
  for (const auto& [pause, requests] :
       {std::pair{0.0, 1}, {0.3, 1}, {0.6, 1}, {1.0, 1}, {0.3, 1}, {0.3, 2}}) {
    game.RunSeconds(pause);
    field->SendReward();
    EXPECT_EQ(server.Requests().size(), requests);
  }
  EXPECT_THAT(game.log.TakeErrors(), SizeIs(1));

  // Neither a window that closes meanwhile nor a new scene's clock locks the field.
  field->GetObject().SetActive(false);
  field->GetObject().SetActive(true);
  *PasswordController::waitToClick = 5000;
  field->SendReward();
  EXPECT_EQ(server.Requests().size(), 3);
}

TEST_F(RedeemCodes, LocalCodesReachNoServer) {
  std::vector<bool> toggles;
  // The QA tools' overlay listens too, but there is none here: its listeners stand aside for this test alone.
  const auto others = std::exchange(PasswordController::OnToggleTouchOverlay, {});
  PasswordController::OnToggleTouchOverlay.Add(field, [&](bool lines) { toggles.push_back(lines); });
  EXPECT_EQ(Redeem("ñPeekMarkings now"), "ñPeekMarkings now");
  Redeem("ñPeekSlantMarkings");
  EXPECT_THAT(toggles, ElementsAre(false, true));
  const auto events = game.Events();
  ASSERT_THAT(events, Not(IsEmpty())) << "no event for a local code";
  EXPECT_THAT(events.front().params, Contains(Pair("Code", "ñPeekMarkings")));
  // Checked before the next Redeem, because the lower-case spelling is not taken as a local code.
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_EQ(Redeem("ñpeekmarkings"), "WRONG CODE!");
  PasswordController::OnToggleTouchOverlay = others;
}

TEST(PasswordController, KnowsAnEmailAddress) {
  for (const char* good : {"a@bc.de", "A.b+c_{}@Mail-1.example.ORG", R"("a b\"@"@bc.de)"}) {
    EXPECT_TRUE(PasswordController::IsValidEmail(good)) << good;
  }
  // Covers misplaced dots, an unquoted space, a one-letter domain label, a leading hyphen, and an
  // ending that is too short, has a digit or is absent.
  for (const char* bad : {"", ".a@bc.de", "a..b@bc.de", "a.@bc.de", "a b@bc.de", "a@b.de", "a@-b.de",
                          "a@bc.d", "a@bc.d1", "a@bc"}) {
    EXPECT_FALSE(PasswordController::IsValidEmail(bad)) << bad;
  }
}

}  // namespace
