/*
 * Downloads sheets from a loopback server that stands in for the real one, and checks that each
 * failure arrives as an empty optional.
 */
#include "foundation/assets/google_download.h"

#include <gmock/gmock.h>

#include "support/loopback_server.h"
#include "support/sandbox.h"

namespace VeziRivezurev::GoogleDownload {
namespace {

TEST(DownloadSheet, GivesTheSheetOrNone) {
  test::LoopbackServer server;
  server.Answer("/spreadsheets/d/good/export", {.body = "a,b"});
  server.Answer("/spreadsheets/d/private/export", {.body = "<!DOCTYPE html>"});
  server.Answer("/spreadsheets/d/broken/export", {.status = 500, .body = "oops"});
  test::Sandbox game({.settings = fmt::format(R"({{"servers.sheets": "{}"}})", server.Url())});
  const auto host = engine::SceneObject::Create("host")->AddComponent<engine::Component>();
  const auto download = [&](const char* document, ProgressBar progress = {}) {
    // The start value tells a callback that was never called from one that was given no sheet.
    std::optional<std::string> sheet = "unanswered";
    host->StartRoutine(DownloadSheet(document, "7",
                                     {host, [&](std::optional<std::string> text) { sheet = text; }},
                                     std::move(progress), "A1:B2"));
    game.RunFrames(5);
    return sheet;
  };

  EXPECT_EQ(download("good"), "a,b");
  // The range is escaped in the address, so the colon arrives as %3A.
  EXPECT_EQ(server.Requests().at(0).target, "/spreadsheets/d/good/export?format=csv&gid=7&range=A1%3AB2");
  // Returning true from the progress function gives the download up, even at full progress.
  EXPECT_EQ(download("good", [](float progress) { return progress == 1; }), std::nullopt);
  // The answer is a success by its status, but an HTML page is not taken for a sheet.
  EXPECT_EQ(download("private"), std::nullopt);
  EXPECT_EQ(download("broken"), std::nullopt);
  EXPECT_EQ(game.log.TakeErrors().size(), 2);
}

}  // namespace
}  // namespace VeziRivezurev::GoogleDownload
