/*
 * Starts the built programs as child processes and checks what a shell would see of them: answer
 * lines, log lines and exit codes. Command builds a command line that keeps a process inside the
 * fixture's folder, and ExpectRefusal runs one that must fail at once. The other fixture tests
 * hold a conversation with the driver, where each line written gets one line of answer. The last
 * test works through Journey instead, to follow saved values from one process to the next.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/host/posix/posix_file_system.h"
#include "support/journey.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Words = std::vector<std::string>;

/// Runs the real programs, without a display, in a folder of their own.
class Programs : public testing::Test {
 protected:
  Words Command(const char* program, const Words& options) const {
    // With -C the process starts inside the folder, so relative arguments such as "data" and
    // "cut.json" are found there. Each -u removes a variable that could lead the program to a
    // display of the machine that runs the tests.
    Words words{
        "env", "-C", folder.Path(), "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
    // The default place for user data lies in the folder too, so a program that writes there
    // without --data-dir is noticed by the check for an empty folder.
    words.insert(words.end(), {"XDG_DATA_HOME=" + folder.Path().string(), BuiltProgram(program)});
    words.insert(words.end(), options.begin(), options.end());
    return words;
  }

  void ExpectRefusal(const char* program, const Words& options, const char* cause) const {
    Process process(Command(program, options));
    EXPECT_EQ(process.Wait(), 1) << cause;
    // One matcher in ElementsAre demands exactly one log line: a second line fails the test just
    // as silence does.
    EXPECT_THAT(process.TakeLog(), ElementsAre(HasSubstr(cause)));
  }

  const Words emptyScene{"--data-dir", "data", "--content", TestContent(), "--scene", "Empty"};
  TemporaryFolder folder;
};

TEST_F(Programs, TellTheirVersionAndOptionsWithoutADisplay) {
  for (const char* program : {"puddlewhisk", "puddlewhisk-drive"}) {
    Process version(Command(program, {"--version"}));
    EXPECT_THAT(version.ReadLine().value(), testing::MatchesRegex("Puddlewhisk [0-9]+\\.[0-9]+\\.[0-9]+"));
    EXPECT_EQ(version.Wait(), 0);
    EXPECT_EQ(Process(Command(program, {"--help"})).Wait(), 0);
  }
  // Both programs have run twice by now, and neither option may create so much as a data folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(Programs, BadInputGivesOneLineAndLosesNothing) {
  // The preferences are deliberately not JSON. A program that read, repaired or rewrote them
  // before refusing its options would change these bytes, which the last line of the test
  // compares.
  folder.WriteAll({{"data/preferences.json", "precious"},
                   {"cut.json", "{\"device\":"},
                   {"odd.json", R"({"device": {"platform": "Toaster"}})"},
                   {"typed.json", R"({"device": {"editor": "yes"}})"}});
  // Each case pairs the options with a part of the message they must cause. The two last ones are
  // folders that cannot be made: cut.json is a plain file, so nothing can lie below it, and
  // /proc/self takes no new files.
  const std::pair<Words, const char*> cases[] = {
      {{"--data-dir", "data", "--colour"}, "--colour"},
      {{"--data-dir", "data", "--size", "540x"}, "--size"},
      {{"--data-dir", "data", "--size", "1x99999"}, "--size"},
      {{"--data-dir", "data", "--content", "absent"}, "absent"},
      {{"--data-dir", "data", "--settings", "absent.json"}, "Cannot read absent.json"},
      {{"--data-dir", "data", "--settings", "cut.json"}, "cut.json"},
      {{"--data-dir", "data", "--settings", "odd.json"}, "odd.json: device.platform"},
      {{"--data-dir", "data", "--settings", "typed.json"}, "device.editor: expected true or false"},
      {{"--data-dir", "cut.json/data"}, "Cannot write to the data folder cut.json/data"},
      {{"--data-dir", "/proc/self"}, "Cannot write to the data folder"},
  };
  for (const auto& [options, cause] : cases) {
    for (const char* program : {"puddlewhisk", "puddlewhisk-drive"}) ExpectRefusal(program, options, cause);
  }
  // From here the two programs differ. Without a fault in its options the game gets as far as the
  // display, which Command took away, while the driver needs no display but insists on --data-dir.
  ExpectRefusal("puddlewhisk", {"--data-dir", "data"}, "Cannot open the display");
  ExpectRefusal("puddlewhisk-drive", {}, "--data-dir");
  ExpectRefusal("puddlewhisk-drive", {"--data-dir", "data", "--clock", "noon"}, "--clock");
  ExpectRefusal("puddlewhisk-drive", {"--data-dir", "data", "--utc-offset", "+15:00"}, "--utc-offset");
  EXPECT_EQ(engine::PosixFileSystem().Read(folder.Path() / "data/preferences.json").value, "precious");
}

TEST_F(Programs, BadContentNamesItsFile) {
  folder.Write("content/scenes/Broken.json", R"({"objects": [{"name": "Cat", "Purr": {}}]})");
  ExpectRefusal("puddlewhisk-drive", {"--data-dir", "data", "--content", "content", "--scene", "Broken"},
                "scenes/Broken.json");
  ExpectRefusal("puddlewhisk-drive", {"--data-dir", "data", "--scene", "Nowhere"}, "Nowhere");
}

TEST_F(Programs, ContentThatFailsInMidRunClosesTheGame) {
  // A lone brace is found as a file but cannot be parsed. The folder holds nothing else, so the
  // scene still has to come from the content that emptyScene names.
  folder.Write("content/config/SaveManager/CollectionsNew.json", "{");
  Words options = emptyScene;
  options.insert(options.end(), {"--content", "content"});
  Process driver(Command("puddlewhisk-drive", options));
  // All three commands are sent at once. The first succeeds, the second needs the broken
  // definitions and fails, and the third gets no answer because the output ends there.
  driver.WriteLine("wait 1\nsaved Currencies/Coins\nwait 1");
  EXPECT_EQ(driver.ReadLine(), R"({"ok":true})");
  EXPECT_THAT(driver.ReadLine().value(), HasSubstr(R"("ok":false)"));
  EXPECT_EQ(driver.ReadLine(), std::nullopt);
  EXPECT_EQ(driver.Wait(), 1);
  EXPECT_THAT(driver.TakeLog(), ElementsAre(HasSubstr("CollectionsNew.json")));
}

TEST_F(Programs, ASecondGameOnOneDataFolderIsRefused) {
  Process first(Command("puddlewhisk-drive", emptyScene));
  first.WriteLine("wait 0");
  // The answer proves that the first process is up and has the data folder. Without waiting for
  // it, the others could start first and not be refused.
  ASSERT_EQ(first.ReadLine(), R"({"ok":true})");
  for (const char* program : {"puddlewhisk", "puddlewhisk-drive"}) {
    ExpectRefusal(program, emptyScene, "already running");
  }
  EXPECT_EQ(first.Wait(), 0);
}

TEST_F(Programs, TheDriverClosesInGoodOrderOnQuitOrASignal) {
  // Zero stands for the round without a signal: it sends "quit" instead, and signal number 0
  // delivers nothing under POSIX.
  for (const int signal : {0, SIGTERM, SIGINT}) {
    Process driver(Command("puddlewhisk-drive", emptyScene));
    driver.WriteLine(signal ? "wait 0" : "quit");
    // Waiting for the answer makes sure that the driver is already serving commands when the
    // signal arrives.
    ASSERT_EQ(driver.ReadLine(), R"({"ok":true})");
    driver.Signal(signal);
    EXPECT_EQ(driver.ReadLine(), std::nullopt);
    EXPECT_EQ(driver.Wait(), 0);
  }
}

TEST(Journey, RestartsAsANewProcessAlsoAfterAKill) {
  Journey game({.files = {{"scenes/One.json", R"({"objects": [{"Glim": {}}]})"},
                          {"scenes/Two.json", R"({"objects": []})"}},
                .arguments = {"--scene", "One", "--utc-offset", "-03:30"}});
  game.Set("Currencies/Coins", "123");
  game.Restart();
  EXPECT_EQ(game.Saved("Currencies/Coins"), "123");
  // Nothing is set between the restart and the kill, so the value found afterwards must have been
  // on disk before the process died.
  game.Kill();
  // The next Restart uses the changed arguments, so the new process opens the other scene while
  // the saved values stay.
  game.options.arguments = {"--scene", "Two"};
  game.Restart();
  EXPECT_EQ(game.Look().scene, "Two");
  EXPECT_EQ(game.Saved("Currencies/Coins"), "123");
}

}  // namespace
}  // namespace test
