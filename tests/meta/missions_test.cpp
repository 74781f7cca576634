/*
 * Opens the shop with its missions and its object store in a sandbox, buys furniture and compares
 * the saved records, the store's buttons and the sprites in the scene. Saved values that shape a
 * start are set before the managers are spawned. A purchase then goes either straight to the
 * inventory or through a store button, which also takes stars, and both routes move the current
 * mission on. Sprites and rooms load over later frames, so the tests run a few frames before they
 * look at a picture.
 */
#include "engine/prelude.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "meta/furniture/chapters_object_controller.h"
#include "meta/furniture/in_game_chapter_object.h"
#include "meta/furniture/world_chunk_object.h"
#include "meta/levels/world_level_controller.h"
#include "meta/missions/buy_furni_sub_mission.h"
#include "meta/missions/mision_manager.h"
#include "meta/missions/missions_save_data.h"
#include "meta/object_store/buy_object_button.h"
#include "meta/object_store/object_store_controller.h"
#include "shell/localization/localization.h"
#include "support/sandbox.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The shipped shop, missions and store, without the puzzle, the menus and the tutorial.
class Shop : public testing::Test {
 protected:
  // Call it after any saved values have been set, as the managers spawned here start from them.
  // The four frames give the managers and the first loads time to finish before a test reads
  // anything.
  void Open() {
    game.Spawn(R"({"children": [
      {"template": "parts/event_system"}, {"template": "managers/pools"}, {"template": "managers/currency"},
      {"template": "managers/progress"}, {"template": "managers/missions"}, {"template": "world/camera"},
      {"template": "world/shop"}, {"template": "store/object_store"}]})");
    game.RunFrames(4);
  }

  // The ids are pasted as they are between the brackets of a JSON array, so the caller supplies
  // the quotes and commas, as in "cafe_rug","cafe_table". The doubled braces are how fmt writes a
  // literal brace. The record is replaced whole, with the cafe as its one open chapter.
  void Own(std::string_view ids) {
    game.Set("ChaptersObject/ChaptersObjectInventory",
             fmt::format(R"({{"ChaptersObjectSaveData":{{"ChaptersID":["cafe"],"ObjectIDs":[{}]}}}})", ids));
  }

  static ChaptersObjectController& Inventory() { return *ChaptersObjectController::Instance; }
  static MisionManager& Missions() { return *MisionManager::Instance; }
  static ObjectStoreController& Store() { return *engine::FindComponent<ObjectStoreController>(); }
  // Takes the first renderer found on the object or below it, so for a room's holder it gives the
  // sprite of the room spawned under it. Nothing is checked on the way: the object, its renderer
  // and the sprite must all be there.
  static std::string SpriteAt(std::string_view path) {
    return engine::FindObject(path)->GetComponentInChildren<engine::SpriteRenderer>()->sprite->Path();
  }

  // Lists the offers in the order of the buttons in the scene, which is the order that the player
  // sees. An id is followed by " owned" while the button's blocked image is active.
  static std::vector<std::string> Offers() {
    std::vector<std::string> ids;
    for (const auto button : Store().TransformToSpawnButtons->GetComponentsInChildren<BuyObjectButton>()) {
      ids.push_back(button->CurrentSubMission()->neededObject->ObjectID +
                    (button->BlockedImage->ActiveSelf() ? " owned" : ""));
    }
    return ids;
  }

  test::Sandbox game;
};

TEST_F(Shop, WritesBothRecordsAtOnceAndRefusesDuplicates) {
  Open();
  // With nothing saved beforehand, opening the shop writes a record in which the cafe is already
  // unlocked and no object is owned.
  EXPECT_EQ(game.Saved("ChaptersObject/ChaptersObjectInventory"),
            R"({"ChaptersObjectSaveData":{"ChaptersID":["cafe"],"ObjectIDs":[]}})");
  Inventory().PurchaseObject("cafe_table");
  // Throws away whatever was logged so far, so that the list below holds just the warnings of the
  // two refused calls.
  game.log.TakeWarnings();
  Inventory().PurchaseObject("cafe_table");
  Inventory().UnlockWorldChunk("cafe");
  EXPECT_THAT(game.log.TakeWarnings(),
              ElementsAre("Object cafe_table already exists.", "Chapter cafe is already unlocked."));
  // The table was asked for twice but its progress is 1, and the total below is 1 too: a refused
  // duplicate counts for neither. The inventory was called directly, so the mission follows it
  // without any help from the store.
  EXPECT_EQ(
      game.Saved("Missions/MissionsData"),
      R"({"currentMissionID":"sunny_corner","subMissionsProgress":[{"subMissionID":"buy_cafe_rug","progress":0},)"
      R"({"subMissionID":"buy_cafe_table","progress":1},{"subMissionID":"buy_cafe_plant","progress":0}]})");
  EXPECT_EQ(game.Saved("Missions/TotalSubMissionsCount"), "1");
}

TEST_F(Shop, ListsOwnedOffersLastAndChargesEachOnceAtItsOwnPrice) {
  game.Set("Currencies/Stars", "5");
  Open();
  WorldLevelController::Instance->ActivateWorld(true);
  // The button itself is kept, not its index, because a purchase reorders the list. Both calls
  // therefore reach the same offer, and the stars go from 5 to 3: the table's 2 are taken once.
  const auto table = Store().BuyButtons()[1];
  table->BuyObject();
  table->BuyObject();
  EXPECT_EQ(game.Saved("Currencies/Stars"), "3");
  // Showing the world again rebuilds or refreshes the offers, and must not leave a button twice.
  // The table, second before it was bought, now stands last.
  for (const bool on : {true, false, true}) WorldLevelController::Instance->ActivateWorld(on);
  EXPECT_THAT(Offers(), ElementsAre("cafe_rug", "cafe_plant", "cafe_table owned"));
  EXPECT_THAT(game.Look().texts, Contains("1/3"));

  // Index 0 is looked up afresh for each purchase: once the rug is owned it moves behind the
  // plant, so the second call buys the plant. The two together use up the 3 stars that were left.
  Store().BuyButtons()[0]->BuyObject();
  Store().BuyButtons()[0]->BuyObject();  // It ends the mission, and its button comes back as an offer for 1.
  EXPECT_EQ(game.Saved("Currencies/Stars"), "0");
  EXPECT_THAT(Offers(), ElementsAre("cafe_lamp", "cafe_menu_board", "cafe_counter", "cafe_coffee_bar"));
}

TEST_F(Shop, FinishesAMissionWhoseLastGoalWasSavedAndKeepsItsStoryUntilTheEnd) {
  // Each goal of the mission is saved as reached, yet the record still names that mission as the
  // current one. No purchase is left that could finish it, so the start itself has to move on to
  // the next mission.
  game.Set("Missions/MissionsData",
           R"({"currentMissionID":"sunny_corner","subMissionsProgress":[)"
           R"({"subMissionID":"buy_cafe_rug","progress":1},{"subMissionID":"buy_cafe_table","progress":1},)"
           R"({"subMissionID":"buy_cafe_plant","progress":1}]})");
  Open();
  EXPECT_EQ(Missions().CurrentMission()->id, "fresh_coffee");
  // This reference turns false once the flowchart is destroyed, which is how the test tells
  // whether the story is still there. A frame runs after each event, as a destruction may wait for
  // the end of the frame.
  const auto story = Missions().SpawnedFlowchart();
  Missions().OnFlowchartEventReceived("Intermission");
  game.RunFrames();
  EXPECT_TRUE(story);
  Missions().OnFlowchartEventReceived("End");
  game.RunFrames();
  EXPECT_FALSE(story);
}

TEST_F(Shop, FindsItsPlaceFromTheFurnitureWhenTheSavedMissionIsUnknown) {
  game.Set("Missions/MissionsData",
           R"({"currentMissionID":"gone","subMissionsProgress":[{"subMissionID":"x","progress":1}]})");
  // These are the three pieces of the first mission, the four of the second and one of the third.
  // Counting through them leads past two finished missions to the third with 1 of its 4 goals
  // reached, hence "1/4" below.
  Own(R"("cafe_rug","cafe_table","cafe_plant","cafe_lamp","cafe_menu_board","cafe_counter","cafe_coffee_bar","bakery_mixer")");
  Open();
  EXPECT_EQ(Missions().CurrentMission()->id, "warm_oven");
  EXPECT_EQ(Missions().SavedData().ProgressText(), "1/4");
  // The saved record opened the cafe alone, so the bakery was unlocked during the start, to match
  // the mission that was found.
  EXPECT_TRUE(Inventory().IsWorldChunkUnlocked("bakery"));
  // The story on show belongs to the mission before the current one.
  EXPECT_THAT(Missions().SpawnedFlowchart()->Name(), HasSubstr("fresh_coffee"));
}

TEST_F(Shop, DropsLoadsThatALaterLookHasOvertaken) {
  Open();
  const auto scenery = engine::FindObject("Scenery");
  // Switching the scenery off and on makes its pieces look up their sprites again, and the rug is
  // bought before any frame has run. A load begun for the old look may thus end after the
  // purchase, and must not overwrite the new sprite.
  scenery->SetActive(false);
  scenery->SetActive(true);
  Inventory().PurchaseObject("cafe_rug");
  game.Spawn(
      R"({"name": "Annex", "WorldChunkObject": {"ChapterData": "Chapters/lounge", "ParentTransform": "#",
    "LockedPrefab": "world/rooms/lounge_run_down", "UnlockedPrefab": "world/rooms/lounge_restored"}})");
  // One frame lets the annex begin with its run-down room; the unlocking then comes while that
  // load may still be under way.
  game.RunFrames();
  Inventory().UnlockWorldChunk("lounge");
  game.RunFrames(3);

  EXPECT_EQ(SpriteAt("Rug"), "furniture/cafe/rug");
  EXPECT_EQ(SpriteAt("Annex"), "rooms/lounge_restored");
  // A second child would mean that the overtaken room had been spawned beside the restored one.
  EXPECT_EQ(engine::FindObject("Annex")->GetTransform().ChildCount(), 1);
}

/// Whether the piece with that id shows in the shop.
bool Shows(std::string_view objectID) {
  for (const auto piece : engine::FindComponents<InGameChapterObject>()) {
    if (piece->chapterObject->ObjectID == objectID)
      return piece->GetComponent<engine::SpriteRenderer>()->Enabled();
  }
  // An id that no piece carries throws, so a misspelt one fails the test and doesn't pass for a
  // hidden piece.
  throw std::invalid_argument(std::string(objectID));
}

TEST_F(Shop, AWaitingPieceNeverCoversAPurchaseAndShowsOnceItIsBoughtItself) {
  // The lounge is open with two pieces owned and the cafe with none, so the scene holds pieces
  // that wait to be bought next to pieces that are owned.
  game.Set(
      "ChaptersObject/ChaptersObjectInventory",
      R"({"ChaptersObjectSaveData":{"ChaptersID":["cafe","lounge"],"ObjectIDs":["lounge_rug","lounge_sofa"]}})");
  Open();
  for (const char* waiting :
       {"lounge_floor_lamp", "lounge_gramophone", "lounge_tea_table", "lounge_yarn_basket"})
    EXPECT_FALSE(Shows(waiting)) << waiting;
  // The fireplace isn't owned either and still shows: being unbought is not enough to hide a
  // piece.
  EXPECT_TRUE(Shows("lounge_sofa") && Shows("lounge_rug") && Shows("lounge_fireplace"));

  // The flag tells whether the cafe table shows after that purchase. The plant leaves it in view,
  // the rug hides it, the lamp doesn't bring it back, and its own purchase does. The purchases add
  // up, so their order matters.
  const std::pair<const char*, bool> purchases[] = {
      {"cafe_plant", true}, {"cafe_rug", false}, {"cafe_lamp", false}, {"cafe_table", true}};
  for (const auto& [purchase, tableShows] : purchases) {
    Inventory().PurchaseObject(purchase);
    game.RunFrames(2);
    EXPECT_EQ(Shows("cafe_table"), tableShows) << purchase;
    EXPECT_TRUE(Shows(purchase)) << purchase;
  }
}

TEST_F(Shop, ReportsSpritesThatAreMissing) {
  const auto object = engine::Assets::Create<ChapterObject>();
  object->ObjectSprite = {"nowhere"};
  object->UnlockedSprites = {{"lid", SpriteIds::Main, {"nowhere"}}};
  int empties = 0;
  // The object is passed as the callback's owner, and the lambda counts the answers that bring no
  // sprite.
  const ChapterObject::OnSprite count{object,
                                      [&](engine::Ref<engine::Sprite> sprite) { empties += !sprite; }};
  object->LoadAsset(count);
  object->LoadAsset(count);
  object->LoadUnlockedSprite(SpriteIds::Main, count);
  object->LoadLockedSprite(SpriteIds::SubSprite_2, count);
  game.RunFrames(2);
  // Two from LoadAsset, one from the unlocked sprite and one from the locked one: each request
  // gets its answer even though the sprite is missing, and the second LoadAsset is not swallowed
  // by the first.
  EXPECT_EQ(empties, 4);
  EXPECT_THAT(
      game.log.TakeErrors(),
      testing::IsSupersetOf({"Error al cargar el asset.", "LoadUnlockedSprite, error loading sprite: lid"}));
  EXPECT_THAT(game.log.TakeWarnings(),
              Contains("LoadLockedSprite, invalid or not found sprite reference: SubSprite_2"));
}

TEST_F(Shop, LooksUpIconsByIdAndOpensARoomForNothing) {
  const auto objects = engine::Assets::Create<ChapterObjectsData>();
  // Both entries have the same id, and just the one whose sprite exists ends up handing over an
  // icon.
  for (const char* sprite : {"furniture/cafe/rug", "nowhere"}) {
    objects->ChapterObjects.push_back(engine::Assets::Create<ChapterObject>());
    objects->ChapterObjects.back()->ObjectID = "rug";
    objects->ChapterObjects.back()->ObjectSprite = {sprite};
  }
  std::vector<std::string> icons;
  // The lambda uses the icon without checking it, so it relies on not being called when a lookup
  // or a load fails.
  const ChapterObject::OnSprite keep{
      objects, [&](engine::Ref<engine::Sprite> icon) { icons.push_back(icon->Path()); }};
  objects->GetChapterObjectSprite("rug", keep);
  objects->GetChapterObjectSprite("sofa", keep);
  game.RunFrames(2);
  EXPECT_THAT(icons, ElementsAre("furniture/cafe/rug"));
  EXPECT_THAT(game.log.TakeErrors(), testing::IsSupersetOf({"ChapterObject with ID sofa not found.",
                                                            "No se pudo cargar el sprite."}));

  Open();
  const auto annex = game.Spawn<WorldChunkObject>(
      R"({"name": "Annex", "WorldChunkObject": {"ChapterData": "Chapters/lounge", "ParentTransform": "#",
    "LockedPrefab": "world/rooms/lounge_run_down", "UnlockedPrefab": "world/rooms/lounge_restored"}})");
  game.RunFrames(2);
  EXPECT_EQ(SpriteAt("Annex"), "rooms/lounge_run_down");
  // No stars were saved for this test, so the room can open only if it costs nothing.
  annex->PurchaseWorldChunk();
  game.RunFrames(2);
  EXPECT_TRUE(Inventory().IsWorldChunkUnlocked("lounge"));
  EXPECT_EQ(SpriteAt("Annex"), "rooms/lounge_restored");
}

TEST_F(Shop, SellsEveryPieceOnceInAnOpenRoomAndTellsEveryStoryForAHundredStars) {
  game.Set("Currencies/Stars", "100");
  Open();
  WorldLevelController::Instance->ActivateWorld(true);
  std::set<std::string> stories;
  // The 44 purchases cost exactly the 100 stars set above: none are left at the end, and the store
  // has nothing more to offer.
  for (int bought = 0; bought < 44; ++bought) {
    const auto offer = Store().BuyButtons().at(0);
    const auto object = offer->CurrentSubMission()->neededObject;
    const auto places = engine::FindComponents<InGameChapterObject>();
    // The piece on offer must stand in the scene exactly once. None would mean that its room is
    // not open yet, and two that a purchase would change both.
    EXPECT_EQ(std::ranges::count(places, object, &InGameChapterObject::chapterObject), 1) << object->ObjectID;
    const auto mission = Missions().CurrentMission();
    for (const std::string& key : {"Object_" + object->ObjectID, mission->title, mission->description}) {
      EXPECT_TRUE(Lexiwell::Localization::KeyExist(key)) << key;
    }
    offer->BuyObject();
    game.RunFrames(2);
    // Taps through the story, if the purchase brought one, until its flowchart is gone. The limit
    // of 40 taps ends the test when a story gets stuck, where the loop would otherwise run
    // forever. Names go into a set, so a story counts once however many taps it takes.
    for (int taps = 0; Missions().SpawnedFlowchart(); ++taps) {
      ASSERT_LT(taps, 40);
      stories.insert(Missions().SpawnedFlowchart()->Name());
      game.Wait(0.5);
      game.Tap({270, 300});
    }
  }
  EXPECT_EQ(game.Saved("Currencies/Stars"), "0");
  EXPECT_EQ(stories.size(), 11);
  EXPECT_EQ(engine::FindComponents<InGameChapterObject>().size(), 44);
  EXPECT_THAT(Offers(), ElementsAre());
  EXPECT_THAT(game.Look().texts, Contains("Home sweet home"));
}

TEST(MissionProgress, AMissionWithNothingToBuyLeavesItsBarEmpty) {
  // With no entries the share would be nought divided by nought, so 0 is expected. An entry whose
  // progress has gone past its goal, such as 2, still counts as one finished goal: "1/1" and a
  // share of 1.
  const struct {
    std::vector<SubMissionProgress> entries;
    const char* text;
    float share;
  } cases[] = {{{}, "0/0", 0}, {{{"a", 1}, {"b", 0}}, "1/2", 0.5F}, {{{"a", 2}}, "1/1", 1}};
  for (const auto& [entries, text, share] : cases) {
    const MissionsSaveData progress{.subMissionsProgress = entries};
    EXPECT_EQ(progress.ProgressText(), text);
    EXPECT_EQ(progress.ProgressShare(), share) << text;
  }
}

}  // namespace
