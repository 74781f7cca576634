/*
 * Tests the components that keep labels and pictures in step with the chosen language. Each one
 * sits beside a label, looks up its key and rewrites text, alignment or style, both when it starts
 * and when the language changes. The tests spawn small trees from JSON, change the language
 * through a dropdown or the service, and read the labels back. The last two cover components that
 * choose by the device's language or show a picture after a delay.
 */
#include <gmock/gmock.h>

#include "engine/text/label.h"
#include "engine/text/text_style.h"
#include "engine/text/world_label.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/graphics/image.h"
#include "shell/localization/labels/localized_glyphmesh.h"
#include "shell/localization/labels/localized_text.h"
#include "shell/localization/tables/index_object.h"
#include "support/sandbox.h"

namespace Lexiwell {
namespace {

using engine::Label;
using engine::TextAlignment;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(LocalizedLabels, AllFollowTheLanguageThatThePlayerChooses) {
  test::Sandbox game;
  game.Spawn(R"({"template": "parts/event_system"})");
  // Three interface labels and four world labels, each driven by a different component. All share
  // one key, so a single loop can check them.
  const auto labels = game.Spawn(R"({"children": [
    {"rect": {}, "Label": {}, "LocalizedText": {"key": "Level_Title"}},
    {"rect": {}, "Label": {}, "LocalizedGlyphmeshVellum": {"key": "Level_Title"}},
    {"rect": {}, "Label": {}, "LocalizeGlimGlyphmeshVellum": {"key": "Level_Title"}},
    {"WorldLabel": {}, "LocalizedGlyphmesh": {"key": "Level_Title"}},
    {"WorldLabel": {}, "LocalizeGlimGlyphmesh": {"key": "Level_Title"}},
    {"WorldLabel": {}, "LocalizeGlimTextMeshMesh": {"key": "Level_Title"}},
    {"WorldLabel": {}, "LocalizedTextMesh": {"key": "Level_Title"}}]})")
                          ->GetComponentsInChildren<engine::AnyLabel>();
  const auto dropdown = game.Spawn<engine::Dropdown>(R"({"template": "parts/canvas", "children": [
    {"name": "Language", "template": "parts/dropdown", "LanguageDropdown": {}}]})");
  game.RunFrames();
  ASSERT_EQ(labels.size(), 7U);
  // The braces around x do not form a placeholder, so they remain visible in the text.
  for (const auto label : labels) EXPECT_EQ(label->text, "Level {x}");
  // An inactive label has to follow the change as well, otherwise it would show the old language
  // when it is switched on again.
  labels[0]->AsComponent().GetObject().SetActive(false);

  game.TapButton("Language");
  game.TapButton("Spanish");
  for (const auto label : labels) EXPECT_EQ(label->text, "Nivel {x}");
  Localization::Instance()->SelectLanguage("en");
  // The dropdown also has to follow a change made elsewhere, and returns to its first entry.
  EXPECT_EQ(dropdown->Value(), 0);
}

TEST(LocalizedLabels, ParametersRefreshTheLabelButClearingThemDoesNot) {
  test::Sandbox game({.files = {{"text/Texts/test.json",
                                 R"({"$type": "TextSheet", "texts": {"Test": {"en": "{0}/{1}"}}})"}}});
  const auto localized =
      game.Spawn<LocalizedText>(R"({"rect": {}, "Label": {}, "LocalizedText": {"key": "Test"}})");
  localized->AddParameter(2);
  localized->AddParameter("three");
  localized->ClearParameters();
  // After the first parameter the format still lacks a value; the second completes it. Clearing
  // drops the stored values but leaves the shown text alone until something else refreshes it.
  EXPECT_EQ(localized->text->text, "2/three");
  localized->SetKey("Test_Unknown");
  EXPECT_EQ(localized->text->text, "[Test_Unknown]");

  game.Spawn(
      R"({"name": "Bare", "LocalizedText": {"key": "Test"}, "LocalizedGlyphmeshVellum": {"key": "Test"}})");
  // Both components on this object lack a label, yet only one warning is expected.
  EXPECT_THAT(game.log.TakeWarnings(), ElementsAre("Missing Text Component on Bare"));
}

TEST(LocalizedLabels, AlignmentFollowsTheReadingDirection) {
  test::Sandbox game;
  // Makes Spanish, entry 1, read from right to left. English keeps its own direction, so switching
  // between the two shows the mirroring.
  Localization::Instance()->indexLanguage->Language[1].languageDirection = "rtl";
  const auto labels = game.Spawn(R"({"rect": {}, "children": [
    {"Label": {"alignment": "TopRight"}, "LocalizedText": {}},
    {"Label": {"alignment": "Bottom"}, "LocalizedText": {}},
    {"Label": {"alignment": "Left"}, "LocalizedText": {"maintainTextAlignment": true}}]})")
                          ->GetComponentsInChildren<Label>();
  // Under English, the authored right side is turned to the left at once, before any change of
  // language.
  EXPECT_EQ(labels[0]->alignment, TextAlignment::TopLeft);
  Localization::Instance()->SelectLanguage(1);
  // Only the horizontal side follows the direction. Bottom has no side to swap, and the third
  // label opted out, so its Left survives.
  EXPECT_THAT((std::vector{labels[0]->alignment, labels[1]->alignment, labels[2]->alignment}),
              ElementsAre(TextAlignment::TopRight, TextAlignment::Bottom, TextAlignment::Left));
}

TEST(LocalizedLabels, StylesComeFromThePackAndEffectsWrapTheText) {
  test::Sandbox game;
  const auto labels = game.Spawn(R"({"rect": {}, "children": [
    { "Label": {"text": "own", "style": "Fonts/Headline"},
      "LocalizedGlyphmeshVellum": {"textApply": false, "waveBool": true, "fadeBool": true, "customTextEffects": ["b"]} },
    {"Label": {"text": "own"}, "LocalizeGlimTextFont": {"MaterialId": 1}},
    {"Label": {"style": "Fonts/Halo"}, "LocalizeGlimGlyphmeshVellum": {"MaterialId": 99}}]})")
                          ->GetComponentsInChildren<Label>();
  // The effects wrap even a text that the component was told not to replace. Custom tags go
  // outermost, then wave, then fade.
  EXPECT_EQ(labels[0]->text, "<b><wave><fade>own</fade></wave></b>");
  // Without a MaterialId the label's own style is kept. Id 1 selects another style from the font
  // pack, and 99 ends at Fonts/Plain rather than keeping Fonts/Halo.
  EXPECT_EQ(labels[0]->style->Path(), "Fonts/Headline");
  EXPECT_EQ(labels[1]->style->Path(), "Fonts/Outline");
  EXPECT_EQ(labels[2]->style->Path(), "Fonts/Plain");
}

TEST(LocalizationString, ChoosesByTheDevicesLanguageAndNeedsTheGamesName) {
  // The first entry names no language and serves as the default. The German one has no text, so a
  // German device gets the default just like an unknown language does.
  constexpr char kLabel[] = R"({"rect": {}, "Label": {"text": "old"}, "LocalizationString": {
    "mydata": [{"textValue": "Play {GameName}"}, {"lang": "German"}, {"lang": "Spanish", "textValue": "Juega a {GameName}"}],
    "replaceStrings": [{"before": "Cats", "after": "Cats!"}]}})";
  for (const auto& [language, shown] :
       {std::pair{"es", "Juega a Cats!"}, {"de", "Play Cats!"}, {"xx", "Play Cats!"}}) {
    test::Sandbox game({.files = {{"config/BasicPackage/GameNameData.json",
                                   R"({"$type": "BasicSetupData", "gameName": "Cats"})"}},
                        .settings = fmt::format(R"({{"device.language": "{}"}})", language)});
    // The game's name is filled in before the replacements run: {GameName} becomes Cats, and only
    // then can Cats become Cats!.
    EXPECT_EQ(game.Spawn<Label>(kLabel)->text, shown);
  }
  // An asset of the wrong type counts as not found, and the label keeps its old text instead of
  // showing a raw placeholder.
  test::Sandbox game({.files = {{"config/BasicPackage/GameNameData.json", R"({"$type": "TextSheet"})"}}});
  EXPECT_EQ(game.Spawn<Label>(kLabel)->text, "old");
  EXPECT_THAT(game.log.TakeWarnings(), ElementsAre(HasSubstr("GameNameData not found")));
}

TEST(LocalizedTittle, ShowsItsFirstPictureAfterASecondOrHides) {
  test::Sandbox game;
  const auto images = game.Spawn(R"({"rect": {}, "children": [
    {"Image": {}, "LocalizedTittle": {"picture": "#", "Tittles": ["app/emblem"]}},
    {"Image": {}, "LocalizedTittle": {"picture": "#"}}]})")
                          ->GetComponentsInChildren<engine::Image>();
  game.RunSeconds(0.9);
  // The picture is loaded between 0.9 and 1.1 seconds, so these two checks enclose the delay of
  // one second.
  EXPECT_FALSE(images[0]->sprite);
  game.RunSeconds(0.2);
  EXPECT_TRUE(images[0]->sprite);
  // With no picture to show, the image is disabled so that it does not appear as a blank
  // rectangle.
  EXPECT_FALSE(images[1]->Enabled());
}

}  // namespace
}  // namespace Lexiwell
