/*
 * Tests singletons, managers that wait for one another, and object pools. The helper types append
 * to a shared list when they are set up, which lets a test compare the exact order. A singleton is
 * created on first use or taken from the scene, and none is created after the engine quits. A
 * manager starts its own setup only after its dependencies are ready. Pools hand out copies of a
 * template and take them back, and their fixture builds one pool per test.
 */
#include <gmock/gmock.h>

#include "engine/physics/body_2d.h"
#include "shell/managers/game_manager_base.h"
#include "shell/pools/pool_manager.h"
#include "support/sandbox.h"

namespace Shop {

// Outlives each sandbox, so a test that reads it must clear it first.
std::vector<std::string> setUp;

/// Becomes ready only when it is told to.
struct Oven : VantorFramework::GameManagement::Core::ManagerBase {
  // Hides the base version on purpose: it records the call but leaves the manager not ready, so
  // others keep waiting until Finish runs the base one.
  void Initialize() override { setUp.emplace_back("oven"); }
  void Finish() { ManagerBase::Initialize(); }
};

struct Till : VantorFramework::GameManagement::GameManagerBase<Till> {
  void SetupManager() override { setUp.emplace_back("till"); }
};

struct Kitchen : VantorFramework::GameManagement::GameManagerBase<Kitchen> {
  // Read when initialization starts, so a test can fill the list after the kitchen has been
  // created.
  Managers DependentManagers() override { return needs; }
  void SetupManager() override { setUp.emplace_back("kitchen"); }
  Managers needs;
};

struct Bell : VantorFramework::Singleton<Bell> {};

}  // namespace Shop

namespace {

using namespace Shop;
using testing::ElementsAre;
using testing::HasSubstr;
using VantorFramework::PoolManager;

TEST(Singletons, AreCreatedOnFirstUseAndNeverAfterTheQuit) {
  {
    test::Sandbox game;
    EXPECT_EQ(Till::Instance(), Till::Instance());
    EXPECT_EQ(Till::Instance()->Name(), "Shop.Till");
    EXPECT_EQ(Bell::Instance()->Name(), "(singleton) Shop.Bell");
    // Singletons that create themselves belong to no scene, unlike one that was placed there.
    EXPECT_FALSE(Till::Instance()->GetObject().GetScene() || Bell::Instance()->GetObject().GetScene());
    game.GetEngine().Quit();
    // Kitchen was never used before the quit, and asking for it now still gives null and a warning
    // instead of a new object.
    EXPECT_FALSE(Till::Instance() || Bell::Instance() || Kitchen::Instance());
    EXPECT_THAT(game.log.TakeWarnings(), ElementsAre(HasSubstr("'Shop.Till' already destroyed"),
                                                     HasSubstr("Bell"), HasSubstr("Kitchen")));
  }
  // The quit was the last world's: the next one makes its own.
  test::Sandbox next;
  EXPECT_EQ(Till::Instance()->Name(), "Shop.Till");
  EXPECT_EQ(Bell::Instance()->Name(), "(singleton) Shop.Bell");
  EXPECT_TRUE(Kitchen::Instance());
  EXPECT_THAT(next.log.TakeWarnings(), testing::IsEmpty());
}

TEST(Singletons, TakeTheFirstPlacedOne) {
  test::Sandbox game;
  game.Spawn<Bell>(R"({"name": "Door", "Bell": {}})");
  EXPECT_EQ(Bell::Instance()->Name(), "Door");
  EXPECT_TRUE(Bell::Instance()->GetObject().GetScene());

  const auto first = game.Spawn<Till>(R"({"Till": {}})");
  const auto second = game.Spawn<Till>(R"({"Till": {}})");
  game.RunFrames();
  EXPECT_EQ(Till::Instance(), first);
  // A placed manager is renamed to its type's name, whereas the placed Bell above keeps the name
  // Door.
  EXPECT_EQ(first->Name(), "Shop.Till");
  EXPECT_FALSE(second);
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("never be more than 1 singleton")));
}

TEST(Managers, AreSetUpOnceAfterTheirDependencies) {
  setUp.clear();
  test::Sandbox game;
  const auto oven = game.Spawn<Oven>(R"({"Oven": {}})");
  const auto kitchen = Kitchen::Instance();
  // The null entry is logged and skipped; it must not block the others.
  kitchen->needs = {oven, nullptr, Till::Instance()};
  kitchen->OnFinishInitialization.Add(
      [] { setUp.emplace_back(Kitchen::Instance()->IsInitialized() ? "ready" : "early"); });
  kitchen->StartInitialization();
  // A repeated start must not set anything up twice.
  kitchen->StartInitialization();
  game.RunFrames(3);
  // Three frames later the oven is still not ready, and neither the till nor the kitchen has been
  // set up.
  EXPECT_THAT(setUp, ElementsAre("oven"));

  oven->Finish();
  game.RunFrames();
  // Calling it again on a manager that is ready adds no further entry to the list.
  kitchen->Initialize();
  // The event is raised after the manager counts as initialized, hence "ready" and not "early".
  EXPECT_THAT(setUp, ElementsAre("oven", "till", "kitchen", "ready"));
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("Dependent manager is null")));
}

struct Pools : testing::Test {
  test::Sandbox game{{.files = {{"templates/Bun.json", R"({"Body2D": {"velocity": [1, 0]}})"}}}};
  engine::Ref<PoolManager> manager =
      game.Spawn<PoolManager>(R"({"name": "Pools", "VantorFramework.PoolManager":
      {"m_PoolsPrefabs": [{"name": "Buns", "Prefab": "Bun", "PreloadedItems": 3}]}})");
  // A reference into the manager's own pool, so it has to come after the manager and must not
  // outlive it.
  PrefabPool& buns = manager->GetPrefabPool("Buns");
};

TEST_F(Pools, ReuseTheCopyThatHasBeenFreeLongest) {
  const auto a = buns.Spawn({1, 2, 0});
  const auto b = buns.Spawn();
  const auto c = buns.Spawn();
  EXPECT_EQ(b->LogName(), "Pools/Pool_Buns/Bun(Clone)_1");
  EXPECT_EQ(a->GetTransform().Position(), engine::Vec3(1, 2, 0));
  buns.Despawn(c);
  // Returning a copy twice must not queue it twice, or two callers could receive the same object.
  buns.Despawn(c);
  // Frees a and b after c, so the waiting order is c, a, b.
  manager->DespawnAllPools();
  EXPECT_FALSE(a->ActiveSelf());
  engine::DestroyImmediate(a);
  // c has waited longest. The destroyed a is skipped on the next call, which therefore returns b.
  EXPECT_EQ(buns.Spawn(), c);
  EXPECT_EQ(buns.Spawn(), b);
  EXPECT_TRUE(b->ActiveSelf());
  // No free copy is left, so a new one is made. Two copies are still alive, which gives it the
  // number 2.
  EXPECT_EQ(buns.Spawn()->Name(), "Bun(Clone)_2");
}

TEST_F(Pools, PreloadPauseAndEmpty) {
  manager->CreatePrefabPoolInstances("Buns", 2);
  const auto bun = buns.Spawn();
  game.RunSeconds(1);
  manager->PauseAllPrefabPools(false);
  game.RunSeconds(1);
  // At speed 1 the bun covers one unit in the first second and, once paused, nothing in the next.
  EXPECT_NEAR(bun->GetTransform().Position().x, 1, 0.03);
  // Still two children, the one in use included: Spawn took an existing copy instead of adding a
  // third.
  EXPECT_EQ(buns.GetPoolParent()->GetTransform().ChildCount(), 2);
  manager->DestroyObjectsOfPools();
  // Destruction takes effect during the following frame, so the count is read after it.
  game.RunFrames();
  EXPECT_EQ(buns.GetPoolParent()->GetTransform().ChildCount(), 0);
}

TEST_F(Pools, RefuseBadNamesAndSizes) {
  // Initializing again meets its own pool of the same name, which is logged and left as it is.
  manager->Initialize();
  manager->CreatePrefabPool(buns.GetPrefab(), 0, "");
  EXPECT_THAT(game.log.TakeInfos(),
              ElementsAre("The pool name: Buns already exist", "The pool name is empty or null"));
  EXPECT_THROW(manager->CreatePrefabPool(buns.GetPrefab(), -1, "Pies"), std::invalid_argument);
  EXPECT_THROW(manager->GetPrefabPool("Pies"), std::out_of_range);
  // The refused calls left no empty parent behind; the only child is that of Buns.
  EXPECT_EQ(manager->GetTransform().ChildCount(), 1);
}

}  // namespace
