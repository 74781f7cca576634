/*
 * Tests the localization service from start to finish. It picks a language from the saved choice
 * or the device, looks a key up in that language with English as the fallback, then fills
 * placeholders and number formats. Later tests cover the splitting of long words and the importer
 * that joins downloaded sheets into one table. Most tests start a sandbox whose settings fix the
 * device's language and whose files add a small sheet of texts. The service reads its saved choice
 * on first use, so preferences must be written before the first lookup.
 */
#include "shell/localization/localization.h"

#include <gmock/gmock.h>

#include "engine/preferences/preferences.h"
#include "engine/text/fonts/font.h"
#include "foundation/dates/time_words.h"
#include "foundation/save/save_manager.h"
#include "shell/localization/language_detect.h"
#include "shell/localization/localization_importer.h"
#include "shell/localization/localized_string.h"
#include "shell/localization/tables/index_object.h"
#include "support/loopback_server.h"
#include "support/sandbox.h"

namespace Lexiwell {
namespace {

using engine::Preferences;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// The gaps are deliberate: Test_English has no Spanish, Test_Nothing has no text at all, and
// Test_Loop refers to itself four times. Columns that begin with @ hold parameters, not languages.
// Tests refer to these entries by their exact text, so a change here affects many expectations.
constexpr char kSheet[] = R"({"$type": "TextSheet", "texts": {
  "Test_Cat": {"en": "cat", "es": "gato", "@Actor": "chef"},
  "Test_English": {"en": "only the {%Test_Cat}", "@Pose": "sad"},
  "Test_Nothing": {},
  "Test_Greeting": {"en": "Hi, {$1}", "es": "Hola, {$1}"},
  "Test_Score": {"en": "{0:00} {{of}} {1}", "es": "{0:00} de {1}"},
  "Test_Stray": {"en": "{0} {x} {"},
  "Test_Loop": {"en": "{%Test_Loop}{%Test_Loop}{%Test_Loop}{%Test_Loop}"}}})";

test::SandboxOptions OnDevice(std::string_view language) {
  return {.files = {{"text/Texts/test.json", kSheet}},
          .settings = fmt::format(R"({{"device.language": "{}", "device.country": "AT"}})", language)};
}

TEST(Localization, StartsInTheSavedLanguageElseTheDevicesElseEnglish) {
  const struct {
    std::string device, key, saved, cat;
  } cases[] = {{"es", "other", "", "gato"},
               {"de", "other", "", "cat"},
               {"es", "Lexiwell.SelectedLanguage", "en", "cat"},
               {"es", "Lexiwell.SelectedLanguage", "gone", "gato"},
               {"en", "currentLanguage", "Spanish", "gato"},
               {"en", "currentLanguage", "34", "gato"},
               {"es", "currentLanguage", "rubbish", "cat"}};
  // A saved code wins over the device, but an unknown one such as "gone" gives way to it. The key
  // currentLanguage accepts a name or a number, and both of those rows end in Spanish. Rubbish in
  // it leads to English even on a Spanish device, not to the device's language.
  for (const auto& [device, key, saved, cat] : cases) {
    test::Sandbox game(OnDevice(device));
    Preferences::SetString(key, saved);
    EXPECT_EQ(Localization::Get("Test_Cat"), cat) << device << " " << saved;
    // The old key is consumed: once it has been read it is removed, so it cannot override a later
    // choice.
    EXPECT_FALSE(Preferences::HasKey("currentLanguage"));
    EXPECT_EQ(LanguageDetect::GetISODevice(), device + "-AT");
  }
}

TEST(Localization, TheChoiceLasts) {
  const test::TemporaryFolder data;
  auto options = OnDevice("en");
  options.dataFolder = data.Path();
  // Selecting in a separate process means that the second sandbox can know the choice only from
  // the data folder.
  test::InOwnProcess([&] {
    test::Sandbox game(options);
    Localization::Instance()->SelectLanguage("es");
  });
  test::Sandbox game(options);
  // The saved choice brings more than texts: the font and the words for time units come with it.
  EXPECT_EQ(Localization::Instance()->LocalizedLanguageName(), "Español");
  EXPECT_EQ(Localization::Instance()->CurrentGLMFont->Path(), "Fonts/Quicksand");
  EXPECT_EQ(TimeWords::Get("General_ShortMinutes"), "min");
}

TEST(Localization, TellsOfChangesAndRefusesWhatItLacks) {
  test::Sandbox game(OnDevice("en"));
  const auto service = Localization::Instance();
  std::string heard;
  // Registered in the reverse of the order in which they are heard, so the expected text proves
  // that OnLanguageChanged fires before Localize.
  service->Localize.Add(service, [&] { heard += "localize "; });
  Localization::OnLanguageChanged.Add(service, [&] { heard += "changed "; });
  service->SelectLanguage("en");
  service->SelectLanguage("xx");
  service->SelectLanguage(1);
  service->SelectLanguage(1);
  service->SelectLanguage(7);
  // One pair of events for five calls. Selecting the current language again is silent, an unknown
  // code is ignored without a warning, and an unknown index is refused with one.
  EXPECT_EQ(heard, "changed localize ");
  EXPECT_EQ(service->SelectedLanguage(), 1);
  EXPECT_THAT(game.log.TakeWarnings(), ElementsAre("7 is not a supported language."));
}

TEST(Localization, ALanguageMayHaveSeveralCodesOrBeUnsupported) {
  // The numbers in supportedLanguages point into the Language list, so 2 is Portuguese and 0 is
  // English, while German is known but not offered. Values match Keys by position, and the file
  // name contains the whole code entry, comma included.
  test::Sandbox game(
      {.files = {{"config/Localization.json", R"({"$type": "Localization", "supportedLanguages": [2, 0],
      "fallbackLanguageObject": {"Values": ["cat"]},
      "indexLanguage": {"Keys": ["Cat"], "Language": [{"languageCode": "en"}, {"languageCode": "de"}, {"languageCode": "pt,pt-BR"}]}})"},
                 {"config/Lexiwell/language_pt,pt-BR.json",
                  R"({"$type": "LanguageObject", "Values": ["gato"]})"}}});
  const auto service = Localization::Instance();
  service->SelectLanguage("pt-BR");
  EXPECT_EQ(Localization::Get("Cat"), "gato");
  // Any code of the entry can select it, but the first one is what gets saved.
  EXPECT_EQ(Preferences::GetString(Localization::preferenceKey), "pt");
  // This index counts within supportedLanguages: Portuguese is 0 here although it is entry 2 of
  // the Language list.
  EXPECT_EQ(service->SelectedLanguageIndex(), 0);
  EXPECT_THAT(service->LanguageCodes(), ElementsAre("pt,pt-BR", "en"));
  service->SelectLanguage(1);
  EXPECT_EQ(Localization::Get("Cat"), "cat");
}

TEST(Localization, WithoutItsAssetShowsKeys) {
  // The file exists but holds another type, which counts as failing to load.
  test::Sandbox game({.files = {{"config/Localization.json", R"({"$type": "TextSheet"})"}}});
  EXPECT_EQ(Localization::Get("Key"), "[Key]");
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Could not load Localization Settings from Resources"));
  // Numbered arguments need no table, so they are still filled in when every lookup by key fails.
  EXPECT_EQ(Localization::SubstituteVariables("{%Key} {$1}", {"one"}), "[%Key] one");
}

TEST(Localization, FallsBackToEnglishAndThenToTheKey) {
  test::Sandbox game(OnDevice("es"));
  // Only the outer text falls back to English. The key nested in it is looked up afresh in
  // Spanish, which gives "gato" inside an English sentence. The warning quotes the text before it
  // is filled.
  EXPECT_EQ(Localization::Get("Test_English"), "only the gato");
  EXPECT_THAT(game.log.TakeWarnings(), ElementsAre("Could not find key Test_English for current language 1. "
                                                   "Falling back to 0 with only the {%Test_Cat}"));
  // With true as the second argument the English text is returned even though Spanish is selected.
  EXPECT_EQ(Localization::Get("Test_Cat", true, {}), "cat");
  EXPECT_EQ(Localization::Get("Test_Nothing"), "[Test_Nothing]");
  EXPECT_EQ(Localization::Get("Test_Unknown"), "[Test_Unknown]");
}

TEST(Localization, FillsPlaceholders) {
  test::Sandbox game(OnDevice("en"));
  SaveManager::SetPersistentVariable("Currencies", "Gems", 12);
  SaveManager::SetGlobalVar("lives", 3);
  // The variable can be addressed by group and name or by this id; the third case below uses both
  // and gets 12 twice.
  const std::string gems = SaveManager::GetPersistentVariableBase("Currencies:Gems")->StringIdVariable();
  // Numbered arguments count from 1, so 0, 2 and a number too large for an int all stay
  // unresolved, shown in square brackets. Arguments reach nested texts too: Test_Greeting receives
  // Mia. A known key without text becomes nothing here, whereas Get shows its name. Anything that
  // is not a well-formed placeholder is left untouched, but {{$1}} contains a valid one and
  // becomes {Mia}.
  const std::pair<std::string, std::string> cases[] = {
      {"{$1}{$1} {$2} {$0} {$99999999999}", "MiaMia [$2] [$0] [$99999999999]"},
      {"{%Test_Greeting}{%Test_Nothing} {%Test_Unknown}", "Hi, Mia [%Test_Unknown]"},
      {"{$Currencies:Gems} {$" + gems + "} {$lives}", "12 12 3"},
      {"{$No:Such} {$none} {$00000000-0000-0000-0000-00000000000a}",
       "[$No:Such] [$none] [$00000000-0000-0000-0000-00000000000a]"},
      {"{x} {} {$} {$1a} {$a b} {%a%} {$a:b:c} {{$1}} {$1",
       "{x} {} {$} {$1a} {$a b} {%a%} {$a:b:c} {Mia} {$1"}};
  for (const auto& [input, filled] : cases)
    EXPECT_EQ(Localization::SubstituteVariables(input, {"Mia"}), filled);
}

TEST(Localization, GivesUpOnPlaceholdersThatNeverEnd) {
  test::Sandbox game(OnDevice("en"));
  // An argument that refers to itself would be replaced by itself for ever. The unresolved form in
  // brackets ends the cycle.
  EXPECT_EQ(Localization::Get("Test_Greeting", {"{$1}"}), "Hi, [$1]");
  const std::string loop = Localization::Get("Test_Loop");
  EXPECT_THAT(loop, testing::StartsWith("[%Test_Loop]"));
  // Every round of replacement could multiply the references by four: 4, 16, 64, 256 and so on.
  // The bound shows that expansion stops early enough to keep the result small.
  EXPECT_LT(loop.size(), 100'000U);
}

TEST(Localization, FormatsAndLeavesABadFormatAsItIs) {
  test::Sandbox game(OnDevice("en"));
  // The format 00 pads 7 to two digits, and doubled braces come out as single ones.
  EXPECT_EQ(Localization::GetFormat("Test_Score", {7, "ten"}), "07 {of} ten");
  EXPECT_EQ(Localization::GetFormat("Test_Score"), "{0:00} {{of}} {1}");
  // The second value is missing, so the whole text is returned raw. A partly filled result is
  // never shown for this case.
  EXPECT_EQ(Localization::GetFormat("Test_Score", {7}), "{0:00} {{of}} {1}");
  EXPECT_EQ(Localization::GetFormat("Test_Stray", {7}), "{0} {x} {");
  const LocalizedString score{"Test_Score", {1, 2.5F}};
  Localization::Instance()->SelectLanguage("es");
  // The text is looked up on conversion, not on construction, so a language chosen in between
  // still applies.
  EXPECT_EQ(std::string(score), "01 de 2.5");
}

TEST(Localization, ReadsParameterColumns) {
  test::Sandbox game(OnDevice("en"));
  EXPECT_EQ(Localization::GetCommand("Test_Cat", "Actor"), "chef");
  EXPECT_EQ(Localization::GetCommand("Test_English", "Pose"), "sad");
  EXPECT_EQ(Localization::GetCommand("Test_Cat", "Pose"), std::nullopt);
  // A language column is not a parameter, even though it sits in the same row.
  EXPECT_EQ(Localization::GetCommand("Test_Cat", "en"), std::nullopt);
  EXPECT_FALSE(Localization::CommandExist("Test_Unknown"));
}

TEST(Localization, BreaksLongWordsByCharacters) {
  // The limit counts characters, not bytes, since ñ takes two bytes in UTF-8. Each piece has four
  // letters, which leaves room for the break within the limit of 5.
  EXPECT_EQ(Localization::BreakWithInvisibleSpaces("añbcdefghijk", 5), "añbc\u200Bdefg\u200Bhijk");
  // The first space turns into an invisible break and the second disappears, while the placeholder
  // stays whole although it is longer than the limit.
  EXPECT_EQ(Localization::BreakWithInvisibleSpaces("a bc {placeholder}", 5), "a\u200Bbc{placeholder}");
  EXPECT_EQ(Localization::BreakWithInvisibleSpaces("ññ ññ", 5), "ññ ññ");
  // A limit of 0 switches breaking off.
  EXPECT_EQ(Localization::BreakWithInvisibleSpaces("abc", 0), "abc");
}

TEST(LocalizationImporter, JoinsSheetsInTheFirstOnesColumnOrder) {
  // The joined text is static state, so each document has to begin here or it would continue the
  // last one.
  LocalizationImporter::StartDocument();
  LocalizationImporter::CheckDocument("Key,en,es\nA,a,á");
  // A sheet that could not be fetched is passed as no value and adds nothing.
  LocalizationImporter::CheckDocument(std::nullopt);
  LocalizationImporter::CheckDocument("Key,es,note,en\nB,\"b,é\",x,\"say \"\"b\"\"\"\nC,c");
  // The second sheet's columns are rearranged to Key, en, es, and its note column is dropped
  // because the first sheet has none. Row C has only a Spanish value, so its English cell stays
  // empty. Cells with commas or quotes are quoted again.
  EXPECT_EQ(LocalizationImporter::newCSV, "Key,en,es\nA,a,á\nB,\"say \"\"b\"\"\",\"b,é\"\nC,,c");
}

TEST(LocalizationImporter, DownloadsEverySheetAndSearchesKeys) {
  test::LoopbackServer server;
  server.Answer("/spreadsheets/d/book/export", {.body = "Key,en\nA,a"});
  auto options = OnDevice("en");
  options.settings = fmt::format(R"({{"servers.sheets": "{}"}})", server.Url());
  test::Sandbox game(options);
  // The host runs the download routine and also owns the callback that receives the result.
  const auto host = engine::SceneObject::Create("Host")->AddComponent<engine::Component>();
  std::string joined;
  const LocalizationDocument book{"book", {{"First", "1"}, {"Second", "2", false}}};
  host->StartRoutine(
      LocalizationImporter::Download(book, {}, {host, [&](std::string text) { joined = text; }}));
  game.RunFrames(10);
  // Both sheets get the same reply, since the server matches on the path alone. That is why row A
  // appears twice under a single header.
  EXPECT_EQ(joined, "Key,en\nA,a\nA,a");
  EXPECT_THAT(server.Requests().at(1).target, HasSubstr("gid=2"));
  // Another document, in its own columns, holds nothing of the last.
  server.Answer("/spreadsheets/d/other/export", {.body = "Key,es\nB,b"});
  host->StartRoutine(LocalizationImporter::Download({"other", {{"Only", "3"}}}, {},
                                                    {host, [&](std::string text) { joined = text; }}));
  game.RunFrames(10);
  EXPECT_EQ(joined, "Key,es\nB,b");
  EXPECT_THAT(LocalizationImporter::listLanguages, ElementsAre("es"));
  // Both searches ignore case and go through the sandbox's own texts, not the downloaded sheets.
  EXPECT_THAT(LocalizationImporter::GetLanguagesStartsWith("TEST_c"), ElementsAre(Pair("Test_Cat", "cat")));
  EXPECT_THAT(LocalizationImporter::GetLanguagesContains("st_noth"), ElementsAre(Pair("Test_Nothing", "")));
}

}  // namespace
}  // namespace Lexiwell
