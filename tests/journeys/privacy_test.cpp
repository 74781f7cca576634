/*
 * Plays a first launch as a child and as an adult, and checks what each leaves behind: the events
 * the running game reports, and the .jsonl files under its data folder. Both journeys use the same
 * UTC offset, hear the welcome and win a level, so the child's silence is tested against play that
 * does get recorded for the adult.
 */
#include <gmock/gmock.h>

#include "support/analytics.h"
#include "support/boot.h"
#include "support/journey.h"
#include "support/level_player.h"
#include "support/welcome.h"

namespace {

using namespace testing;

const test::JourneyOptions kInCentralEurope{.arguments = {"--utc-offset", "+01:00"}};

// Searches subfolders too. The names come in no set order, so compare them without regard to it.
std::vector<std::string> Journals(const test::Journey& game) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game.DataFolder())) {
    if (entry.path().extension() == ".jsonl") names.push_back(entry.path().stem());
  }
  return names;
}

drive::View NextPrompt(test::Player& game) {
  return game.WaitUntil([](const drive::View& view) { return !view.buttons.empty(); });
}

TEST(PrivacyJourney, AChildSeesTheNoticeThenTheKeypadAndIsNeverRecorded) {
  test::Journey game(kInCentralEurope);
  EXPECT_THAT(NextPrompt(game).texts, Contains("Your privacy"));
  game.TapButton("Accept");
  EXPECT_THAT(NextPrompt(game).texts, Contains("How old are you?"));
  test::Boot(game, {.age = 12});
  test::HearWelcome(game);
  test::LevelPlayer(game).Win();
  game.Do("pause");
  game.Do("resume");
  game.Wait(6);
  EXPECT_THAT(game.Events(), IsEmpty());
  // The files are looked for only after quitting, so that one written on the way out would count
  // too.
  game.Quit();
  EXPECT_THAT(Journals(game), IsEmpty());
}

TEST(PrivacyJourney, AnAdultsFirstEventIsOnOpenAppAndAWinNamesItsLevel) {
  test::Journey game(kInCentralEurope);
  test::Boot(game, {.age = 30});
  EXPECT_EQ(test::EventNames(game).at(0), "OnOpenApp");
  EXPECT_THAT(Journals(game), UnorderedElementsAre("analytics", "attribution", "engine-analytics"));

  test::HearWelcome(game);
  test::LevelPlayer(game).Win();
  // The pattern fixes the order of the parameters but leaves the time, Level and userID open.
  EXPECT_THAT(game.Do("events"),
              ContainsRegex(R"("CompleteLevel","params":\{"timeStamp":[^}]*,"Level":[^,]*,)"
                            R"("userID":[^,]*,"level_id":"level_0"\})"));
}

}  // namespace
