/*
 * Loads the authored content and checks what would otherwise show only when a player gets to it:
 * drawings, texts, flowcharts and labels. Each test sets up a Sandbox first and then walks the
 * content index, either file by file or, through ForEachAuthored, component by component.
 * CharactersMissingFrom and BracedIn turn a text into something that can be compared, and
 * ExpectWholeRow applies them to one text in all its languages. Most checks go on after a failure,
 * so one run lists many faults.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_library.h"
#include "engine/core/encoding.h"
#include "engine/scene/scene_loader.h"
#include "engine/text/any_label.h"
#include "engine/text/fonts/font.h"
#include "engine/text/label.h"
#include "engine/text/layout/shaped_text.h"
#include "engine/text/layout/text_layout.h"
#include "flowkit/flow/flowchart.h"
#include "shell/localization/labels/localized_text_mesh.h"
#include "shell/localization/tables/index_object.h"
#include "shell/localization/tables/text_sheet.h"
#include "support/sandbox.h"

namespace {

using namespace engine;

const ContentIndex& Index() { return GetSystem<AssetLibrary>().Index(); }

TEST(AllContent, Loads) {
  test::Sandbox game;
  for (const auto& [path, file] : Index().AssetFiles()) EXPECT_NO_THROW(Assets::Load<Object>(path));
  for (const auto& [name, file] : Index().SceneFiles()) EXPECT_NO_THROW(SceneLoader::Build(name));
}

TEST(AllContent, DrawingsUseOnlyWhatTheLoaderShows) {
  test::Sandbox game;
  for (const auto& [path, file] : Index().AssetFiles()) {
    if (file.location.extension() != ".svg") continue;
    const std::string svg = file.ReadBytes();
    // The opening bracket without the rest of the tag finds an element with or without attributes.
    for (const char* dropped : {"<use", "<text", "<pattern", "<clipPath", "<mask", "<filter", "rgba("}) {
      EXPECT_EQ(svg.find(dropped), std::string::npos) << file.name << " has " << dropped;
    }
    // The space after the word limits the search to opening tags with attributes, of linear and
    // radial gradients alike. The text up to the next closing bracket holds those attributes.
    for (auto at = svg.find("Gradient "); at != std::string::npos; at = svg.find("Gradient ", at + 1)) {
      const std::string tag = svg.substr(at, svg.find('>', at) - at);
      // The closing quote must follow the number directly, so x1="0.5" is reported while x1="50%"
      // passes.
      EXPECT_THAT(tag, testing::Not(testing::ContainsRegex(" ([xy][12]|[cf][xy]|r)=\"[-.0-9]+\"")))
          << file.name << " needs percentages";
    }
  }
}

/// Visits the components of every template and scene.
void ForEachAuthored(const std::function<void(Component&, const ContentFile&)>& visit) {
  const auto search = [&](const SceneObject& top, const ContentFile& file) {
    // Inactive objects are included, since much of the authored content may start hidden.
    for (const auto found : top.GetComponentsInChildren<Component>(Inactive::Include)) visit(*found, file);
  };
  for (const auto& [path, file] : Index().AssetFiles()) {
    if (file.kind == "templates") search(*Assets::Load<SceneObject>(path), file);
  }
  // The result of Build is a temporary that lives to the end of this statement, so the scene stays
  // alive during the search but not after it. A visitor must not keep its components.
  for (const auto& [name, file] : Index().SceneFiles()) search(SceneLoader::Build(name)->Holder(), file);
}

std::string CharactersMissingFrom(const Font& font, std::string_view text) {
  // Works on whole characters instead of bytes, so that one accented letter is looked up as one.
  // Blanks are left out because they need no drawing.
  std::u32string missing = ToUtf32(text);
  std::erase_if(missing,
                [&](char32_t character) { return IsBlank(character) || font.HasCharacter(character); });
  return ToUtf8(missing);
}

// Gives "{0}" and "{1}" for the text "{0} of {1}". Being a set, it ignores order and repetition,
// which translations may change.
std::set<std::string> BracedIn(std::string_view text) {
  std::set<std::string> braced;
  for (auto at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
    braced.emplace(text.substr(at, text.find('}', at) - at + 1));
  }
  return braced;
}

void ExpectWholeRow(const std::string& key, Lexiwell::TextSheet::Cells cells) {
  SCOPED_TRACE(key);
  const auto& languages = Lexiwell::Localization::Instance()->indexLanguage->Language;
  for (const auto& language : languages) {
    const std::string& text = cells[language.languageHeader];
    EXPECT_NE(text, "") << "lacks " << language.languageHeader;
    // The first language is the measure: a translation that loses or misspells a placeholder
    // differs from it.
    EXPECT_EQ(BracedIn(text), BracedIn(cells[languages.front().languageHeader]));
    // Each font must cover each language, because a text is not tied to one font here.
    for (const auto font : Assets::LoadAll<Font>("Fonts"))
      EXPECT_EQ(CharactersMissingFrom(*font, text), "") << font->Name();
  }
}

TEST(AllContent, EachTextIsWrittenOnceAndInEveryLanguage) {
  test::Sandbox game;
  std::set<std::string> keys;
  for (const auto sheet : Assets::LoadAll<Lexiwell::TextSheet>("")) {
    EXPECT_THAT(sheet->Path(), testing::StartsWith("Texts/"));
    for (const auto& [key, cells] : sheet->texts) {
      // The set spans all sheets, so a key repeated in another sheet is found as well.
      EXPECT_TRUE(keys.insert(key).second) << key << " is repeated in " << sheet->Path();
      ExpectWholeRow(key, cells);
    }
  }
  // Equal numbers show that Localization knows as many keys as the sheets hold, so it has not left
  // a sheet out.
  EXPECT_EQ(keys.size(), Lexiwell::Localization::GetKeys().size());
}

TEST(AllContent, FlowchartCommandsAreSetUpAndTheirTextsKnown) {
  test::Sandbox game;
  // A summary is faulty if it reports an error itself, or if it still holds the opening of a
  // placeholder that should have been filled in.
  const auto faulty =
      testing::AnyOf(testing::StartsWith("Error"), testing::HasSubstr("{%"), testing::HasSubstr("[%"));
  ForEachAuthored([&](Component& component, const ContentFile& file) {
    const auto flowchart = Ref(component).As<Flowkit::Flowchart>();
    if (!flowchart) return;
    for (const auto block : flowchart->Blocks()) {
      for (const auto& command : block->Commands()) {
        EXPECT_THAT(command->GetSummary(), testing::Not(faulty)) << file.name << ": " << command->LogName();
      }
    }
  });
}

TEST(AllContent, LabelsNameKnownKeysAndCharacters) {
  using namespace Lexiwell;
  test::Sandbox game;
  // Code gives a key to a label that is authored without one.
  const auto expectKnown = [](const std::string& key, const ContentFile& file) {
    EXPECT_TRUE(key.empty() || Localization::KeyExist(key)) << file.name << " names the unknown text " << key;
  };
  ForEachAuthored([&](Component& component, const ContentFile& file) {
    // A component is tried as each type in turn, and an empty result skips the check. One
    // component may pass more than one of these tests.
    const Ref found(component);
    if (const auto label = found.As<LocalizedTextComponent<Label>>()) expectKnown(label->Key(), file);
    if (const auto label = found.As<LocalizedTextComponent<WorldLabel>>()) expectKnown(label->Key(), file);
    if (const auto label = found.As<LocalizedTextMesh>()) expectKnown(label->key, file);
    if (const auto label = found.As<AnyLabel>()) {
      // Only the font that the label shows matters here, unlike in ExpectWholeRow, which has no
      // label to ask.
      EXPECT_EQ(CharactersMissingFrom(*label->ShownFont(), label->text), "") << file.name;
    }
  });
}

TEST(AllContent, EveryObjectsNameFitsOneLineOfItsCard) {
  test::Sandbox game;
  game.Spawn(R"({"template": "parts/canvas", "children": [{"template": "store/offer"}]})");
  // One frame lets the canvas lay out the card, so the label has its real width before texts are
  // measured in it.
  game.RunFrames(1);
  const Ref<Label> name = FindObject("Offer/Name")->GetComponent<Label>();
  // Reads the source file directly, because the test needs the texts of all languages, not just
  // the current one.
  const auto texts =
      nlohmann::json::parse(std::ifstream(test::SourceFolder() / "content/text/Texts/furniture.json"));
  for (const auto& [key, languages] : texts["texts"].items()) {
    for (const auto& [language, text] : languages.items()) {
      name->text = text;
      // Layout is asked right after the text changes, without a frame in between, so the loop
      // stays quick for the whole list.
      EXPECT_EQ(name->Layout().LineCount(), 1) << key << " in " << language;
    }
  }
}

}  // namespace
