/*
 * Shares a picture and a message through the in-game sheet, once closing it and once saving, and
 * checks the reported result against the files in the service folder.
 */
#include "services/share/share_sheet.h"

#include <gtest/gtest.h>

#include "services/local/service_files.h"
#include "support/sandbox.h"

namespace {

using services::ShareResult;

TEST(ShareSheet, KeepsThePictureAndMessageOnlyWhenThePlayerSaysSo) {
  test::Sandbox game;
  game.Spawn(R"({"template": "parts/event_system"})");
  const engine::Bitmap picture({4, 3}, {200, 100, 50, 255});
  engine::Object owner;
  // Closing has to come first: the message file would still be there after a save, and the
  // expectation of no message would fail.
  for (const bool saves : {false, true}) {
    auto result = ShareResult::Unknown;
    services::Get<services::ShareSheet>().Share({.text = "Look!", .picture = picture},
                                                {&owner, [&](ShareResult given, auto) { result = given; }});
    game.TapButton(saves ? "SaveCopy" : "CloseButton");
    game.RunFrames(2);
    EXPECT_EQ(result, saves ? ShareResult::Shared : ShareResult::NotShared);
    EXPECT_EQ(services::ReadServiceFile("shared/message.txt").value_or(""), saves ? "Look!" : "");
  }
  // The file is decoded before comparing, so pixels and size must match, not the encoded bytes.
  EXPECT_EQ(engine::Bitmap::Decode(*services::ReadServiceFile("shared/Image.png")), picture);
}

}  // namespace
