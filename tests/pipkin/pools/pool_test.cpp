/*
 * Checks how pools hand out, take back and limit copies of a template, and how PoolManager
 * registers them by name. Pools are created from two templates in the sandbox's files, and the
 * tests then ask for objects, deactivate or destroy them, and read the log for refusals. The
 * registry is shared by the pool classes, so a name taken by one is taken for the others.
 */
#include <gmock/gmock.h>

#include "engine/render/sprites/sprite_renderer.h"
#include "pipkin/pools/pool_extensions.h"
#include "pipkin/pools/pool_multiple.h"
#include "pipkin/pools/pool_scene_holder.h"
#include "support/sandbox.h"

namespace Pipkin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PipkinPool : public testing::Test {
 protected:
  // Declared first because the templates below are loaded from its files. Only Crumb has a
  // SpriteRenderer, which lets tests tell the two apart.
  test::Sandbox sandbox{
      {.files = {{"templates/Crumb.json", R"({"SpriteRenderer": {}})"}, {"templates/Seed.json", "{}"}}}};
  PoolBase::ObjectRef crumb = engine::Assets::Load<engine::SceneObject>("Crumb");
  PoolBase::ObjectRef seed = engine::Assets::Load<engine::SceneObject>("Seed");
};

TEST_F(PipkinPool, HandsOutTheFirstInactiveCopyElseANewOne) {
  const auto pool = PoolExtensions::GetPool(crumb);
  EXPECT_EQ(PoolExtensions::GetPool(crumb), pool);
  // Two copies are made ahead, so the third request below has to create one, "Crumb e2".
  pool->CreatePoolObjects(2);
  const auto first = pool->GetPooledObject();
  EXPECT_TRUE(first->ActiveInHierarchy());
  EXPECT_EQ(pool->GetPooledObject()->Name(), "Crumb e1");
  EXPECT_EQ(pool->GetPooledObject()->Name(), "Crumb e2");
  // Deactivating a copy is enough to make it available again.
  first->SetActive(false);
  EXPECT_EQ(pool->GetPooledObject(), first);

  const auto shelf = engine::SceneObject::Create("Shelf");
  PoolManager::SetDefaultContainer(shelf->GetTransform());
  PoolManager::ReturnToPool();
  EXPECT_EQ(shelf->GetTransform().ChildCount(), 3);
  EXPECT_FALSE(first->ActiveSelf());

  PoolExtensions::Destroy(pool);
  sandbox.RunFrames();
  EXPECT_FALSE(first || PoolManager::PoolExists("Crumb"));
}

TEST_F(PipkinPool, ARefusedDuplicateGivesNothingAndItsEndLeavesTheRegisteredPool) {
  const auto registered = Pool::Create(crumb);
  // Without a name the first pool took its template's, "Crumb". The refused pool is still an
  // object, but it gives null and logs a second error when asked.
  const auto refused = Pool::Create(seed, "Crumb");
  EXPECT_FALSE(refused->GetPooledObject());
  EXPECT_THAT(sandbox.log.TakeErrors(), ElementsAre(HasSubstr("'Crumb' already exists"), testing::_));
  // The refused pool shares the name, so removal must go by the pool and not by its name alone.
  PoolManager::DestroyPool(refused);
  EXPECT_EQ(PoolManager::GetPoolByName("Crumb"), registered);
}

TEST_F(PipkinPool, WhatIsMissingIsLoggedAndNothingIsRegistered) {
  Pool::Create(crumb, "");
  Pool::Create({}, "A");
  PoolGeneric<engine::SpriteRenderer>::Create(seed, "A");
  PoolMultiple::Create({{crumb, 1}, {}}, "A");
  EXPECT_FALSE(PoolManager::GetPoolByName("A"));
  EXPECT_THAT(sandbox.log.TakeErrors(), ElementsAre(HasSubstr("unique name (ID)"), HasSubstr("no template"),
                                                    HasSubstr("SpriteRenderer"), HasSubstr("no template"),
                                                    "[Pool] Not found pool with name: 'A'"));
  // Succeeds only if the failed attempts above left the name "A" free.
  EXPECT_TRUE(PoolGeneric<engine::SpriteRenderer>::Create(crumb, "A")->GetPooledComponent());
}

TEST_F(PipkinPool, AnAuthoredPoolKeepsItsCapEvenForLostCopiesAndEndsWithItsHolder) {
  const auto holder = sandbox.Spawn(R"({"name": "Pools", "PoolSceneHolder":
    {"pools": [{"name": "Few", "templateObject": "Crumb", "capSize": true, "maxSize": 1}]}})");
  const auto pool = PoolManager::GetPoolByName("Few");
  // The lost copy still counts towards the maximum of 1, so the next request gives null instead of
  // a replacement.
  engine::DestroyImmediate(pool->GetPooledObject());
  EXPECT_FALSE(pool->GetPooledObject());
  EXPECT_THAT(sandbox.log.TakeErrors(), ElementsAre(HasSubstr("(Few) was destroyed externally")));
  engine::DestroyImmediate(holder);
  EXPECT_FALSE(PoolManager::HasPool("Few"));
}

TEST_F(PipkinPool, SeveralTemplatesAreDrawnByWeight) {
  const auto pool = PoolMultiple::Create({{seed, 1}, {crumb, 3}}, "Mix");
  int crumbs = 0;
  for (int draw = 0; draw < 1000; ++draw) {
    // Crumb has weight 3 of 4, so about 750 of 1000 draws should have the renderer. Returning
    // everything after each draw keeps copies in use from affecting the next one.
    crumbs += static_cast<bool>(pool->GetPooledObject()->GetComponent<engine::SpriteRenderer>());
    pool->ReturnToPoolEverything();
  }
  EXPECT_NEAR(crumbs, 750, 50);
}

}  // namespace
}  // namespace Pipkin
