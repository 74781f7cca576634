/*
 * Prepares the content files of a sandbox before the game in it starts, then offers short ways to
 * what the game made of them. Stocked adds the inventories, the catalogue and the save definitions
 * to the options, and the constructor passes the result on to StorySandbox. The static helpers
 * read the running game, so they need a Market, or another sandbox built from Stocked, to be
 * alive.
 */
#pragma once

#include <fstream>
#include <sstream>

#include "economy/inventory/inventory_database.h"
#include "economy/trading/n_store_object.h"
#include "engine/core/strings.h"
#include "flowkit/story_sandbox.h"
#include "foundation/save/save_manager.h"

namespace test {

/// The game with the inventories and the catalogue of tests/content/config/Market in place of its own, and
/// the save variables that they need. The player has 100 pennies.
class Market : public StorySandbox {
 public:
  // Catalogue indexes.
  static constexpr int kCake = 7, kTeapot = 0, kHoney = 12, kCheese = 20, kFish = 21, kBrushing = 4;
  // These ids must stay equal to those of Pennies and Opened in SaveDefinitions, which are written
  // out there a second time.
  static constexpr char kPennies[] = "c0000000-0000-4000-8000-000000000001";
  static constexpr char kOpened[] = "c0000000-0000-4000-8000-000000000002";

  explicit Market(SandboxOptions options = {}) : StorySandbox(Stocked(std::move(options))) {}

  /// For another kind of sandbox. Files that `options` has already are kept.
  static SandboxOptions Stocked(SandboxOptions options) {
    options.files.insert({
        {"config/Inventory/InventoryDatabase.json",
         R"({"$type": "InventoryDatabase", "inventories": ["Market/Pantry", "Market/Purse"]})"},
        {"config/Stores/Trading.json", Read(TestContent() / "config/Market/Catalogue.json")},
        {"config/SaveManager/CollectionsNew.json", SaveDefinitions()},
    });
    return options;
  }

  // The result is dereferenced at once, so the name must exist in the test inventories. The same
  // holds for Store.
  static InventoryItemData& Item(const std::string& name) { return *InventoryDatabase::GetItemByName(name); }
  static NStoreObject& Store(std::string_view name) { return *TradingManager::GetStore(name); }
  static double Pennies() { return SaveManager::GetPersistentVariable(kPennies, 0.0); }

 private:
  static std::string Read(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty text here, not an error.
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
  }

  static std::string SaveDefinitions() {
    std::vector<std::string> records;
    // The three digits complete the last group of the GUID: nine zeros and 101 make its twelve
    // places. Doubled braces are how fmt writes single ones, so each default is "{}", an empty
    // JSON object.
    for (const int id : {101, 102, 103, 104, 105, 201, 202}) {
      records.push_back(fmt::format(R"({{"id": "b0000000-0000-4000-8000-000000000{0}",
          "name": "InventoryItemStoredData_{0}", "type": "String", "default": "{{}}"}})",
                                    id));
    }
    // Takes the place of one collection in a list and therefore starts and ends as an element of
    // it: first Market, then InventoryStoredData again, now filled with the records.
    const std::string collections = R"({"name": "Market", "variables": [
        {"id": "c0000000-0000-4000-8000-000000000001", "name": "Pennies", "type": "Double", "default": "100"},
        {"id": "c0000000-0000-4000-8000-000000000002", "name": "Opened", "type": "DateTime", "default": "2026-12-24"},
        {"id": "c0000000-0000-4000-8000-000000000003", "name": "OldHoney", "type": "Int", "default": "4"}]},
        {"name": "InventoryStoredData", "variables": [)" +
                                    engine::Join(records, ",") + "]}";
    // The search goes by text, not by JSON structure, so the empty collection must be spelled in
    // the game's file exactly as here, spaces included, for the test variables to get in.
    return engine::Replace(Read(SourceFolder() / "content/config/SaveManager/CollectionsNew.json"),
                           R"({"name": "InventoryStoredData", "variables": []})", collections);
  }
};

}  // namespace test
