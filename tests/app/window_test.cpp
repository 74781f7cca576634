/*
 * Checks that the game in a real window shows the same as the driver does for the same input. The
 * fixture starts the game on an X server of its own, and a twin of it through Journey with the
 * same scene, content and size. Each test gives every input to both, then calls SettledPicture,
 * which compares the twin's shot with the screen. The tests end by closing the game with a signal
 * and checking its exit code.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "engine/host/posix/posix_file_system.h"
#include "engine/host/posix/this_device.h"
#include "support/journey.h"
#include "support/x_server.h"

namespace test {
namespace {

using engine::Bitmap;
using engine::Vec2Int;

constexpr Vec2Int kSize{360, 640};

/// How many pixels of `expected` the screen's top left corner shows visibly otherwise.
int CountDifferences(const Bitmap& expected, const Bitmap& screen) {
  // The largest difference among red, green and blue decides. A channel of 200 against 203 still
  // counts as equal, 200 against 204 makes the pixel differ.
  constexpr int kRounding = 3;
  int count = 0;
  for (int y = 0; y < expected.Height(); ++y) {
    for (int x = 0; x < expected.Width(); ++x) {
      const auto a = expected.At(x, y);
      const auto b = screen.At(x, y);
      count += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kRounding;
    }
  }
  return count;
}

/// The real game in a real window, and beside it the driver, which says what the window should show.
class Window : public testing::Test {
 protected:
  void SetUp() override {
    // Waits until the window is visible and keeps the answer, which names the window in the later
    // commands.
    handle = server.Do("search --sync --onlyvisible --name ^Puddlewhisk$");
    // With the window in the corner, its coordinates are those of the screen. Click and
    // CountDifferences both rely on that.
    server.Do(fmt::format("windowmove {0} 0 0 windowfocus --sync {0}", handle));
  }

  static std::vector<std::string> Arguments(Vec2Int size) {
    return {"--scene",     "Showcase", "--content",
            TestContent(), "--size",   fmt::format("{}x{}", size.x, size.y)};
  }

  std::vector<std::string> GameCommand() const {
    auto words = server.Command({BuiltProgram("puddlewhisk"), "--data-dir", folder.Path() / "data"});
    std::ranges::copy(Arguments(kSize), std::back_inserter(words));
    return words;
  }

  void Click(const std::string& name) {
    const auto buttons = twin.Look().buttons;
    const auto button =
        std::ranges::find_if(buttons, [&](auto& it) { return it.name == name || it.text == name; });
    ASSERT_NE(button, buttons.end()) << name;
    // The position comes from the twin and serves for both, which is right only while the two show
    // the same picture.
    twin.Tap({button->x, button->y});
    server.Do(fmt::format("mousemove {} {} click 1", button->x, button->y));
  }

  /// Lets both come to rest, and gives the picture that they agree on. Throws when they never do.
  Bitmap SettledPicture() {
    twin.Wait(5);
    twin.Shot(folder.Path() / "shot.png");
    const Bitmap shot = Bitmap::Decode(files.Read(folder.Path() / "shot.png").value).value();
    // The twin's shot is fixed by now, but the window runs in real time and may still be moving.
    // It gets 400 tries with pauses of 100 ms, so at least 40 seconds, to arrive at the same
    // picture.
    for (int tries = 0; tries < 400; ++tries) {
      if (CountDifferences(shot, server.Picture()) == 0) return shot;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The two pictures go beside the test program, outside the fixture's temporary folder, so they
    // can be compared by eye after the run.
    const engine::Path evidence = engine::ExecutableFolder() / "window_test";
    EXPECT_TRUE(files.Write(evidence.string() + "_shot.png", shot.EncodePng()));
    EXPECT_TRUE(files.Write(evidence.string() + "_screen.png", server.Picture().EncodePng()));
    throw std::runtime_error(
        fmt::format("The window differs from the shot: see {}_*.png", evidence.string()));
  }

  engine::PosixFileSystem files;
  TemporaryFolder folder;
  // Members are built in this order: GameCommand needs the folder and the server, so both stand
  // before the game, and the game ends before they do. The screen has room for the window at
  // 360x640 as well as at 640x480.
  XServer server{{640, 640}};
  Process game{GameCommand()};
  Journey twin{{.arguments = Arguments(kSize)}};
  std::string handle;
};

TEST_F(Window, AnswersTheMouseAndTheKeyboardAsTheDriverDoes) {
  Bitmap before = SettledPicture();
  for (const char* name : {"Haptics", "Play", "Flavour", "Lemon"}) {
    Click(name);
    // std::exchange stores the new picture in before and returns the old one, so each click must
    // change the picture that the previous click left.
    EXPECT_FALSE(std::exchange(before, SettledPicture()) == before) << name;
  }

  Click("Name");
  twin.Type("Mittenz");
  // Backspace takes the z away again, so both must end with "Mitten".
  twin.Key(engine::Key::Backspace);
  twin.Key(engine::Key::Return);
  server.Do("type Mittenz");
  server.Do("key BackSpace Return");
  SettledPicture();
  EXPECT_THAT(twin.Look().texts, testing::Contains("Mitten"));

  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_THAT(game.TakeLog(), testing::IsEmpty());
}

TEST_F(Window, ComesBackFromHidingAndTakesAnotherShape) {
  SettledPicture();
  // The window is moved to the corner once more, because it need not come back where it was.
  server.Do(fmt::format("windowunmap --sync {0} windowmap --sync {0} windowmove {0} 0 0", handle));
  SettledPicture();

  server.Do(fmt::format("windowsize {} 640 480", handle));
  // The window is resized while it runs, but the twin starts afresh at the new size. Equal
  // pictures then show that resizing leads to the same layout as starting at that size.
  twin.options.arguments = Arguments({640, 480});
  twin.Restart();
  SettledPicture();
  Click("Haptics");
  SettledPicture();

  // The signal now meets a hidden window, which must not keep the game from closing.
  server.Do("windowunmap --sync " + handle);
  game.Signal(SIGINT);
  EXPECT_EQ(game.Wait(), 0);
}

}  // namespace
}  // namespace test
