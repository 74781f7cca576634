/*
 * Runs the cross promotion and promo code features against a loopback server whose reply and
 * picture come from a table of cases. SetUp gives one reply to five routes, UseEveryFeature drives
 * the features in a sandbox, and Observe turns what was cached, saved and shown into flags to
 * compare with the case. Beyond that, a run must open no link and write nothing beside its data
 * folder. The functions that measure replies and pictures are tested separately at the end.
 */
#include <gmock/gmock.h>
#include <utf8.h>

#include "backend/routes.h"
#include "engine/core/encoding.h"
#include "engine/core/strings.h"
#include "engine/render/images/bitmap.h"
#include "engine/render/images/picture_header.h"
#include "engine/types/json_extent.h"
#include "monetization/catalogue/glim_cross_game_views.h"
#include "monetization/catalogue/glim_cross_interstatial.h"
#include "monetization/codes/glim_net_actions.h"
#include "monetization/codes/password_controller.h"
#include "monetization/crosspromo/cross_promo_item.h"
#include "monetization/servers/remote_picture.h"
#include "support/loopback_server.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

/// One text that every server's reader takes for its own reply, and that leads to a picture being shown.
constexpr std::string_view kUsable = R"({
  "data": {"cdnUrl": "{origin}/cdn/", "application": {"crossSale": [{"id": "app", "weight": 1, "clickUrl": "file:///etc/passwd",
    "media": [{"filename": "a.png", "imageSize": "INLINE_RECTANGLE_600x500", "enabled": true}]}]}},
  "games": [{"name": "A", "cross_promotion": 2, "intersitial": "{origin}/cdn/app/a.png", "androidLink": " file:///etc/passwd"}],
  "game": "Puddlewhisk", "reply": "Fine", "bundles": []})";

std::string With(std::string_view old, std::string_view replacement) {
  return Replace(kUsable, old, replacement);
}

// Each # becomes the index, so 300 rounds give the distinct keys "0" to "299". The pattern's comma
// follows the last round too, so the text must go in front of another element.
std::string Repeated(int count, std::string_view pattern) {
  std::string text;
  for (int index = 0; index < count; ++index) text += Replace(pattern, "#", std::to_string(index));
  return text;
}

std::string Png(Vec2Int size) { return Bitmap(size, {0, 0, 0, 255}).EncodePng(); }

/// Whether a terminal shows the line as it stands, and a reader can take it in: UTF-8 without control
/// characters but the tab, and not too long.
bool IsReadable(const std::string& line) {
  const auto isControl = [](char32_t letter) {
    return (letter < ' ' && letter != '\t') || (letter >= 0x7F && letter < 0xA0);
  };
  // Validity comes first, so ToUtf32 is not run on broken bytes. The length counts bytes, not
  // letters.
  return utf8::is_valid(line.begin(), line.end()) && std::ranges::none_of(ToUtf32(line), isControl) &&
         line.size() < 1000;
}

enum Outcome { kNothing = 0, kCached = 1, kSaved = 2, kShown = 4, kInterstitial = 8, kAll = 15 };

struct Case {
  const char* name;
  /// The server stays silent when it is empty.
  std::string reply;
  int outcome;
  std::string (*picture)() = [] { return Png({4, 4}); };
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

class HostileReplies : public TestWithParam<Case> {
 protected:
  void SetUp() override {
    const Case& test = GetParam();
    // A real picture beside the data folder: a case that points at it would succeed if such a
    // source were read.
    outer.Write("outside.png", Png({4, 4}));
    const std::string reply =
        Replace(Replace(test.reply, "{origin}", server.Url()), "{outer}", outer.Path().string());
    for (const char* path :
         {"/graphql", "/api/game/", "/api/claimV2/", "/api/claim-reward", "/api/v2/cheats/game/redeem/x"}) {
      reply.empty() ? server.StaySilent(path) : server.Answer(path, {200, reply});
    }
    // The climbing paths get a good picture as well, so a case that expects nothing saved cannot
    // pass merely for want of an answer.
    for (const char* path :
         {"/cdn/app/a.png", "/cdn/a.png", "/a.png", "/cdn/../../a.png", "/cdn/../../app/a.png"}) {
      server.Answer(path, {200, test.picture()});
    }
    if (reply.empty()) game.GetHost().Net().SetPatience(0);
  }

  // Loads first and acts second: ten frames let replies and pictures arrive, then the popup is
  // shown and three links are pressed whose targets come from the reply.
  void UseEveryFeature() {
    game.Spawn(R"({"HttpRequestCore": {}, "template": "parts/canvas", "children": [
        {"template": "catalogue/list"}, {"template": "catalogue/banners"}, {"template": "codes/promo_field"}, {"template": "codes/redeem_field"}]})");
    game.Spawn(R"({"template": "catalogue/loader"})");
    game.Spawn(R"({"template": "managers/cross_promo"})");
    GlimNetActions::instance->CallPromoCode("x");
    HttpPasswordRequest::RedeemCheat("x");
    HttpPasswordRequest::CallGlimCheat("x", "");
    game.RunFrames(10);
    CrossPromoManager::Instance()->ShowPopup(CrossPromoManager::AdDirection::None);
    // The item can be inactive when no picture was accepted, and it has to be found even then.
    FindComponent<CrossPromoItem>(Inactive::Include)->GoToGame();
    FindComponent<GlimCrossInterstatial>()->ClickPromo();
    FindComponent<GlimCrossInstallButton>()->InstallGame();
    game.RunFrames(10);
  }

  // Multiplication binds tighter than |, so each bool becomes its flag or 0. The item is looked up
  // without Inactive::Include, so kShown means an active one.
  int Observe() {
    const bool cached =
        game.Pref("CrossPromoManager.configData") || game.Pref("GLIM_CROSS_PROMOTION_JSON_STRING");
    const auto isPicture = [](const auto& entry) { return entry.path().filename() == "a.png"; };
    return cached * kCached |
           std::ranges::any_of(fs::recursive_directory_iterator(data), isPicture) * kSaved |
           bool(FindComponent<CrossPromoItem>()) * kShown |
           FindComponent<GlimCrossInterstatial>()->hasBeenLoaded * kInterstitial;
  }

  // Members are built from top to bottom: game needs the server's address and the data path, which
  // lies in outer. They are destroyed in reverse, so the game ends before its folder is gone.
  test::LoopbackServer server;
  test::TemporaryFolder outer;
  fs::path data = outer.Path() / "data";
  test::Sandbox game{{.settings = backend::SettingsFor(server.Url()), .dataFolder = data}};
};

TEST_P(HostileReplies, WriteNothingOutsideAndOpenNothing) {
  UseEveryFeature();
  EXPECT_EQ(Observe(), GetParam().outcome);
  EXPECT_THAT(game.GetHost().OpenedUrls(), IsEmpty());
  EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(outer.Path()), {}),
              UnorderedElementsAre(data, outer.Path() / "outside.png"));
  EXPECT_THAT(game.Look().texts, Each(SizeIs(Le(200))));
  for (auto lines : {game.log.TakeInfos(), game.log.TakeWarnings(), game.log.TakeErrors()}) {
    EXPECT_THAT(lines, Each(Truly(IsReadable)));
  }
}

// Size and count are refused separately: Huge is valid JSON with 200,000 spaces behind it, while
// Wide adds just 300 members, 2,590 characters. LongTexts is accepted with two texts of 18,890
// characters, so the display has to shorten them. Cases that change the quoted id or filename
// leave the intersitial address intact, hence kInterstitial stays set. In TerminalEscapes the
// literal is split after \x9B because the digits 31 would extend the escape.
const Case kCases[] = {
    {"FileLinks", std::string(kUsable), kAll},
    {"ScriptLinks", With("file:///etc/passwd", "javascript://http://x"), kAll},
    {"Cut", std::string(kUsable.substr(0, 200)), kNothing},
    {"Mistyped", R"({"data": [1], "games": {"a": 1}, "bundles": "x", "success": []})", kNothing},
    {"Huge", std::string(kUsable) + std::string(200'000, ' '), kNothing},
    {"Deep", std::string(50'000, '[') + std::string(50'000, ']'), kNothing},
    {"Wide", With(R"("game":)", Repeated(300, R"("#": 0,)") + R"("game":)"), kNothing},
    {"Crowded", With(R"("crossSale": [)", R"("crossSale": [)" + Repeated(4000, "{},")), kNothing},
    {"LongTexts", Replace(With("Fine", Repeated(5000, "#")), R"("A")", '"' + Repeated(5000, "#") + '"'),
     kAll},
    {"Silent", "", kNothing},
    {"NotText", "\xFF\xFE\xFD" + std::string(kUsable), kNothing},
    {"TerminalEscapes",
     With("Fine",
          "\x1b[2J\x1b]0;owned\x07\xC2\x9B"
          "31m"),
     kNothing},
    {"Nul", With("Fine", std::string("Fi\0ne", 5)), kNothing},
    {"AppIdClimbs", With(R"("app")", R"("../..")"), kCached | kInterstitial},
    {"FileNameClimbs", With(R"("a.png")", R"("../../../a.png")"), kCached | kInterstitial},
    {"AppIdIsDotDot", With(R"("app")", R"("..")"), kCached | kInterstitial},
    {"AppIdIsDot", With(R"("app")", R"(".")"), kCached | kInterstitial},
    {"FileNameIsAbsolute", With(R"("a.png")", R"("{outer}/outside.png")"), kCached | kInterstitial},
    {"MediaHostClimbs", With(R"(/cdn/",)", R"(/cdn/..%2F..%2F",)"), kCached | kInterstitial},
    {"PicturesAreFiles",
     Replace(With("{origin}/cdn/app/a.png", "file://{outer}/outside.png"), "{origin}", "file://{outer}"),
     kCached},
    {"PictureIsCut", std::string(kUsable), kCached | kSaved,
     [] {
       // A PNG's signature and header chunk take 33 bytes, so 50 still declare 64 by 64 but lack
       // the full pixel data. The file is saved, then not shown.
       return Png({64, 64}).substr(0, 50);
     }},
    {"PictureIsVast", std::string(kUsable), kCached | kSaved,
     [] {
       // Small enough as a file to be saved, but its width of 2049 keeps it off the screen.
       return Png({2049, 1});
     }},
    {"PictureIsHuge", std::string(kUsable), kCached,
     [] {
       // Nine MiB of spaces follow a complete picture, and the size alone stops it before saving.
       return Png({4, 4}) + std::string(9 << 20, ' ');
     }},
};

INSTANTIATE_TEST_SUITE_P(, HostileReplies, ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// Depth 3 is object, array, inner object; width 3 is the outer object's members; the six values
// are three objects, one array and two numbers. Quotes, braces and backslashes inside the keys
// must not open or end anything.
TEST(ServerReply, IsMeasuredWithoutBeingParsed) {
  const JsonExtent extent = MeasureJson(R"({"a": [{"b:\"{": 1}], "c\\": 2, "d": {}})");
  EXPECT_EQ(extent.depth, 3);
  EXPECT_EQ(extent.width, 3);
  EXPECT_EQ(extent.values, 6);

  using namespace std::string_view_literals;
  // The sv suffix keeps the zero bytes, at which a plain C string would end. Height stands before
  // width, high byte first: 0x75 0x30 is 30000, 0x01 0x02 is 258.
  constexpr auto kJpeg = "\xFF\xD8\xFF\xE0\0\4ab\xFF\xC2\0\x11\x08\x75\x30\x01\x02"sv;
  EXPECT_EQ(DeclaredPictureSize(kJpeg), Vec2Int(258, 30000));
  EXPECT_EQ(DeclaredPictureSize(kJpeg.substr(0, 7)), std::nullopt);
}

}  // namespace
