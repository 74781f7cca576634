/*
 * Checks the authoring data: project keys with their registry and generated source, and the
 * dictionaries that are saved or asked by two keys. The registry keeps namespaces and classes in
 * two lists matched by index. Merging and generating both walk these lists, so they must stay in
 * step.
 */
#include <gmock/gmock.h>

#include "engine/types/field_json.h"
#include "foundation/authoring/flowchart_dictionaries.h"
#include "foundation/authoring/inspector_attributes.h"
#include "foundation/collections/multi_key_dictionary.h"
#include "foundation/collections/serializable_dictionary_with_extra.h"
#include "foundation/keys/keys_file.h"
#include "foundation/keys/var_checker_data.h"
#include "support/sandbox.h"

namespace {

using testing::ElementsAre;

TEST(ProjectKeys, ComeFromTheSettings) {
  // The settings replace one key; ProjectName keeps its built-in value.
  test::Sandbox game({.settings = R"({"keys": {"IDGame": "12"}})"});
  EXPECT_EQ(VeziRivezurev::KeysFile::IDGame(), "12");
  EXPECT_EQ(VeziRivezurev::KeysFile::ProjectName(), "Puddlewhisk");
  EXPECT_EQ(VarCheckerData::Instance()->Class.back().Variable.size(), 28U);
}

TEST(ProjectKeys, AnUpdateAddsWhatIsBuiltInAndKeepsTheAuthorsOwn) {
  VarCheckerData other;
  other.Namespace = {"Mine", "", "VeziRivezurev"};
  // Class[i] holds the names and values for Namespace[i]. The third class is empty, so the merge
  // has to fill it.
  other.Class = {{{"Key"}, {"1"}}, {{"RateURL_Android", "Extra"}, {"mine", "2"}}, {}};
  // The argument is changed in place as well as written to JSON. Missing built-in names are put in
  // around the author's, and a value the author has set, such as "mine", stays.
  const std::string json = VarCheckerData().UpdateJSON(other);
  EXPECT_THAT(other.Namespace, ElementsAre("Mine", "", "Firebase", "AdjustKeys", "VeziRivezurev"));
  EXPECT_THAT(other.Class[0].Variable, ElementsAre("Key"));
  EXPECT_THAT(other.Class[1].Variable, ElementsAre("RateURL_IOS", "RateURL_Android", "Extra"));
  EXPECT_THAT(json, testing::HasSubstr(R"(["FirebaseURL","GoogleWebClientId"])"));
  EXPECT_EQ(other.GetStativVar("", "RateURL_Android"), "mine");
  // Indexes refer to the merged list, where 4 is now VeziRivezurev.
  EXPECT_EQ(other.DefaultValue(4, 10), "0");
  EXPECT_TRUE(other.IsSystemVar("", "RateURL_Android"));
  // The author's own names are not system ones, nor is anything in an unknown namespace.
  EXPECT_FALSE(other.IsSystemVar(1, "Extra") || other.IsSystemVar("Mine", 0) ||
               other.IsSystemVar("None", "Key"));
}

TEST(ProjectKeys, GenerateOneClassForEachNamespaceWithKeys) {
  VarCheckerData registry;
  registry.Namespace = {"", "Empty", "Shop"};
  registry.Class = {{{"A", "Gone"}, {"1", ""}}, {}, {{"B"}, {"say \"hi\""}}};
  // Adding a name that exists keeps its value "1", and removing an index past the end changes
  // nothing.
  registry.Class[0].AddVariable("A", "again");
  registry.Class[0].RemoveVariable("Gone");
  registry.Class[0].RemoveVariable(5);
  EXPECT_THAT(registry.GenerateVarsFile(),
              ElementsAre(VarCheckerData::comment, "public static class KeysFile", "{",
                          "\tpublic static string A = \"1\";", "}", "", "namespace Shop", "{",
                          "\tpublic static class KeysFile", "\t{",
                          "\t\tpublic static string B = \"say \\\"hi\\\"\";", "\t}", "}", ""));
}

TEST(Dictionaries, ExtrasTravelWithTheirEntries) {
  using Catalogue = SerializableDictionaryWithExtra<std::string, int, bool>;
  const std::string json = engine::ToJson(Catalogue({{"pie", 1}, {"bun", 2}}, {false, true}));
  // The three arrays go by position in the order of insertion: "pie" comes before "bun", so these
  // are not sorted. Extra 1 therefore belongs to "bun".
  EXPECT_EQ(json, R"({"keys":["pie","bun"],"values":[1,2],"extraData":[false,true]})");
  Catalogue copy;
  engine::Codec<Catalogue>::Copy(engine::FromJson<Catalogue>(json), copy, {});
  EXPECT_EQ(copy.at("bun"), 2);
  EXPECT_TRUE(copy.GetExtraData(1));
  // With two entries the valid indexes are 0 and 1; the values next to them on both sides throw.
  for (const int index : {-1, 2}) EXPECT_THROW(copy.GetExtraData(index), std::out_of_range);
}

TEST(Dictionaries, AskingForTwoKeysAddsNothing) {
  MultiKeyDictionary<int, std::string, int> table;
  // A lookup through operator[] would create the outer entry, as it does in the standard maps, and
  // the table would no longer be empty.
  EXPECT_FALSE(table.ContainsKey(1, "a"));
  EXPECT_TRUE(table.empty());
  table[1]["a"] = 5;
  EXPECT_TRUE(table.ContainsKey(1, "a"));
}

}  // namespace
