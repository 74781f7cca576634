/*
 * Drives a staged game through scene changes, calls of activities, taps, outfits and camera moves,
 * and checks the screen, the events and the save. The activities of a scene are picked from a seed
 * that is renewed with the hour, and forced ones are added on top, so tests move the clock to get
 * a new pick. Distances on the screen are turned into world units through kHalfView. Much of this
 * state is static and outlives a world, which is why the closing suite starts a second world after
 * the first and checks that it begins afresh.
 */
#include <functional>

#include "economy/inventory/inventory_database.h"
#include "economy/trading/trading_manager.h"
#include "engine/animation/machines/animator.h"
#include "engine/input/input.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/ui/graphics/image.h"
#include "foundation/locator/glim.h"
#include "foundation/save/save_manager.h"
#include "narrative/activities/n_activity_database.h"
#include "narrative/actors/n_actor_activity_controller.h"
#include "narrative/camera/camera_drag.h"
#include "narrative/dialogue/say/glim_say_dialog.h"
#include "narrative/gates/n_activities_appear_dates.h"
#include "narrative/gates/n_activity_exclusions_manager.h"
#include "narrative/scenes/n_scene_data.h"
#include "narrative/scenes/overwritten_wait_activity.h"
#include "narrative/selection/selection_state.h"
#include "narrative/stage_sandbox.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "shell/transitions/transition_controller.h"
#include "support/analytics.h"

/// Lets only Biscuit into its scene.
class Doorman final : public NSceneObject {
  // Ignores the activities it is offered and answers with its own id.
  ActivityIds OnSceneLoadStart(const ActivityIds&) override { return {1004}; }
  // Makes the answer above the complete list. Without it the activities asked for could appear
  // beside 1004.
  bool OnlyLoadOverwrittenActivities() const override { return true; }
};

namespace {

using engine::Vec2;
using engine::Vec3;
using test::StageSandbox;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::Pair;
using testing::UnorderedElementsAre;
using Wait = NSceneController::RuntimeData::OverwrittenWaitActivity;

constexpr int kMiso = 1002;
// Both ids belong to scene 1, so these actors can be looked up only after a visit there.
constexpr int kNana = 1005;
/// The middle of Miso, and a bare wall, while the camera is at its start.
constexpr Vec2 kOnMiso{270, 470};
constexpr Vec2 kOnWall{400, 150};
/// Half the width of the view on the rooms' plane.
constexpr float kHalfView = 5.196F;

// Looks her up afresh on each call, since a scene change destroys the old object. The reference is
// empty while her scene is not showing.
engine::Ref<NActorActivityController> Nana() {
  return NSceneManager::FindGeneratedActivity(kNana).As<NActorActivityController>();
}

// The part must exist under Rig, as the result is dereferenced unchecked. The returned reference
// lives only as long as this Nana does.
engine::SpriteRenderer& PartOfNana(const std::string& name) {
  return *Nana()->GetTransform().Find("Rig/" + name)->GetComponent<engine::SpriteRenderer>();
}

// The old scene must stay until the screen is nearly dark, and the swap happens beneath the fade.
// At 0.7 seconds scene 1 still shows, at 0.9 scene 2 does, and by 1.5 the fade is over and the
// scene is reported ready.
TEST(NarrativeScenes, AChangeFadesAndIsReported) {
  StageSandbox game;
  test::StartAnalytics(game);
  game.Visit(1);
  // The first visit is not reported, so the single event found below belongs to the command.
  EXPECT_THAT(game.Events(), testing::IsEmpty());
  const auto cafe = NSceneManager::CurrentScene();
  // Serves as the owner of the subscription. Being declared after the sandbox, it is destroyed
  // before it.
  engine::Object listener;
  NSceneManager::OnSceneIsReady.Add(&listener, [] { engine::Log("ready"); });

  game.Tell(R"({"$type": "ChangeToScene", "sceneID": 2})");
  game.RunSeconds(0.7);
  EXPECT_GT(Glim::Transitions()->FadeValue(), 0.85F);
  EXPECT_TRUE(NSceneManager::IsShowing(1));
  game.RunSeconds(0.2);
  EXPECT_THAT(game.Shown(), UnorderedElementsAre(2001, 2002));
  EXPECT_THAT(game.log.TakeInfos(), Not(Contains("ready")));
  game.RunSeconds(0.6);
  EXPECT_THAT(game.log.TakeInfos(), Contains("ready"));
  EXPECT_EQ(Glim::Transitions()->FadeValue(), 0);

  const auto events = game.Events();
  ASSERT_EQ(events.size(), 1U);
  EXPECT_EQ(events[0].name, "SceneLoad");
  EXPECT_THAT(events[0].params,
              IsSupersetOf({Pair("IDScene", "2"), Pair("Region", "1"), Pair("Automatic", "False")}));
  EXPECT_EQ(game.Pref("LastLoadedScene"), "2");
  // Not quite a full hour is left, because the seconds run so far have already gone from it.
  EXPECT_EQ(NSceneManager::LeftTimeForSceneShuffle().Minutes(), 59);
  EXPECT_FALSE(cafe);
  // Inactive objects are counted too, so activities of the old scene that were merely hidden would
  // be noticed.
  EXPECT_EQ(engine::FindComponents<NActivityController>(engine::Inactive::Include).size(), 2U);
  EXPECT_EQ(engine::FindObject("Activities")->GetTransform().ChildCount(), 2);
}

TEST(NarrativeScenes, TheSameActivitiesReturnWithinTheHourAndAfterARestart) {
  // Declared first so that the folder outlasts both worlds that save into it.
  const test::TemporaryFolder data;
  // A process of its own ensures that the second world knows the first only through the save, not
  // through static state.
  test::InOwnProcess([&] {
    StageSandbox game({.dataFolder = data.Path(), .localTime = {2026, 12, 20, 10, 20, 0}});
    game.Visit(1);
    const ActivityIds first = game.Shown();
    game.Visit(2);
    game.Visit(1);
    EXPECT_EQ(game.Shown(), first);
    // The child process cannot hand back a variable, so the list travels in a text field of the
    // save.
    game.Set("Names/PlayerName", engine::Join(first, " "));
    game.Do("pause");
  });
  // The seed differs but 10:59 is in the same hour as 10:20, so the saved seed has to decide, not
  // the new one. One minute later the hour changes and a reload is due.
  StageSandbox game({.dataFolder = data.Path(), .seed = 2, .localTime = {2026, 12, 20, 10, 59, 0}});
  game.Visit(1);
  EXPECT_EQ(game.Saved("Names/PlayerName"), engine::Join(game.Shown(), " "));
  EXPECT_FALSE(NGameManager::CheckForSceneReload());

  game.Do("clock +60");
  EXPECT_TRUE(NGameManager::CheckForSceneReload());
  game.RunSeconds(2);
  EXPECT_TRUE(NSceneController::RuntimeData::SeedChangedInLastLoad());
  EXPECT_NE(game.Saved("Names/PlayerName"), engine::Join(game.Shown(), " "));
}

TEST(NarrativeScenes, ForcedActivitiesAndTakenItemsLastUntilTheReseed) {
  StageSandbox game;
  const auto scones = engine::Assets::Load<InventoryItemData>("story/Scones");
  scones->SetAmount(5);
  game.Visit(1);
  const auto story = game.Tell(R"({"$type": "CallActivity", "activityID": [2003]})");
  EXPECT_EQ(story->FindBlock("Init")->Commands()[0]->GetSummary(),
            R"("MisoBakes" of the scene "Garden" in "Outdoors" Region)");
  // Allows time for the change of scene, since activity 2003 is in scene 2 while scene 1 is
  // showing.
  game.RunSeconds(2);
  // The right edge lies at 16.2 and the camera stops half a view before it, at about 11.0.
  EXPECT_NEAR(Glim::GetCameraDrag()->Position().x, 16.2 - kHalfView, 0.01)
      << "as near to it as the bounds allow";
  game.Visit(1);
  game.Visit(2);
  // The forced activity comes first, ahead of the scene's own pick, even after leaving and
  // returning.
  EXPECT_THAT(game.Shown(), ElementsAre(2003, 2001, 2002));
  EXPECT_EQ(
      game.Saved("Activities/Garden"),
      R"({"overwrittenActivities":[2003],"overwrittenActivitiesWithoutRandom":[],"priorityActivities":[],)"
      R"("seedStepSinceLastLoad":0,"usedItems":[7]})");
  // Scene 2 was loaded twice, yet only one scone was taken, because the item is noted as used. The
  // new seed clears that note, and the reload below takes the next one.
  EXPECT_EQ(scones->GetAmount(), 4);

  game.Do("clock +3600");
  NSceneManager::ReloadCurrentSceneWithoutTransition({}, false);
  EXPECT_THAT(game.Shown(), UnorderedElementsAre(2001, 2002));
  EXPECT_EQ(scones->GetAmount(), 3);
}

TEST(NarrativeScenes, ANewcomerReplacesItsRivalWithoutAReload) {
  // The scene is visited with 1003 on purpose, as that is the activity which 1004 cannot share it
  // with.
  StageSandbox game;
  game.Visit(1, {1003});
  const auto miso = NSceneManager::FindGeneratedActivity(kMiso);
  game.Tell(R"({"$type": "CallActivity", "activityID": [1004], "keepActivities": true})");
  game.RunSeconds(2);
  // A reload would have destroyed Miso, so a living reference shows that the newcomer was added to
  // the running scene.
  EXPECT_TRUE(miso);
  EXPECT_THAT(game.Shown(), testing::AllOf(Contains(1004), Not(Contains(1003))));
  game.Visit(2);
  game.Visit(1);
  EXPECT_THAT(game.Shown(), testing::AllOf(Contains(1004), Not(Contains(1003))));

  // Hiding switches the object off but does not remove the activity. It can still be found, and
  // the check still answers that it is there.
  const auto story = game.Tell(R"({"$type": "HideActivity", "activityId": 1004},
      {"$type": "CheckActivityInScene", "activityIDToCheck": 1004, "existVariable": "there"})",
                               R"("BooleanVariable": {"key": "there"})");
  EXPECT_TRUE(story->GetVariable<Flowkit::BooleanVariable>("there")->Value());
  EXPECT_FALSE(NSceneManager::FindGeneratedActivity(1004)->GetObject().ActiveSelf());
}

TEST(NarrativeScenes, ASceneObjectHasItsSayInItsOwnSceneOnly) {
  // Registered before the sandbox loads the template, whose JSON names the type.
  engine::Register<Doorman>();
  StageSandbox game({.files = {{"templates/doorman.json", R"({"Doorman": {}})"}}});
  NActivityDatabase::GetSceneById(1)->sceneObjects = {engine::Assets::Load<Doorman>("doorman")};
  // Miso is asked for explicitly and still kept out, as the scene object has the last word. In
  // scene 2, which does not list it, the usual pick appears.
  game.Visit(1, {kMiso});
  EXPECT_THAT(game.Shown(), ElementsAre(1004));
  game.Visit(2);
  EXPECT_THAT(game.Shown(), UnorderedElementsAre(2001, 2002));
}

TEST(NarrativeScenes, AWaitActivityHoldsEverySceneUntilItEndsOrIsReset) {
  StageSandbox game;
  game.Visit(1);
  // An activity without an AppearMode cannot be waited for, so the call returns false and logs an
  // error.
  EXPECT_FALSE(Wait::Overwrite(kMiso, engine::TimeSpan(1, 0, 0)));
  EXPECT_THAT(game.log.TakeErrors(),
              ElementsAre(testing::StartsWith("Activity 1002 doesn't has AppearMode")));
  game.Tell(
      R"({"$type": "CallWaitActivity", "activityID": 2003, "TimeSpan": {"value": 10, "type": "Minutes"}})");
  game.RunSeconds(2);
  EXPECT_THAT(game.Shown(), ElementsAre(2003, 2001));
  EXPECT_EQ(game.Saved("Activities/OverwrittenWaitActivity"), R"({"id":2003,"end":false})");
  EXPECT_EQ(Wait::LeftWaitTime().Minutes(), 9);
  game.Drag({100, 150}, kOnWall);
  // The bounds would stop the camera near 11.0, but the wait activity is shown at its own spot and
  // the drag must leave it there.
  EXPECT_EQ(Glim::GetCameraDrag()->Position().x, 12) << "beyond the bounds, and not to be dragged";

  // Ten minutes pass, so the time is up. That alone does not release the scenes, and the visit to
  // scene 1 still ends in scene 2.
  game.Do("clock +600");
  game.Visit(1);
  EXPECT_TRUE(NSceneManager::IsShowing(2)) << "nobody has ended it";
  game.Tell(R"({"$type": "ResetOverwrittenWaitActivity"})");
  game.Visit(1);
  EXPECT_TRUE(NSceneManager::IsShowing(1));

  Wait::Overwrite(2003, engine::TimeSpan(0, 1, 0));
  // The reverse case: ending it early is not enough either, and the activity stays until its
  // minute has passed. Both conditions must be met.
  Wait::EndOverwrite();
  EXPECT_TRUE(Wait::ActivityData());
  game.Do("clock +60");
  EXPECT_FALSE(Wait::ActivityData());
}

// With no scenes loaded, the scene commands must log or do nothing and let the block continue. The
// final line shows that they did: the variable starts as true and the check has set it to False.
TEST(NarrativeScenes, InTheShippedGameEveryCommandGoesOn) {
  test::StorySandbox game;
  const auto story = game.Tell(
      R"(
      {"$type": "ChangeToScene", "sceneID": 1}, {"$type": "CallActivity", "activityID": [1002]}, {"$type": "CallActivity"},
      {"$type": "CallWaitActivity", "activityID": 5}, {"$type": "HideActivity"}, {"$type": "BlockCamera"},
      {"$type": "CheckIfExistActivity", "sourceVariable": "there"}, {"$type": "SetActivityStartAppearDate", "mode": "NeverAgain"},
      {"$type": "GlimActorSay", "autoFill": true, "storyText": "Anyone there? {$there}", "userNameVariable": "me"})",
      R"("BooleanVariable": {"key": "there", "value": true}, "StringVariable": {"key": "me", "value": "Pip"})");
  EXPECT_THAT(game.log.TakeErrors(),
              ElementsAre("Scene with id 1 not found.", testing::_, "No scene to reload."));
  EXPECT_THAT(game.ReadLine(), UnorderedElementsAre("Pip", "Anyone there? False"));
  EXPECT_FALSE(story->HasExecutingBlocks());
  EXPECT_EQ(NActivityDatabase::SceneCount(), 0);
}

// Every launch reads these, so a missing or broken one is an error in the log.
TEST(NarrativeScenes, TheShippedGameHasTheTablesButNoSceneManager) {
  test::Sandbox game;
  EXPECT_TRUE(TradingManager::tradingObject());
  EXPECT_TRUE(InventoryDatabase::AssetInstance());
  EXPECT_TRUE(NActivityDatabase::Scenes().empty());
  EXPECT_TRUE(SaveManager::ExistCollection("Activities"));
  const engine::TypeInfo& manager = *engine::FindType<NGameManager>();
  // Goes through the registered types, so a scene manager linked into the game by mistake would be
  // named here. The base class and StoryManager are exempt.
  for (const engine::TypeInfo* type : engine::AllTypes()) {
    const bool baseOrTests = type == &manager || type == engine::FindType<StoryManager>();
    EXPECT_TRUE(baseOrTests || !type->DerivesFrom(manager)) << type->name;
  }
}

TEST(ActivityTaps, ATapThroughTheDragCameraRunsInit) {
  StageSandbox game;
  test::StartAnalytics(game);
  game.Visit(1);
  // Marks Miso as recently changed. The mark is cleared by the tap that opens the dialogue, which
  // is checked after it.
  NActivitiesAppearDates::AddDate(kMiso, NDateRange::Default(), true);
  EXPECT_EQ(NSceneManager::FindGeneratedActivity(kMiso)->GetComponent<engine::SortingGroup>()->sortingOrder,
            5);
  game.Tap(kOnWall);
  // A press that moves 30 pixels is a drag, even though it begins and ends near Miso. The single
  // event counted later also proves that neither this nor the tap on the wall was reported.
  game.Drag(kOnMiso, kOnMiso + Vec2(30, 0));
  EXPECT_FALSE(game.Look().dialogue);

  game.Tap(kOnMiso);
  EXPECT_THAT(game.ReadLine(), Contains("Nana is on her way!"));
  const auto events = game.Events();
  ASSERT_EQ(events.size(), 1U);
  EXPECT_EQ(events[0].name, "ActivityInteraction");
  EXPECT_THAT(events[0].params, IsSupersetOf({Pair("Name", "MisoChat(Clone)"), Pair("ActivityID", "1002"),
                                              Pair("Scene", "1")}));
  EXPECT_FALSE(NActivitiesAppearDates::GetRecentlyChangedState(kMiso));

  game.RunFrames(6);
  const auto dialog = engine::FindComponent<GlimSayDialog>();
  EXPECT_EQ(dialog->characterNameBackground->color.ToHex(), "A585E0FF") << "while the line is still typing";
  EXPECT_TRUE(dialog->UIAnimator->GetBool("CharLeft"));
  // Standing on the left puts her at 0.6 of half a view from the middle, and the scale of -1
  // mirrors her.
  EXPECT_NEAR(Nana()->GetTransform().Position().x, -0.6 * kHalfView, 0.01);
  EXPECT_EQ(Nana()->GetTransform().LocalScale(), Vec3(-1, 1, 1));
  EXPECT_EQ(Nana()->characterAnimator->CurrentState(1).name, "Glad");
  // Its tap ends the dialogue, and was pressed four frames ago.
  EXPECT_THAT(game.ReadLine(), Contains("Shall we see the garden?"));

  // Four frames have gone by since the press, so this waits for the rest of 0.2 seconds. The next
  // tap then falls just inside the time in which taps are still swallowed.
  game.RunSeconds(0.2 - 4.0 / 60);
  game.Tap(kOnMiso);
  EXPECT_THAT(test::EventNames(game), testing::IsEmpty())
      << "a tap soon after the one that ended the dialogue presses nothing beneath";
  game.WaitUntil([](const drive::View& view) { return !view.dialogue; });
  // Half a second later the pause is over, and the same tap opens the dialogue again.
  game.RunSeconds(0.5);
  game.Tap(kOnMiso);
  EXPECT_THAT(game.ReadLine(), Contains("Nana is on her way!"));
}

TEST(Actors, AreFoundByVariableAndStoppedWithTheirBlock) {
  StageSandbox game;
  game.Visit(1);
  const auto story = game.Tell(
      R"({"$type": "GlimActorSay", "storyText": "Hello", "actorIdVariable": "who", "positionAlign": "Right",
      "positionOffset": [-1, 0], "animType": "ByTriggerName", "animationTrigger": "Curtsey", "textWaitTime": 1})",
      R"("IntegerVariable": {"key": "who", "value": 1005})");
  // The actor moves at once but the text waits a full second, so at this point she stands in place
  // and no line has begun.
  game.RunSeconds(0.5);
  // The right edge of the view less the offset of 1, about 4.2.
  EXPECT_NEAR(Nana()->GetTransform().Position().x, kHalfView - 1, 0.01);
  EXPECT_EQ(Nana()->GetTransform().LocalScale().x, 0.5F);
  // The trigger is called Curtsey and the state it leads to Bow, so the two names need not agree.
  EXPECT_EQ(Nana()->characterAnimator->CurrentState().name, "Bow");
  story->StopAllBlocks();
  // Runs past the second at which the text was due. A timer that survived the stop would open the
  // dialogue here.
  game.RunSeconds(1);
  EXPECT_FALSE(game.Look().dialogue);
}

TEST(Actors, WearOutfitsFromTheirCatalogue) {
  StageSandbox game;
  game.Visit(1);
  Nana()->LoadConfigurationByName("LostHat");
  EXPECT_FALSE(Nana()->GetEquipedConfigByLayer(BodyConfigMask::Cloth));
  // Worn twice, so the checks below also cover an outfit that is already on.
  for (int times = 0; times < 2; ++times) Nana()->LoadConfigurationByName("SundayHat");
  EXPECT_EQ(Nana()->GetConfigById(4)->configurationName, "SundayHat");
  EXPECT_TRUE(Nana()->GetEquipedConfigByLayer(BodyConfigMask::Cloth) == Nana()->GetConfigById(4));
  EXPECT_TRUE(PartOfNana("Cloth_hat_top").sprite && PartOfNana("Cloth_hat_top").IsActiveAndEnabled());
  EXPECT_TRUE(PartOfNana("Cloth_body").sprite) << "a hat leaves the rest of the clothes alone";
  EXPECT_EQ(PartOfNana("Cloth_body").GetTransform().ChildCount(), 2);
  Nana()->CleanRenderersChilds();
  // The children are counted a frame later, when the removal has taken effect.
  game.RunFrames();
  EXPECT_EQ(PartOfNana("Cloth_body").GetTransform().ChildCount(), 0);
}

TEST(Actors, AnOutfitChangesOnlyWhatItInfluences) {
  using enum BodyConfigMask;
  test::Sandbox game;
  // Each row names a body part, the layers an outfit may influence, and the changes expected.
  // Layers do not simply add up: Sprite alone changes five things on Sprite_a, but together with
  // Hair it changes none. The two layered Only flags, by contrast, do combine into order and pose.
  const std::tuple<const char*, BodyLayers, const char*> cases[] = {
      {"Sprite_a", Sprite, "shown picture order colour pose"},
      {"Sprite_a", {Sprite, Hair}, ""},
      {"Hair", HairWithoutColor, "shown picture pose"},
      {"Hair", HairColor, "colour"},
      {"SkinCloth", {Skin, Cloth}, "shown colour"},
      {"Skin", {SkinMovable, SkinSprite}, "picture pose"},
      {"Item_a", Item, "picture order pose scale"},
      {"FaceDeco_a", FaceDeco, "picture order pose"},
      {"Cloth", LayeredCloth, "shown picture order colour pose"},
      {"Cloth", {Cloth, Naked}, ""},
      {"Cloth", {ClothLayeredPositionOnly, ClothLayeredSortingOnly}, "order pose"},
      {"Cloth_hat_a", {Cloth, ClothHat}, "shown picture order pose scale"},
  };
  for (const auto& [name, influence, expected] : cases) {
    // The part starts inactive, without a picture and with default values, so that each change can
    // be told from its start.
    const auto actor = game.Spawn<NActorActivityController>(fmt::format(
        R"({{"NActorActivityController": {{}}, "children": [{{"name": "{}", "active": false, "SpriteRenderer": {{}}}}]}})",
        name));
    const auto outfit = engine::Assets::Create<CharacterVisualConfigurationData>();
    outfit->influence = influence;
    // The values are chosen to stand out: black, order 3, position 1 and scale 2. The rotation of
    // 0 equals the start and is not tested.
    outfit->configurationChunks = {{name, engine::Assets::Load<engine::Sprite>("fx/heart"),
                                    engine::Color::Black(), true, 3, Vec3(1), Vec3(0), Vec3(2)}};
    actor->LoadVisualConfig(outfit);
    // Inactive parts are included, because in several rows the part is never switched on.
    const auto part = actor->GetComponentInChildren<engine::SpriteRenderer>(engine::Inactive::Include);
    const std::string changed = fmt::format(
        "{}{}{}{}{}{}", part->GetObject().ActiveSelf() ? "shown " : "", part->sprite ? "picture " : "",
        part->sortingOrder == 3 ? "order " : "", part->color.r == 0 ? "colour " : "",
        part->GetTransform().LocalPosition().x == 1 ? "pose " : "",
        part->GetTransform().LocalScale().x == 2 ? "scale" : "");
    EXPECT_EQ(engine::Trim(changed), expected) << name << " " << influence.Bits();
  }
}

TEST(SceneCamera, FollowsTheFingerAndGlidesInsideItsBounds) {
  StageSandbox game;
  game.Visit(1);
  const auto camera = Glim::GetCameraDrag();
  // Half a view is 270 pixels wide, so 135 pixels to the left move the camera right by half of
  // kHalfView, about 2.6. The 50 pixels upwards must have no effect.
  game.Drag(kOnWall, kOnWall + Vec2(-135, 50), 0.25);
  const float released = camera->Position().x;
  EXPECT_NEAR(released, kHalfView / 2, 0.2);
  EXPECT_EQ(camera->Position().y, 0);
  // No finger is down now, so any further movement is the glide after the release.
  game.RunSeconds(0.6);
  const float rested = camera->Position().x;
  EXPECT_GT(rested, released + 1);

  camera->SetDraggableDirection(DragDirection::Left);
  // The finger goes left, which would take the camera right, and only Left is permitted.
  game.Drag(kOnWall, {100, 150});
  EXPECT_EQ(camera->Position().x, rested);
  game.Drag({10, 150}, {530, 150});
  // The scene's left edge is at -5.4 and the camera stops half a view inside it, at about -0.2.
  EXPECT_NEAR(camera->Position().x, kHalfView - 5.4, 0.01);
}

TEST(SceneCamera, CentresASceneThatIsNarrowerThanTheView) {
  StageSandbox game;
  game.Visit(1);
  const auto camera = Glim::GetCameraDrag();
  CameraSettings wide = camera->Settings();
  // The camera is widened before the settings are taken from it, so that they describe the new
  // view. At 120 degrees half the view is three times as wide as at 60, about 15.6, and the scene
  // is only 21.6 across.
  camera->SetFOV(120);
  wide.SetDefaultSettings(*engine::Camera::Main());
  camera->Initialize(wide);
  camera->onDrag.Add([] { engine::Log("dragged"); });
  game.Drag(kOnWall, {100, 150});
  EXPECT_THAT(game.log.TakeInfos(), Contains("dragged"));
  // The middle between the edges -5.4 and 16.2. The drag is still announced, although the camera
  // has nowhere to go.
  EXPECT_EQ(camera->Position(), Vec3(5.4F, 0, -16));
}

TEST(SceneCamera, AFrameThatTakesNoTimeDoesNotFlingIt) {
  using enum engine::FingerAction;
  StageSandbox game;
  game.Visit(1);
  for (const engine::FingerEvent& finger :
       {engine::FingerEvent{Down, {400, 800}}, {Move, {300, 800}}, {Up, {300, 800}}}) {
    // The frame lasts zero seconds, so a speed taken as distance over time would be infinite or
    // undefined.
    engine::Input::Post(finger);
    game.GetEngine().RunFrame(0);
  }
  game.RunSeconds(1);
  // 100 pixels are 100/270 of half a view, about 1.92. The camera is still there after a second,
  // so the release added no glide.
  EXPECT_NEAR(Glim::GetCameraDrag()->Position().x, 100 * kHalfView / 270, 0.01);
}

TEST(SceneCamera, FocusesAndReturns) {
  StageSandbox game;
  game.Visit(1);
  const auto camera = Glim::GetCameraDrag();
  const auto miso = NSceneManager::FindGeneratedActivity(kMiso);
  const engine::Callback<> done = [] { engine::Log("done"); };
  camera->SetPosition({4, 0.3F, -16});
  camera->FocusSmoothly(miso, done, true);
  // A drag during the focus must not disturb it. The field of view is then about halfway from 60
  // to 40.
  game.Drag(kOnWall, {100, 150}, 0.2);
  EXPECT_TRUE(camera->Focusing() && camera->FOV() < 55 && camera->FOV() > 45);
  game.RunSeconds(0.4);
  EXPECT_EQ(camera->Position(), Vec3(0, 0, -16));
  EXPECT_EQ(camera->FOV(), 40);

  camera->ResetToStateBeforeFocusSmoothly(done);
  game.RunSeconds(0.6);
  EXPECT_EQ(camera->Position(), Vec3(0, 0.3F, -16)) << "Miso's settings restore only y";
  EXPECT_EQ(camera->FOV(), 60);
  // The start and the end of a focus are both logged at error level, though nothing has failed
  // here.
  EXPECT_THAT(game.log.TakeErrors(),
              ElementsAre("Processing Focus Changed to True", "Processing Focus Changed to False"));

  const FocusSettings tilted(1, FocusSettings::Easing::EaseInQuad, 20, FocusAxis::X, {}, FocusAxis::X,
                             FocusAxis::Z, {5, 5, 40});
  camera->FocusSmoothly({8, 0}, tilted, done);
  // Half the duration with a quadratic ease gives 0.5 squared, a quarter of the way. The field of
  // view drops by a quarter of 20 to 55, and the tilt reaches a quarter of 40, which is 10.
  game.RunSeconds(0.5);
  EXPECT_NEAR(camera->FOV(), 55, 0.4);
  EXPECT_NEAR(camera->GetTransform().EulerAngles().z, 10, 0.8);
  camera->ResetToStateBeforeFocus(FocusAxis::Everything);
  // Waits beyond the end of the interrupted focus, so that a late movement or callback would show.
  game.RunSeconds(1);
  EXPECT_FALSE(camera->Moving());
  EXPECT_EQ(camera->FOV(), 60);
  EXPECT_EQ(std::ranges::count(game.log.TakeInfos(), "done"), 2) << "the last one was interrupted";

  const Vec3 target = camera->Position() + Vec3(3, 7, 3);
  // Only the turn about Y counts, so the height of 7 is ignored. Equal steps of 3 in x and z make
  // 45 degrees, and the offset adds 5.
  EXPECT_NEAR(engine::ToEulerAngles(camera->ComputeLookRotation(FocusAxis::Y, target, {0, 5, 0})).y, 50,
              0.01);
}

struct LeftBehind {
  // Also becomes the last part of the test's name, so it may hold only letters, digits and
  // underscores, and must be unique in the table.
  const char* name;
  std::function<void(StageSandbox&)> leave;
  // Found by GoogleTest when it prints a parameter, which would otherwise appear as raw bytes.
  friend void PrintTo(const LeftBehind& row, std::ostream* out) { *out << row.name; }
};

class TheNextStage : public testing::TestWithParam<LeftBehind> {};

// What a world did to its scenes, gates, actors and tutorials is not there for the next, on its own data
// folder, which shows its scene and dresses its actors as a first world would.
TEST_P(TheNextStage, StartsAsTheFirstDid) {
  {
    // The inner block ends this world before the next is made, so the two never exist together.
    StageSandbox last;
    GetParam().leave(last);
  }
  StageSandbox next;
  // These checks come before the visit, since showing a scene fills in such state itself.
  EXPECT_FALSE(NSceneController::RuntimeData::Initialized());
  EXPECT_FALSE(NSceneController::RuntimeData::State::GetFilterResult(FilterType::FullResult));
  EXPECT_THAT(NActivityExclusionsManager::ForcedToUnlockActivities(), testing::IsEmpty());
  EXPECT_FALSE(NActivitiesAppearDates::IsDateSet(kMiso));
  EXPECT_FALSE(TutorialManager::LastFinishedBlock());
  next.Visit(1);
  EXPECT_THAT(next.Shown(), Contains(kNana));
  ASSERT_TRUE(Nana());
  Nana()->LoadConfigurationByName("SundayHat");
  ASSERT_TRUE(Nana()->GetConfigById(4));
  EXPECT_EQ(Nana()->GetConfigById(4)->configurationName, "SundayHat");
}

// Each row leaves one kind of state behind. The assertions inside make sure that it really was
// there, as otherwise the second world would look clean for the wrong reason. A failed one leaves
// only its lambda, not the whole test.
const LeftBehind kLeftBehind[] = {
    LeftBehind{"AShownScene", [](StageSandbox& game) { game.Visit(1); }},
    LeftBehind{"ADressedActor",
               [](StageSandbox& game) {
                 game.Visit(1);
                 Nana()->LoadConfigurationByName("SundayHat");
                 ASSERT_TRUE(Nana()->GetConfigById(4));
               }},
    LeftBehind{"AnActivityForcedOpen",
               [](StageSandbox&) {
                 NActivityExclusionsManager::AddForcedActivity(NActivityDatabase::GetActivityById(kMiso));
                 ASSERT_THAT(NActivityExclusionsManager::ForcedToUnlockActivities(), testing::SizeIs(1));
               }},
    LeftBehind{"AnAppearDate",
               [](StageSandbox&) {
                 NActivitiesAppearDates::AddDate(kMiso, NDateRange::Default(), true);
                 ASSERT_TRUE(NActivitiesAppearDates::IsDateSet(kMiso));
               }},
    LeftBehind{"AFinishedTutorialStep", [](StageSandbox&) {
                 // The step is triggered first and finished second, and both calls must succeed
                 // before there is a finished block to leave behind.
                 ASSERT_TRUE(TutorialManager::Trigger(TutorialKeys::FirstFurniDialogue));
                 ASSERT_TRUE(TutorialManager::Finish(TutorialKeys::FirstFurniDialogue));
                 ASSERT_TRUE(TutorialManager::LastFinishedBlock());
               }}};

INSTANTIATE_TEST_SUITE_P(Narrative, TheNextStage, testing::ValuesIn(kLeftBehind),
                         [](const testing::TestParamInfo<LeftBehind>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
