/*
 * Tells short stories in a sandbox and checks the portrait, the picture, the speaker's name and
 * the back key while lines are shown. Lines are given as JSON commands, and frames are sampled to
 * catch animation that a single look would miss.
 */
#include "engine/render/sprites/sprite.h"
#include "engine/ui/graphics/image.h"
#include "flowkit/story_sandbox.h"

namespace {

using testing::ElementsAre;

engine::Ref<engine::Image> ImageNamed(std::string_view name) {
  return engine::FindObject(name)->GetComponent<engine::Image>();
}

// Samples the portrait once a frame. A set drops repeats and sorts the names, so the expected
// lists don't depend on which picture came first.
std::set<std::string> PortraitsDuring(test::Sandbox& game, int frames) {
  std::set<std::string> seen;
  for (int frame = 0; frame < frames; ++frame) {
    game.RunFrames();
    seen.insert(ImageNamed("Portrait")->sprite->Name());
  }
  return seen;
}

TEST(StoryDialog, TheSpeakerTalksWhileTheLineIsTypedAndShowsItsObject) {
  test::StorySandbox game({.settings = R"({"device": {"language": "es"}})"});
  game.Tell(
      R"({"$type": "PuddleSay_UsingVariables", "storyText": "{%Welcome_Begin}", "_objectSprite": "tiles/cake"},
               {"$type": "PuddleSay_UsingVariables", "storyText": "{%Welcome_Begin}", "_characterIndex": 2,
                "_portraitSuffix": "_Sad", "_portraitDirection": "Right"})");
  EXPECT_THAT(PortraitsDuring(game, 45), ElementsAre("chef_Neutral", "chef_Neutral_talk"));
  // Three seconds are enough for the line to be typed out; from then on the talking picture must
  // not appear.
  game.RunSeconds(3);
  EXPECT_THAT(PortraitsDuring(game, 45), ElementsAre("chef_Neutral"));
  EXPECT_EQ(ImageNamed("Picture")->sprite->Name(), "cake");
  // The first speaker stands left of the centre; the second, whose direction is Right, stands on
  // the other side.
  EXPECT_LT(ImageNamed("Portrait")->GetRectTransform()->AnchoredPosition().x, 0);

  game.TapOn();
  EXPECT_THAT(PortraitsDuring(game, 45), ElementsAre("granny_Sad", "granny_Sad_talk"));
  EXPECT_FALSE(engine::FindObject("Picture"));
  EXPECT_GT(ImageNamed("Portrait")->GetRectTransform()->AnchoredPosition().x, 0);
  EXPECT_THAT(game.ReadLine(), ElementsAre(testing::StartsWith("¿Nos echas"), "Abuela Plum"));
}

TEST(StoryDialog, UnusualSpeakersStillGetTheirLinesSaid) {
  test::StorySandbox game;
  game.Set("Names/PlayerName", "Robin");
  // The player's name comes from the saved value, as the character is marked to read it there. The
  // second speaker lacks the portrait asked for, and index 2 lies past the two characters in the
  // collection. Both problems are logged as errors, yet each line is still said.
  game.Tell(R"({"$type": "PuddleSay_UsingVariables", "storyText": "Player"},
               {"$type": "PuddleSay_UsingVariables", "storyText": "Stranger", "_characterIndex": 1},
               {"$type": "PuddleSay_UsingVariables", "storyText": "Nobody", "_characterIndex": 2})",
            R"("CharacterCollection": {"value": ["#", "#@2"]},
               "PuddlewhiskCharacter": {"nameText": "PlayerName", "isSaveManagerValue": true}, "GlimCharacter": {"nameText": "X"})");
  EXPECT_TRUE(engine::FindObject("PlayerBadge"));
  EXPECT_THAT(game.ReadLine(), ElementsAre("Player", "Robin"));
  EXPECT_THAT(game.ReadLine(), ElementsAre("Stranger"));
  EXPECT_THAT(game.ReadLine(), ElementsAre("Nobody"));
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("No portrait found with suffix _Neutral",
                                                 testing::HasSubstr("No character at index 2")));
}

TEST(StoryDialog, KeepsTheBackKeyWhileItShows) {
  test::StorySandbox game;
  game.Spawn(R"({"template": "managers/windows", "children": [{"template": "windows/quit_game"}]})");
  game.Tell(R"({"$type": "PuddleSay_UsingVariables", "storyText": "Stay"})");
  // The quit window would open on this key if the dialog let it through. The same key pressed
  // after the line has been read does open it.
  game.Key(engine::Key::Escape);
  game.ReadLine();
  game.RunSeconds(1);
  EXPECT_THAT(game.Look().windows, testing::IsEmpty());
  game.Key(engine::Key::Escape);
  game.RunSeconds(1);
  EXPECT_THAT(game.Look().windows, ElementsAre("QuitGame"));
}

}  // namespace
