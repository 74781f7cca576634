/*
 * Checks small helpers: event channels, asset loading by key or label, path records, CSV parsing,
 * shuffles and the lookup of operations by name. The tests that need a world spawn objects from
 * JSON in a sandbox, trigger them and compare what was recorded, in order, with an exact list. The
 * others call the helpers directly, on values of their own.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprites/sprite.h"
#include "foundation/assets/asset_paths.h"
#include "foundation/assets/glim_fetchables.h"
#include "foundation/collections/list_shuffles.h"
#include "foundation/events/custom_game_event.h"
#include "foundation/events/events_list.h"
#include "foundation/modules/code_module.h"
#include "foundation/text/csv_reader.h"
#include "support/sandbox.h"

namespace VeziRivezurev {
namespace {

using namespace engine;
using namespace Events;
using namespace GlimFetchables;
using testing::ElementsAre;
using testing::HasSubstr;

class Notebook : public CustomGameEventListener<int> {
 public:
  static void Describe(Type<Notebook>& type) {
    type.Field("channel", &Notebook::channel)
        .Field("response", &Notebook::response)
        .Operation("Note", &Notebook::Note);
  }
  Ref<CustomGameEvent<int>> CustomEvent() const override { return channel; }
  const CallList<int>& CustomResponse() const override { return response; }
  void Note(int number) { notes.push_back(number); }

  Ref<CustomGameEvent<int>> channel;
  CallList<int> response;
  std::vector<int> notes;
};

TEST(EventChannels, SendFromTheLastListenerToTheFirst) {
  test::Sandbox game({.files = {{"config/bell.json", R"({"$type": "GameEvent"})"}}});
  // Registered before the spawn, whose JSON creates such a channel in place.
  Register<CustomGameEvent<int>>();
  const auto notebook = game.Spawn<Notebook>(R"({
      "Notebook": {"channel": {}, "response": "Notebook.Note"},
      "EventsList": {"events": [{"call": "GameEvent.Send", "on": "bell"}]},
      "children": [
        {"GameEventListener": {"Event": "bell", "Response": {"call": "Notebook.Note", "with": 1}}},
        {"GameEventListener": {"Event": "bell", "Response": [{"call": "Notebook.Note", "with": 2},
                                                             {"call": "SceneObject.SetActive", "with": false}]}},
        {"GameEventListener": {"Event": "bell", "Response": {"call": "Notebook.Note", "with": 3}}},
        {"GameEventListener": {}}]})");
  // Only index 0 is in the list; -1 and 1 must do nothing.
  for (const int index : {-1, 0, 1, 0}) notebook->GetComponent<EventsList>()->InvokeEvent(index);
  notebook->channel->Send(7);
  // The first send gives 3, 2, 1, from the last child to the first. The child that notes 2
  // switches itself off during that send, so the next gives 3, 1. The 7 comes through the
  // notebook's own channel.
  EXPECT_THAT(notebook->notes, ElementsAre(3, 2, 1, 3, 1, 7));
}

TEST(Fetchables, CallBackWithTheAssetOrNone) {
  test::Sandbox game(
      {.files = {{"text/notes/a.txt", "a"}, {"text/notes/b.txt", "b"}, {"templates/Crate.json", "{}"}}});
  const auto host = game.Spawn<EventsList>(R"({"EventsList": {}})");
  std::vector<std::string> got;
  // Captures the list by reference, so the routines must finish before it goes out of scope. A
  // missing asset is noted as "-".
  const auto note =
      OnLoaded<Sprite>::Unowned([&](Ref<Sprite> sprite) { got.push_back(sprite ? sprite->Name() : "-"); });
  host->StartRoutine(LoadFetchableSprite("icons/coin", note));
  host->StartRoutine(LoadFetchableSprite("icons/none", note));
  host->StartRoutine(LoadFetchableSpriteObject("icons", "star", note));
  host->StartRoutine(LoadFetchableSpriteObject("icons", "none", note));
  host->StartRoutine(LoadFetchableType<Sprite>("none", note));
  host->StartRoutine(LoadAssetReferenceSprite({"icons/gem"}, note));
  // Starting a routine calls nothing back yet; the results come once frames run, in the order of
  // the starts.
  EXPECT_TRUE(got.empty());
  game.RunFrames();
  EXPECT_THAT(got, ElementsAre("coin", "-", "star", "-", "-", "gem"));
  // Of the three misses only this one logs an error; the other two just hand none to the callback.
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("LoadFetchableSprite, invalid key: icons/none"));

  got.clear();
  const auto named = [&](auto asset) { got.push_back(asset ? asset->Name() : "-"); };
  host->StartRoutine(LoadFetchableSceneObject("Crate", OnLoaded<SceneObject>::Unowned(named)));
  host->StartRoutine(LoadFetchableSceneObject("Nothing", OnLoaded<SceneObject>::Unowned(named)));
  host->StartRoutine(LoadFetchableAudioClip("furnish", OnLoaded<AudioClip>::Unowned(named)));
  game.RunFrames();
  EXPECT_THAT(got, ElementsAre("Crate", "-", "furnish"));
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("LoadFetchableSceneObject, invalid key: Nothing"));

  EXPECT_EQ(LoadFetchablesByLabel<TextAsset>("notes").value().size(), 2);
  // An unknown label calls back with a list that tests false, and logs two errors.
  host->StartRoutine(LoadFetchablesByLabelAsync<TextAsset>(
      "none", +[](AssetList<TextAsset> list) { EXPECT_FALSE(list); }));
  game.RunFrames();
  EXPECT_THAT(game.log.TakeErrors(),
              ElementsAre("Error loading Fetchable with label: none", HasSubstr("none")));
}

TEST(Fetchables, PathRecords) {
  EXPECT_EQ(ResourcesAssetPath("Inventory", "InventoryDatabase", ".asset").AssetFullPath,
            "Assets/Resources/Inventory/InventoryDatabase.asset");
  // The 2 fills {0} to give "Rooms/2/Looks", and FolderName is that without its last part. "Rooms"
  // alone leaves nothing.
  EXPECT_EQ(FetchablesFolderPathFormat("Rooms/{0}/Looks", 2).FolderName, "Rooms/2");
  EXPECT_EQ(ResourcesFolderPath("Rooms").FolderName, "");
}

TEST(CsvReader, SplitsRowsAndFields) {
  using Rows = std::vector<CsvReader::Row>;
  // Edge cases of the parser: empty text has no rows, a comma at the end of a line opens one more
  // empty field, and blank lines or a final line break add no row. Spaces are dropped before a
  // field but kept after it. A quote opens a quoted field only at its start, and one that is never
  // closed runs to the end of the text.
  const std::pair<const char*, Rows> cases[] = {
      {"", {}},
      {"a,\"b,\nc\",d", {{"a", "b,\nc", "d"}}},
      {R"("say ""hi""")", {{"say \"hi\""}}},
      {"a,b\r\nc", {{"a", "b"}, {"c"}}},
      {"a,b,", {{"a", "b", ""}}},
      {"a,\n\n  b", {{"a", ""}, {"b"}}},
      {"a,b\r\n", {{"a", "b"}}},
      {"x ", {{"x "}}},
      {"5\"", {{"5\""}}},
      {"\"open", {{"open"}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(CsvReader::Parse(text), rows) << text;
}

TEST(Shuffles, KeepTheElementsAndAnyFixedStart) {
  // A fixed seed keeps the run repeatable; otherwise a shuffle could by chance return the sorted
  // order and fail the check below.
  Random::Seed(3);
  const std::vector<int> sorted{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  auto even = sorted;
  auto biased = sorted;
  // The 2 is the count of leading elements that stay put, here 0 and 1.
  ListExtensionMethods::Shuffle(even, 2);
  Utility::ListExtentions::Shuffle(biased);
  for (const auto& list : {even, biased}) {
    EXPECT_NE(list, sorted);
    EXPECT_TRUE(std::ranges::is_permutation(list, sorted));
  }
  EXPECT_EQ(std::pair(even[0], even[1]), std::pair(0, 1));
}

TEST(CodeModules, FindAnOperationByExactNamesAndSignature) {
  AppDomain domain;
  // The plus turns the lambda into a plain int(*)(int), and the lookups below must ask for that
  // same signature.
  domain.Load("Game").AddOperation(
      "Oven", "Bake", +[](int buns) { return 2 * buns; });
  EXPECT_FALSE(AppDomainExtensions::GetAssemblyByName(domain, "game"));
  const CodeModule& module = *AppDomainExtensions::GetAssemblyByName(domain, "Game");
  EXPECT_EQ(module.FindOperation<int(int)>("Oven", "Bake")(4), 8);
  EXPECT_FALSE(module.FindOperation<void()>("Oven", "Bake"));
  EXPECT_FALSE(module.FindOperation<int(int)>("Oven", "Clean"));
}

}  // namespace
}  // namespace VeziRivezurev
