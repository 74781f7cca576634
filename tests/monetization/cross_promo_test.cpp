/*
 * Takes the cross-promotion manager through its whole cycle against a loopback server: query the
 * configuration, download pictures into the crosspromo folder, prepare an ad, show it and close
 * it. Tests adjust config, call Start, and move the clock to cross the hourly query limit or the
 * spacing between ads. Preferences and the data folder outlast a manager, so StartAgain acts as a
 * restart with a filled cache. The last two tests check the weighted choice and the view scaling
 * without a manager.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "backend/routes.h"
#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "engine/render/images/bitmap.h"
#include "engine/render/sprites/sprite.h"
#include "engine/types/field_json.h"
#include "engine/ui/graphics/image.h"
#include "monetization/crosspromo/cross_promo_item.h"
#include "support/loopback_server.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using namespace testing;
using engine::Ref;
using enum CrossPromoManager::AdDirection;
using App = CrossPromoPromotedApplication;
namespace fs = std::filesystem;

const CrossPromoMedia kPopupPicture{"a.png", "INLINE_RECTANGLE_600x500", true};

class CrossPromo : public Test {
 protected:
  CrossPromo() { server.Answer("/cdn/one/a.png", {200, Bitmap({6, 5}, {255, 0, 0, 255}).EncodePng()}); }

  // Serves config as it stands at this moment, so a test has to change config before calling this.
  // The three frames cover the query, the download and the preparation of the first ad.
  void Start() {
    server.Answer("/graphql", {200, ToJson(CrossPromoData{CrossPromoConfig{config, server.Url("/cdn/")}})});
    manager = game.Spawn<CrossPromoManager>(R"({"template": "managers/cross_promo"})");
    game.RunFrames(3);
  }

  void StartAgain() {
    DestroyImmediate(manager->GetObject());
    Start();
  }

  long Count(std::string_view target) {
    return std::ranges::count(server.Requests(), target, &test::ReceivedRequest::target);
  }
  // FindComponent passes over inactive objects, so a hidden view counts as none.
  bool ViewIsActive() { return bool(FindComponent<CrossPromoItem>()); }

  test::LoopbackServer server;
  // Declared before the game, so the folder still exists while the game is torn down.
  test::TemporaryFolder data;
  test::Sandbox game{{.settings = backend::SettingsFor(server.Url()), .dataFolder = data.Path()}};
  Ref<SceneObject> events = game.Spawn(R"({"template": "parts/event_system"})");
  CrossPromoCurrentApplication config{
      .crossSale = {{.id = "one", .googleId = "com.one", .media = {kPopupPicture}, .weight = 1}}};
  Ref<CrossPromoManager> manager;
};

TEST_F(CrossPromo, AsksOnceAnHourAndDownloadsEachPictureOnce) {
  Start();
  const auto query = server.Requests().front();
  EXPECT_EQ(query.headers.at("Content-Type"), "application/json; charset=UTF-8");
  EXPECT_EQ(query.body,
            R"({"query": "query { application(googleId: \"org.puddlewhisk.game\") { id name googleId )"
            R"(spacingLength crossSale { id name googleId media { filename imageSize enabled } weight )"
            R"(clickUrl impressionUrl} }, cdnUrl } "})");
  // One second short of an hour, the restarted manager shows a popup from its stored configuration
  // without asking. The second added later brings a new query but no new download.
  game.Do("clock +3599");
  StartAgain();
  EXPECT_EQ(Count("/graphql"), 1);
  EXPECT_TRUE(manager->ShowPopup(None));
  game.Do("clock +1");
  StartAgain();
  EXPECT_EQ(Count("/graphql"), 2);
  EXPECT_EQ(Count("/cdn/one/a.png"), 1);
}

TEST_F(CrossPromo, KeepsItsSpacingAndFetchesALostFileAgain) {
  config.spacingLength = 60;
  Start();
  // The configuration has no icon picture. This failure must not start the 60 s spacing, or the
  // popup below would be refused.
  EXPECT_FALSE(manager->ShowIcon(None));
  EXPECT_TRUE(manager->ShowPopup(None));
  game.Do("clock +59");
  EXPECT_FALSE(manager->ShowPopup(None));
  EXPECT_FALSE(ViewIsActive());
  game.Do("clock +1");
  // With the file gone the call fails but leads to a new download, ready two frames later. The
  // failure does not restart the spacing.
  fs::remove(data.Path() / "crosspromo/one/a.png");
  EXPECT_FALSE(manager->ShowPopup(None));
  game.RunFrames(2);
  EXPECT_TRUE(manager->ShowPopup(None));
  EXPECT_EQ(FindComponents<CrossPromoItem>(Inactive::Include).size(), 2);
}

TEST_F(CrossPromo, APictureIsReadyBeforeItsViewShows) {
  Start();
  // Decoded while the next ad was prepared, the picture takes no time from the frame that shows it.
  std::ofstream(data.Path() / "crosspromo/one/a.png") << "no longer a picture";
  EXPECT_TRUE(manager->ShowPopup(None));
  EXPECT_TRUE(ViewIsActive());
  EXPECT_EQ(FindComponent<CrossPromoItem>()->promoImage->sprite->Size(), Vec2(6, 5));
}

TEST_F(CrossPromo, APictureThatCannotBeReadIsNotShownNorCounted) {
  config.spacingLength = 60;
  // This text is saved and fails to decode, so the prepared ad has no picture, and even a mended
  // file comes too late for the first call.
  server.Answer("/cdn/one/a.png", {200, "no picture"});
  Start();
  // Mended after it was read; the next preparation reads it again.
  std::ofstream(data.Path() / "crosspromo/one/a.png") << Bitmap({6, 5}, {0, 0, 255, 255}).EncodePng();
  EXPECT_FALSE(manager->ShowPopup(None));
  EXPECT_FALSE(ViewIsActive());
  // No impression is stamped, so the popup may show two frames later despite the 60 s spacing.
  EXPECT_EQ(game.Pref("CrossPromoManager.lastImpressionTimeStamp"), std::nullopt);
  game.RunFrames(2);
  EXPECT_TRUE(manager->ShowPopup(None));
}

TEST_F(CrossPromo, OnlyACloseWithoutAnimationIsAnnounced) {
  int closes = 0;
  CrossPromoItem::OnCloseCrossPromo.Add(events, [&] { ++closes; });
  config.crossSale[0].impressionUrl = server.Url("/seen");
  server.Answer("/seen", {200, "thanks"});
  Start();
  manager->ShowPopup(Pop);
  game.TapButton("Get");
  EXPECT_THAT(game.GetHost().OpenedUrls(),
              ElementsAre("https://play.google.com/store/apps/details?id=com.one"));
  game.TapButton("CloseButton");
  // The closing animation still runs at 0.15 s and is over by 0.35 s, without raising
  // OnCloseCrossPromo. The close after ShowPopup(None) does raise it.
  game.RunSeconds(0.15);
  EXPECT_TRUE(ViewIsActive());
  game.RunSeconds(0.2);
  EXPECT_FALSE(ViewIsActive());
  EXPECT_EQ(closes, 0);

  manager->ShowPopup(None);
  game.TapButton("CloseButton");
  EXPECT_FALSE(ViewIsActive());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Count("/seen"), 2);
}

TEST_F(CrossPromo, FailsWithoutAConfigurationAndSavesNoErrorPage) {
  // Start would serve a configuration, and this first query has to fail.
  manager = game.Spawn<CrossPromoManager>(R"({"template": "managers/cross_promo"})");
  game.RunFrames(2);
  EXPECT_FALSE(manager->ShowFullscreen(nullptr));
  EXPECT_THAT(game.log.TakeErrors(),
              ElementsAre(StartsWith("[CrossPromo] API Error: "), StartsWith("[CrossPromo] Exception: ")));
  EXPECT_EQ(game.Pref("CrossPromoManager.configData"), std::nullopt);

  server.Answer("/cdn/one/a.png", {404, "<html>Not here</html>"});
  StartAgain();
  // The app's folder is made, but the body of the 404 answer must not be saved as a picture.
  EXPECT_TRUE(fs::is_empty(data.Path() / "crosspromo/one"));
  EXPECT_FALSE(manager->ShowPopup(None));
}

TEST_F(CrossPromo, PrunesWhatIsNotNamedAndFollowsNoLink) {
  const test::TemporaryFolder outside;
  outside.Write("precious", "x");
  // off.png stays because the configuration below names it. A.png differs from a.png in case and
  // gone is no configured app, so both are removed.
  data.WriteAll(
      {{"crosspromo/one/off.png", "x"}, {"crosspromo/one/A.png", "x"}, {"crosspromo/gone/a.png", "x"}});
  fs::create_directory_symlink(outside.Path(), data.Path() / "crosspromo/link");
  // A link is removed even under the name of a configured app, and the folder it points to keeps
  // its contents.
  fs::create_directory_symlink(outside.Path(), data.Path() / "crosspromo/two");
  config.crossSale[0].media.push_back({"off.png"});
  config.crossSale.push_back({.id = "two"});
  Start();

  std::vector<std::string> left;
  for (const auto& entry : fs::recursive_directory_iterator(data.Path() / "crosspromo"))
    left.push_back(entry.path().filename());
  EXPECT_THAT(left, UnorderedElementsAre("one", "a.png", "off.png"));
  EXPECT_TRUE(fs::exists(outside.Path() / "precious"));
}

TEST(CrossPromoChoice, DrawsByWeightAmongAppsThatFitAndAreNotInstalled) {
  test::Sandbox game({.settings = R"({"device.installedApps": "com.have"})"});
  // heavy, light and disabled share the draw, 3.5 billion in total, more than a signed 32-bit
  // integer holds. heavy gets 2.1 / 3.5, or 600 of 1000; light and disabled get 0.7 / 3.5, or 200
  // each, and a draw that lands on disabled yields no ad. The other three take no share.
  const CrossPromoCurrentApplication config{
      .crossSale = {
          {.id = "heavy", .media = {kPopupPicture}, .weight = 2'100'000'000},
          {.id = "installed", .googleId = "com.have", .media = {kPopupPicture}, .weight = 2'000'000'000},
          {.id = "weightless", .media = {kPopupPicture}, .weight = -5},
          {.id = "otherSize", .media = {{"b.png", "ICON_128x128", true}}, .weight = 2'000'000'000},
          {.id = "disabled", .media = {{"c.png", kPopupPicture.imageSize, false}}, .weight = 700'000'000},
          {.id = "light", .media = {kPopupPicture}, .weight = 700'000'000}}};
  std::map<std::string, int> wins;
  for (int draw = 0; draw < 1000; ++draw) {
    game.Do("clock +0.001");
    const auto ad = CrossPromoChoice::ChooseAd(config, CrossPromoMedia::ImageSize::InlineRectangle);
    ++wins[ad ? ad->app.id : "none"];
  }
  const auto about = [](int count) { return AllOf(Gt(count - 50), Lt(count + 50)); };
  // The map is sorted by key and must match in full, so a single win for any other app fails the
  // test.
  EXPECT_THAT(wins,
              ElementsAre(Pair("heavy", about(600)), Pair("light", about(200)), Pair("none", about(200))));
}

TEST(CrossPromoScaler, FollowsTheLongerSide) {
  test::Sandbox game({.size = {1080, 1920}});
  const auto view = game.Spawn(R"({"position": [8, -16], "CrossPromoScaler": {}})");
  game.RunFrames();
  // The longer side gives 1920 / 1024 = 1.875. The position is scaled too: 8 becomes 15 and -16
  // becomes -30.
  EXPECT_EQ(view->GetTransform().LocalScale(), Vec3(1.875F));
  EXPECT_EQ(view->GetTransform().LocalPosition(), Vec3(15, -30, 0));
}

}  // namespace
