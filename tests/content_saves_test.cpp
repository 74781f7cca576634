/*
 * Searches the content for names of save variables and checks them against the definitions that
 * SaveManager holds. VariablesNamedIn picks the names out of raw text by pattern, without parsing
 * the file, so it works for each kind of text file. UndefinedVariablesInContent runs it over all
 * assets and scenes and keeps the names that nothing defines. The last test looks at the
 * definitions themselves.
 */
#include <regex>

#include <gmock/gmock.h>

#include "economy/market.h"
#include "engine/assets/asset_library.h"
#include "foundation/save/save_controller.h"
#include "foundation/save/save_manager.h"
#include "support/sandbox.h"

namespace {

using namespace Glimmerbark::VeziRivezurev;

/// The index texts of the variables that a content file names, in each of the ways that content can.
std::vector<std::string> VariablesNamedIn(const std::string& text) {
  static const std::regex kGuid("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}");
  static const std::regex kPlaceholder(R"(\{\$(\w+:\w+)\})");
  // The delimiter re is needed because the pattern itself contains a parenthesis followed by a
  // quote, which would end a plain raw string. Group 2 is the whole path and group 3 its
  // collection.
  static const std::regex kPath(R"re(("key": )?"((\w+):\w+)")re");
  static const std::regex kTutorialFlag(R"re("SaveTutorialKey": *"([^"]+)")re");
  // The iterators point to the pattern and into the text, so both must outlive the range. The
  // patterns are static for that reason too, and temporaries must not be passed.
  const auto each = [&text](const std::regex& pattern) {
    return std::ranges::subrange(std::sregex_iterator(text.begin(), text.end(), pattern),
                                 std::sregex_iterator());
  };
  std::vector<std::string> names;
  for (const auto& match : each(kGuid)) names.push_back(match[0]);
  for (const auto& match : each(kPlaceholder)) names.push_back(match[1]);
  // Content gives this flag without its collection: "unseen" becomes "Tutorial:unseen".
  for (const auto& match : each(kTutorialFlag)) names.push_back("Tutorial:" + match.str(1));
  for (const auto& match : each(kPath)) {
    // After "key": a quoted pair always counts as a variable. Elsewhere it counts only if its
    // first half is a known collection, so "Settings:Musik" is reported but a time such as "12:30"
    // is not.
    if (match[1].matched || SaveManager::ExistCollection(match.str(3))) names.push_back(match[2]);
  }
  return names;
}

std::vector<std::string> UndefinedVariablesInContent() {
  const engine::ContentIndex& index = engine::GetSystem<engine::AssetLibrary>().Index();
  // Inventories and items have GUIDs too, which they declare.
  std::string declared;
  // All declared GUIDs are joined into one text, which is enough to look one up with find.
  for (const auto inventory : engine::Assets::LoadAll<InventoryData>("")) {
    declared += inventory->UniqueID();
    for (const auto item : inventory->Items()) declared += item->uniqueID;
  }
  std::vector<std::string> undefined;
  for (const auto* files : {&index.AssetFiles(), &index.SceneFiles()}) {
    for (const auto& [path, file] : *files) {
      // These kinds are skipped before their bytes are read.
      if (file.kind == "art" || file.kind == "sound" || file.kind == "fonts") continue;
      for (const std::string& name : VariablesNamedIn(file.ReadBytes())) {
        if (!SaveManager::ExistPersistentVariable(name) && declared.find(name) == declared.npos)
          undefined.push_back(file.name + " " + name);
      }
    }
  }
  return undefined;
}

TEST(AllContent, NamesOnlyDefinedSaveVariables) {
  // The planted file shows that the search finds each kind of mistake, and nothing that is right.
  test::Market game({.files = {{"text/planted.txt", R"({$Names:Nobody} {$Currencies:Coins} "Settings:Musik"
      "key": "Nowhere:Flag" "SaveTutorialKey": "unseen" "12:30" 00000000-0000-0000-0000-000000000001)"}}});
  // The match is exact, so it proves two things: the five planted mistakes are found, and the real
  // content adds none. The planted {$Currencies:Coins} and "12:30" must not appear.
  EXPECT_THAT(
      UndefinedVariablesInContent(),
      testing::UnorderedElementsAre("text/planted.txt Names:Nobody", "text/planted.txt Settings:Musik",
                                    "text/planted.txt Nowhere:Flag", "text/planted.txt Tutorial:unseen",
                                    "text/planted.txt 00000000-0000-0000-0000-000000000001"));
}

TEST(AllContent, SaveVariablesAreDistinctAndHaveReadableDefaults) {
  test::Sandbox game;
  for (const VariableBase& variable : SaveManager::Store().Variables) {
    SCOPED_TRACE(variable.FullPath());
    // Comparing addresses reveals duplicates: if two variables shared an id or a path, the lookup
    // could return only one of them, and the other would fail here.
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(variable.IdVariable()), &variable);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(variable.FullPath()), &variable);
    EXPECT_TRUE(PersistentTypeData::IsReadable(variable.defaultValue, variable.idType));
  }
}

}  // namespace
