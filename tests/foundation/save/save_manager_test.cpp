/*
 * Exercises the store of saved variables in memory: finding a variable, reading and writing it as
 * a typed value, and applying operations to it. A variable keeps its value as text beside a
 * declared type, so most checks compare the text after a write or the conversion on a read. The
 * fixture starts every test with the same definitions, in which Shop:Cups is an int with the
 * default 7. Refused writes are recognised by the log and by the value that stays in place.
 */
#include <gmock/gmock.h>

#include "engine/types/space_codecs.h"
#include "foundation/save/persistent_variable.h"
#include "foundation/save/save_controller.h"
#include "foundation/save/test_definitions.h"
#include "foundation/save/variable_disk.h"

namespace {

using namespace Glimmerbark::VeziRivezurev;
using engine::DateTime;
using engine::Guid;
using test::SaveId;
using testing::ElementsAre;
using testing::IsEmpty;

// A type the store has no text form of its own for; the described fields let it be saved as JSON.
struct Cat {
  static void Describe(engine::Type<Cat>& type) { type.Field("name", &Cat::name).Field("naps", &Cat::naps); }
  std::string name;
  std::vector<int> naps;
};

struct SaveStore : testing::Test {
  // Dereferences the result directly, so the path must be one that the test definitions contain.
  static VariableBase& At(std::string_view path) { return *SaveManager::GetPersistentVariableBase(path); }

  test::Sandbox game{test::WithTestDefinitions()};
};

TEST_F(SaveStore, ADefinedVariableHasItsOwnDefault) {
  bool def = false;
  // The default in the definition wins over the caller's 99. The flag tells that nothing has been
  // written yet.
  EXPECT_EQ(SaveManager::GetPersistentVariable("Shop", "Cups", def, 99), 7);
  EXPECT_TRUE(def);
  // Writing a value equal to the default still counts as set: the result is 7 as before, but the
  // flag turns false.
  SaveManager::SetPersistentVariable("Shop", "Cups", 7);
  EXPECT_EQ(SaveManager::GetPersistentVariable("Shop:Cups", def, 99), 7);
  EXPECT_FALSE(def);
  // This id has no definition, so here the caller's own default is returned.
  EXPECT_EQ(SaveManager::GetPersistentVariable(Guid::Parse(SaveId(9)), def, 99), 99);
  EXPECT_TRUE(def);
  EXPECT_EQ(SaveManager::GetPersistentVariable("Shop", "Nothing", "literal"), "literal");
}

TEST_F(SaveStore, FindsVariablesByEveryKindOfName) {
  // An id, a path, and a path with further parts all lead to the same variable; what follows the
  // second colon is ignored.
  for (const std::string& index : {SaveId(1), std::string("Shop:Cups"), std::string("Shop:Cups:more")}) {
    EXPECT_EQ(SaveManager::GetPersistentVariable(index, 0), 7) << index;
  }
  // Ids and paths are compared case-sensitively, and a path without a name finds nothing.
  for (const char* index : {"ABCDEF00-0000-0000-0000-000000000001", "shop:Cups", "Shop:", "", "Gone:Stray"}) {
    EXPECT_FALSE(SaveManager::ExistPersistentVariable(index)) << index;
  }
  EXPECT_TRUE(SaveManager::ExistPersistentVariable(SaveId(8)));
  EXPECT_TRUE(At("Shop:Cups").GetCollection()->IsEditable());
  EXPECT_FALSE(At("Cats:Cat").GetCollection()->IsEditable());
  EXPECT_FALSE(SaveManager::Store().Collections.Collections[0].IsEditable());

  const auto tutorials = SaveManager::Store().VariablesFromOwner(Glimmerbark::VarOwner::Tutorial);
  ASSERT_EQ(tutorials.size(), 1U);
  EXPECT_EQ(tutorials[0]->FullPath(), "Cats:Cat");
  EXPECT_THAT(SaveManager::Store().VariablesIDFromOwner(Glimmerbark::VarOwner::Tutorial),
              ElementsAre(engine::Guid::Parse(SaveId(7))));
}

TEST_F(SaveStore, WritesEachTypeInItsTextForm) {
  // Sets the value, compares the stored text, then reads it back with the same type, so the text
  // must keep the whole value.
  const auto check = [](std::string_view path, const auto& value, std::string_view text) {
    SaveManager::SetPersistentVariable(path, value);
    EXPECT_EQ(At(path).Value(), text);
    EXPECT_EQ(SaveManager::GetPersistentVariable(path, value), value);
  };
  check("Shop:Cups", -42, "-42");
  check("Shop:Milk", 0.00001F, "1E-05");
  check("Shop:Sign", "Café", "Café");
  check("Shop:Open", false, "False");
  check("Cats:Fed", DateTime(2000, 3, 5, 14, 7, 9).AddSeconds(0.5), "2000-03-05 14:07:09.5000000");
  check("Cats:ShopTime", 0.333333333333333, "0.333333333333333");
  // The constructor takes w first, while the text puts it last: w is 1 and y is 0.5.
  check("Cats:Cat", engine::Quat(1, 0, 0.5F, 0), R"({"x":0.0,"y":0.5,"z":0.0,"w":1.0})");
  const engine::Mat4 matrix({1, 2, 3, 4}, {5, 6, 7, 8}, {9, 0, 1, 2}, {3, 4, 5, 6});
  At("Cats:Cat").SetValue(matrix);
  EXPECT_EQ(At("Cats:Cat").GetValue<engine::Mat4>(), matrix);
  // A warning would mean that a value was written to a variable of another type.
  EXPECT_THAT(game.log.TakeWarnings(), IsEmpty());
}

TEST_F(SaveStore, AMismatchedWriteIsConvertedOrRefused) {
  VariableBase& cups = At("Shop:Cups");
  // A number of another type is converted to the declared one, with a warning: 2.5 is stored as 2
  // in an int.
  cups.SetValue(2.5F);
  EXPECT_EQ(cups.Value(), "2");
  EXPECT_THAT(game.log.TakeWarnings(), ElementsAre("The type dont match in Cups"));
  cups.SetValue(std::int64_t{12});
  EXPECT_EQ(cups.Value(), "12");
  cups.SetValue(true);

  // Text that is not a number, and a number beyond the range of an int, throw. Types that cannot
  // be converted at all are logged instead. Either way the 1 stored from true is kept.
  EXPECT_THROW(cups.SetValue("many"), std::invalid_argument);
  EXPECT_THROW(cups.SetValue(3e9), std::overflow_error);
  cups.SetValue(DateTime());
  cups.SetValue(Cat());
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Invalid Cast in Cups!!!", "Invalid Cast in Cups!!!"));
  EXPECT_EQ(cups.Value(), "1");
}

TEST_F(SaveStore, ReadsConvertToTheTypeAskedFor) {
  const VariableBase& cups = At("Shop:Cups");
  EXPECT_EQ(cups.GetValue<float>(), 7.0F);
  EXPECT_EQ(cups.GetValue<std::int64_t>(), 7);
  EXPECT_EQ(cups.GetValue<std::string>(), "7");
  // Without a type argument the value comes back in the variable's declared type.
  EXPECT_EQ(cups.GetValue(), PlainValue(7));
  EXPECT_THROW(cups.GetValue<Cat>(), InvalidCastError);
  EXPECT_THROW(At("Shop:Sign").GetValue<int>(), std::invalid_argument);
}

TEST_F(SaveStore, DropsWritesThatHaveNoPlace) {
  SaveManager::SetPersistentVariable("Cats:Cat", true);
  SaveManager::SetPersistentVariable("Shop:Open", Cat());
  SaveManager::SetPersistentVariable("Shop:Nothing", 1);
  SaveManager::SetPersistentVariable("Shop", "Nothing", 1);
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("ERROR: 00000000-0000-0000-0000-000000000000 Dont exist"));
  // None of the four writes may mark the store as changed.
  EXPECT_FALSE(SaveController::dirty);
}

TEST_F(SaveStore, EveryWriteRaisesTheChangeEventWithTheValueInPlace) {
  // The listener captures nothing, so the list has to be static to be reachable from it.
  static std::vector<int> seen;
  At("Shop:Cups").ChangeVariableEvent.Add([] { seen.push_back(At("Shop:Cups").GetValue<int>()); });
  // The second write changes nothing, yet the event is raised again. The listener reads the store,
  // so the value must be in place before the event.
  for (const int cups : {3, 3}) SaveManager::SetPersistentVariable("Shop:Cups", cups);
  EXPECT_THAT(seen, ElementsAre(3, 3));
}

TEST_F(SaveStore, AHandleGivesCopiesOfItsRecord) {
  // The optional type lets a variable without a value read as empty instead of failing.
  const PersistentVariable<std::optional<Cat>> cat(SaveId(7), "Cats", "Cat");
  EXPECT_FALSE(cat.Value());
  cat.SetValue(Cat{"Mochi", {1, 2}});
  // Changes a temporary copy; the record is altered by SetValue alone, as the text on the next
  // line shows.
  cat.Value()->name = "Changed";
  EXPECT_EQ(cat.ToString(), R"({"name":"Mochi","naps":[1,2]})");
  // Cat has no equality operator, so the handle does not even equal itself.
  EXPECT_FALSE(cat.Equals(cat));
  cat.SetValue(std::nullopt);
  EXPECT_FALSE(cat.Value());

  const PersistentVariable<int> cups(SaveId(1), "Shop", "Cups");
  // Id 9 is not defined, so this handle falls back to its own 7. Equality and hash go by the
  // value, which is the same as that of the defined variable.
  const PersistentVariable<int> undefined(SaveId(9), "Shop", "Cups", 7);
  EXPECT_TRUE(cups.Equals(undefined) && cups.Equals(7));
  EXPECT_EQ(cups.GetHashCode(), undefined.GetHashCode());
  // The first argument must be an id; a name there throws at construction.
  EXPECT_THROW(PersistentVariable<int>("Cups", "Shop", "Cups"), std::invalid_argument);
}

TEST_F(SaveStore, GlobalValuesOutlastARestartOfTheStore) {
  EXPECT_FALSE(SaveManager::GetGlobalVar("testing", false));
  SaveManager::SetGlobalVar("testing", true);
  SaveManager::SetGlobalVar("shown", DateTime(2026, 1, 2));
  // Rebuilds the collections from their definitions. The global values and their types must
  // survive it, and Shop must still have four variables, not eight.
  SaveManager::RestartCollection();
  EXPECT_TRUE(SaveManager::GetGlobalVar("testing", false));
  EXPECT_EQ(SaveManager::GetStringGlobalVar("shown"), "2026-01-02 00:00:00.0000000");
  // Global values are not converted: reading a bool as an int throws, unlike a read of a defined
  // variable.
  EXPECT_THROW(SaveManager::GetGlobalVar("testing", 0), InvalidCastError);
  EXPECT_EQ(SaveManager::GetGlobalType("shown"), &typeid(DateTime));
  EXPECT_FALSE(SaveManager::GetGlobalType("unset"));
  EXPECT_FALSE(SaveManager::GetStringGlobalVar("unset"));
  EXPECT_EQ(At("Shop:Cups").GetCollection()->Vars.size(), 4U);
}

TEST_F(SaveStore, SearchesNames) {
  // A function pointer carries no default arguments, so all three are passed in each call.
  const auto find = &SaveManager::GetPersistentVariableMatchWith;
  // False matches anywhere in the collection or the name, ignoring case; true matches from the
  // start of the path. That is why "hop" then finds nothing, though "Shop" contains it.
  EXPECT_THAT(find("HOP", false, nullptr),
              ElementsAre("Shop:Cups", "Shop:Milk", "Shop:Sign", "Shop:Open", "Cats:ShopTime"));
  EXPECT_THAT(find("hop", true, nullptr), IsEmpty());
  EXPECT_THAT(find("shop:", true, &typeid(bool)), ElementsAre("Shop:Open"));
  // With a colon, the part before it must be the whole collection name, and the part after it may
  // be anywhere in the variable's name. "Sh" is not a whole collection name, so the next search is
  // empty.
  EXPECT_THAT(find("shop:i", false, nullptr), ElementsAre("Shop:Milk", "Shop:Sign"));
  EXPECT_THAT(find("Sh:Cups", false, nullptr), IsEmpty());
  EXPECT_THAT(SaveManager::GetAllVariablesKeys(&typeid(int)),
              ElementsAre(testing::Pair("Shop:Cups", SaveId(1))));
}

TEST_F(SaveStore, AppliesOperationsThatSuitTheVariable) {
  using enum VarOperations;
  // For an int starting at 7: 7 / 2 gives 3, 7 - 9.5 is -2.5 and is stored as -2, and 7 to the
  // power of 99 is held at the largest int. Division by zero and unreadable operands are refused.
  // An unknown operation number may also be accepted and change nothing, as 9 does.
  const struct {
    const char* path;
    VarOperations operation;
    const char* value;
    const char* result;  // Null when it is refused.
  } cases[] = {{"Shop:Cups", Division, "2", "3"},       {"Shop:Cups", Modulus, "-4", "3"},
               {"Shop:Cups", Subtraction, "9.5", "-2"}, {"Shop:Cups", Exponentiation, "99", "2147483647"},
               {"Shop:Cups", Negation, "", "-7"},       {"Shop:Cups", VarOperations(9), "1", "7"},
               {"Shop:Cups", Division, "0", nullptr},   {"Shop:Cups", Addition, "x", nullptr},
               {"Shop:Cups", Assign, "2.5", nullptr},   {"Shop:Cups", VarOperations(-2), "1", nullptr},
               {"Cats:ShopTime", Floor, "2", "3"},      {"Shop:Milk", Multiplication, "3", "1.5"},
               {"Shop:Open", Negation, "", "False"},    {"Shop:Open", Addition, "1", nullptr},
               {"Shop:Sign", Negation, "", nullptr},    {"Shop:Sign", Assign, "{", "{"},
               {"Cats:Cat", Assign, "{", nullptr},      {"Cats:Cat", Assign, "{}", "{}"}};
  for (const auto& [path, operation, value, result] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", path, engine::EnumName(operation), value));
    VariableBase& variable = At(path);
    // Each case starts from the default, so the rows do not depend on one another and a refused
    // operation must leave exactly that default.
    SaveManager::ApplyOperation(variable, {.operation = Reset});
    EXPECT_EQ(SaveManager::ApplyOperation(variable, {"", value, operation}), result != nullptr);
    EXPECT_EQ(variable.Value(), result ? result : variable.defaultValue);
    // The final log line has to agree with the returned result in both directions.
    EXPECT_EQ(game.log.TakeInfos().back() == "Invalid operation for variable type", result == nullptr);
  }
}

TEST_F(SaveStore, ABadOperationDoesNotStopTheRest) {
  // The doubled braces are literal ones for the formatter. The first entry has an unreadable id
  // and the second an unreadable value; the third sets 5 and the fourth adds 1, which makes 6. The
  // call still reports success.
  EXPECT_TRUE(SaveManager::JSONAssimilation(fmt::format(
      R"({{"Variables": [{{"idVariable": "?"}}, {{"idVariable": "{0}", "value": "x"}},
          {{"idVariable": "{0}", "value": "5"}}, {{"idVariable": "{0}", "value": "1", "operation": 2}}]}})",
      SaveId(1))));
  EXPECT_EQ(At("Shop:Cups").Value(), "6");
  // The log line shows the value from before the addition, 5, not the operand or the result.
  EXPECT_EQ(game.log.TakeInfos().back(), "Addition Int 5");
}

TEST_F(SaveStore, DeclarationsDescribeADefinition) {
  VariableRev declared = At("Shop:Cups").GetVariableRev();
  // A declaration must survive the trip through its stored form unchanged.
  EXPECT_EQ(VariableRev(VariableDisk(declared)), declared);
  const NewVariableInfo<int> typed("Shop", "Cups", 7, "", Guid::Parse(SaveId(1)));
  EXPECT_TRUE(declared == typed);
  // The description takes part in the comparison, so a change to it alone makes the two differ.
  declared.description = "Clean ones";
  EXPECT_FALSE(declared == typed);
  // A default of a described type is kept as JSON, in which the list that was not given appears as
  // empty.
  EXPECT_EQ(NewVariableInfo<Cat>("Cats", "Cat", {"Mochi"}, "", {}).defValueString,
            R"({"name":"Mochi","naps":[]})");
}

}  // namespace
