#include <gmock/gmock.h>

#include "engine/preferences/preferences.h"
#include "engine/render/sprites/sprite.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "foundation/clock/n_time_manager.h"
#include "monetization/catalogue/cross_promotion_state.h"
#include "monetization/catalogue/glim_cross_actions.h"
#include "monetization/catalogue/glim_cross_interstatial.h"
#include "monetization/catalogue/glim_cross_promo.h"
#include "monetization/catalogue/installed_apps.h"
#include "monetization/codes/glim_net_input_field.h"
#include "monetization/codes/net_state.h"
#include "support/analytics.h"
#include "support/stand_in.h"

namespace {

using namespace engine;
using namespace testing;
using engine::Ref;

constexpr const char* kSelf = "Puddlewhisk";

class Catalogue : public Test {
 protected:
  // Half a second of game time lets the scene's own request be answered, so each test starts with
  // a filled catalogue.
  Catalogue() { game.RunSeconds(0.5); }

  // Declared before the sandbox, whose settings are built from it; destruction in reverse order
  // lets the servers outlive the game.
  test::StandIn servers;
  test::Sandbox game{{.scene = "Catalogue", .settings = servers.Settings()}};
  Ref<GlimCrossInterstatial> interstitial = FindComponent<GlimCrossInterstatial>();
};

TEST_F(Catalogue, FillsItsViewsAndReportsTaps) {
  test::StartAnalytics(game);
  EXPECT_THAT(game.Look().texts, IsSupersetOf({"Honeyhop Meadow", "Teapot Tales", "Fishbun Harbour"}));
  EXPECT_EQ(FindObject("Row2")->GetComponentsInChildren<Image>()[3]->sprite->Width(), 512);
  game.TapButton("Banner1");
  CrossPromotionState::OnCacheFound();
  game.TapButton("Install");
  EXPECT_THAT(game.GetHost().OpenedUrls(), ElementsAre(servers.Url() + "/store/honeyhop"));

  interstitial->StartRoutine(interstitial->TryShowPromo());
  game.TapButton("Get");
  EXPECT_EQ(game.GetHost().OpenedUrls().back(), game.Pref("WebLink"));
  EXPECT_THAT(
      test::ServiceFileLines("engine-analytics.jsonl"),
      IsSupersetOf<Matcher<std::string>>({ContainsRegex("Banner Promo Click.*Honeyhop"),
                                          HasSubstr("Cross Promo Show"), HasSubstr("Cross Promo Click")}));
}

TEST_F(Catalogue, LastsADayOfTheGameClockAndSurvivesABadReply) {
  // A reply cut off in mid-JSON, an empty list and an empty time must each leave the cache as it
  // was.
  CrossPromotionState::SuccesfullCall(R"({"games": [{"name": "cut)");
  CrossPromotionState::SetGames({});
  CrossPromotionState::SetLastUpdated({});
  EXPECT_EQ(game.Pref("GLIM_CROSS_PROMOTION_LAST_UPDATED"), "2026-12-20 10:00");
  // 86340 s is 23 h 59 min, so the catalogue still counts as fresh and the loader sends no second
  // request.
  game.Do("clock +86340");
  EXPECT_THAT(CrossPromotionState::games(), Optional(SizeIs(3)));
  game.Spawn(R"({"template": "catalogue/loader"})");
  EXPECT_EQ(servers.Count("POST /api/game/"), 1);

  // Two more minutes make 24 h 1 min, and games() turns empty.
  Glimmerbark::TimeManager::NTimeManager::OverwriteCurrentTime(TimeSpan::FromMinutes(2));
  EXPECT_FALSE(CrossPromotionState::games());
  game.Spawn(R"({"GlimCrossActions": {"downloadOnEnable": false}})");
  EXPECT_EQ(servers.Count("POST /api/game/"), 1);
  game.Spawn(R"({"template": "catalogue/loader"})");
  EXPECT_EQ(servers.Count("POST /api/game/"), 2);
}

// A new world on another data folder has no catalogue until its own call brings one.
TEST(CatalogueCache, ANewWorldReadsItsOwnPreferences) {
  {
    // The inner scope ends this sandbox before the next one starts, so that static state left over
    // from it would show up below.
    test::Sandbox last;
    CrossPromotionState::SuccesfullCall(R"({"games": [{"name": "Teapot Tales"}]})");
    ASSERT_THAT(CrossPromotionState::games(), Optional(SizeIs(1)));
  }
  test::Sandbox next;
  EXPECT_EQ(CrossPromotionState::lastUpdated(), std::nullopt);
  EXPECT_EQ(CrossPromotionState::games(), std::nullopt);
}

TEST_F(Catalogue, BannersShowOtherGamesForAsLongAsThereAreAny) {
  const auto panel = FindComponent<GlimCrossPromo>();
  const auto namesFor = [&](std::initializer_list<const char*> names) {
    std::vector<GlimGame> games;
    for (const char* name : names) games.push_back({.name = name});
    panel->gameNames = {};
    panel->HandleGames(games);
    return panel->gameNames;
  };
  // The running game never takes a slot. With fewer than three others, those keep their given
  // order and empty names fill the rest.
  EXPECT_THAT(namesFor({kSelf, "A", "B", "C"}), UnorderedElementsAre("A", "B", "C"));
  EXPECT_THAT(namesFor({"A", kSelf, "B"}), ElementsAre("A", "B", ""));
  EXPECT_THAT(namesFor({kSelf, "A"}), ElementsAre("A", "", ""));
  EXPECT_THAT(namesFor({kSelf}), Each(""));
}

TEST_F(Catalogue, InterstitialPrefersFeaturedGamesAndFallsBackOnItsStoredPicture) {
  const auto pickAmong = [&](std::map<std::string, int> levels) {
    std::vector<GlimGame> games;
    for (const auto& [name, level] : levels) games.push_back({.cross_promotion = level, .name = name});
    interstitial->OnGamesAreReady(games);
    return interstitial->game()->name;
  };
  interstitial->image()->sprite = nullptr;
  // B wins with 2 because the 3 belongs to the running game, which is skipped. Next, B drops to 0
  // and A's 1 suffices.
  EXPECT_EQ(pickAmong({{"A", 1}, {"B", 2}, {kSelf, 3}}), "B");
  EXPECT_EQ(pickAmong({{"A", 1}, {"B", 0}, {kSelf, 2}}), "A");
  // No game is above 0 here, so the interstitial stays with A, its last pick, and its stored
  // picture.
  EXPECT_EQ(pickAmong({{"C", 0}}), "A");

  game.RunFrames(2);
  EXPECT_TRUE(interstitial->usingMemory && interstitial->hasBeenLoaded);
  EXPECT_EQ(interstitial->image()->sprite->Size(), Vec2(768, 1024));
  // Once the stored picture is loaded, a later list of games must not start another download.
  const long downloads = servers.Count("GET /media/");
  interstitial->OnGamesAreReady(CrossPromotionState::games());
  EXPECT_EQ(servers.Count("GET /media/"), downloads);
}

TEST_F(Catalogue, OlderPromoFieldAnswersInPlace) {
  test::StartAnalytics(game);
  const auto input = FindComponent<InputField>();
  const std::pair<const char*, const char*> cases[] = {
      {"Whiskers", "Purr-fect!"},         {"honeypot", "Wrong game!"}, {"playzorbvd", "u.u"},
      {"PlayZorbVd", "Cheater cheater!"}, {"ñANDÚ", "ñANDÚ"},          {"", ""}};
  for (const auto& [typed, shown] : cases) {
    input->SetText(typed);
    game.TapButton("Redeem");
    game.RunFrames(2);
    EXPECT_EQ(input->Text(), shown);
  }
  // Six taps make three requests and two events; letter case decides between the u.u and cheater
  // replies.
  EXPECT_EQ(servers.Count("POST /api/claim-reward"), 3);
  EXPECT_THAT(test::EventNames(game), ElementsAre("Cheater", "Secret:_ñANDÚ"));
}

TEST(MakersApps, AreFoundByNameAndPromoCodesGoToTheWebServersOtherPort) {
  test::Sandbox game(
      {.settings = R"({"app.name": "teapot Tales", "servers.web": "https://web.example:8443/x"})"});
  EXPECT_EQ(InstalledApps::GetCurrentAppData(), InstalledApps::GetAppData(InstalledAppEnum::TeapotTales));
  EXPECT_EQ(InstalledApps::GetAppBundle(InstalledAppEnum(30)), "MittensMarket");
  EXPECT_EQ(InstalledApps::GetAppBundle(InstalledAppEnum(1)), "");
  // Scheme and host come from servers.web, while its port 8443 and path /x are replaced.
  EXPECT_EQ(NetState::PromoURL(), "https://web.example:3979/api/claim-reward");
}

}  // namespace
