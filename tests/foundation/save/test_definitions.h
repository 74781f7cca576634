/*
 * Supplies sandbox options that hold a miniature save-definition file and, through SaveId, the ids
 * of its variables, where 1 to 8 match entries in the JSON, so that SaveId(3) is the id of "Sign".
 */
#pragma once

#include "support/sandbox.h"

namespace test {

/// The GUID of a variable of `WithTestDefinitions`, by its last digit.
inline std::string SaveId(int digit) { return fmt::format("abcdef00-0000-0000-0000-00000000000{}", digit); }

/// One variable of each type, in place of the game's.
inline SandboxOptions WithTestDefinitions() {
  // The odd entries are cases of their own: "ToDelete" has no variables, 7 has the type "Null" and
  // an owner but no default, and 8 stands outside the collections, names one that is not in the
  // list and has no type.
  return {.files = {{"config/SaveManager/CollectionsNew.json", R"({
    "$type": "VeziRivezurev.SaveController",
    "Collections": [
      {"name": "ToDelete"},
      {"name": "Shop", "variables": [
        {"id": "abcdef00-0000-0000-0000-000000000001", "name": "Cups", "type": "Int", "default": "7"},
        {"id": "abcdef00-0000-0000-0000-000000000002", "name": "Milk", "type": "Float", "default": "0.5"},
        {"id": "abcdef00-0000-0000-0000-000000000003", "name": "Sign", "type": "String", "default": "Hi"},
        {"id": "abcdef00-0000-0000-0000-000000000004", "name": "Open", "type": "Bool", "default": "True"}]},
      {"name": "Cats", "variables": [
        {"id": "abcdef00-0000-0000-0000-000000000005", "name": "Fed", "type": "DateTime", "default": "2000-01-01"},
        {"id": "abcdef00-0000-0000-0000-000000000006", "name": "ShopTime", "type": "Double", "default": "9"},
        {"id": "abcdef00-0000-0000-0000-000000000007", "name": "Cat", "type": "Null", "owner": "Tutorial"}]}],
    "Variables": [
      {"id": "abcdef00-0000-0000-0000-000000000008", "name": "Stray", "collection": "Gone", "default": "1"}]})"}}};
}

}  // namespace test
