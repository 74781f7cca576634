/*
 * Keeps the registered kinds of clouds by the hash of their names, each with a pool for its
 * elements, and the clouds that run now. Init fills in the kinds, SpawnCurrency looks one up and
 * starts a CloudAnimation with it, and Drop lets go of that cloud when it ends. A kind has to be
 * registered before a spawn can use it, and Unload empties both tables.
 */
#include "pipkin/ui/cloud/floating_cloud.h"

#include "engine/prelude.h"
#include "engine/ui/graphics/image.h"
#include "pipkin/pools/pool.h"
#include "pipkin/template/currencies/currency_controller.h"
#include "pipkin/ui/cloud/cloud_animation.h"

namespace Pipkin {
namespace {

engine::Ref<engine::SceneObject> MakePicture(const FloatingCloudSettings& settings) {
  const auto object = engine::SceneObject::CreateRect(settings.name);
  object->SetActive(false);
  const auto image = object->AddComponent<engine::Image>();
  image->sprite = settings.sprite;
  // Flying pictures pass over buttons and must not take their taps.
  image->raycastTarget = false;
  image->GetRectTransform()->SetSize(settings.size);
  return object;
}

}  // namespace

void FloatingCloudSettings::Describe(engine::Type<FloatingCloudSettings>& type) {
  using Self = FloatingCloudSettings;
  type.Field("name", &Self::name)
      .Field("cloudRadius", &Self::cloudRadius)
      .Field("prefab", &Self::prefab)
      .Field("sprite", &Self::sprite)
      .Field("size", &Self::size)
      .Field("appearAudioClip", &Self::appearAudioClip)
      .Field("collectAudioClip", &Self::collectAudioClip);
}

void FloatingCloud::Describe(engine::Type<FloatingCloud>& type) {
  type.Field("floatingCloudCases", &FloatingCloud::floatingCloudCases);
}

void FloatingCloud::Init() const {
  for (const Data& data : floatingCloudCases) RegisterCase(data);
  for (const Currency& currency : CurrencyController::Currencies()) {
    if (currency.FloatingCloud().addToCloud) RegisterCase(currency.CloudSettings());
  }
}

void FloatingCloud::RegisterCase(const FloatingCloudSettings& settings) {
  // The key is the hash, so two different names with an equal hash also count as taken. The pool
  // is made further down, for a new entry only.
  const auto [entry, isNew] = world_->floatingCloudLink.try_emplace(NameHash(settings.name), Data{settings});
  if (!isNew) return engine::LogError("[Floating Cloud]: The name {} is already taken.", settings.name);
  entry->second.pool = Pool::Create(settings.prefab ? settings.prefab : MakePicture(settings), settings.name);
}

void FloatingCloud::Clear() {
  // The list is taken out first, so nothing that runs during the loop can change what it walks
  // over.
  for (const auto& cloud : std::exchange(world_->activeClouds, {})) cloud->Clear();
}

void FloatingCloud::Unload() {
  Clear();
  for (const auto& [hash, data] : std::exchange(world_->floatingCloudLink, {})) {
    // Only a picture that RegisterCase had made is destroyed; a prefab was handed in from outside
    // and stays.
    if (!data.prefab && data.pool->Template()) engine::Destroy(data.pool->Template());
    PoolManager::DestroyPool(data.pool);
  }
}

void FloatingCloud::SpawnCurrency(HashedName kind, engine::Ref<engine::RectTransform> source,
                                  engine::Ref<engine::RectTransform> target, int elementsAmount,
                                  const std::string& text, SimpleCallback onCurrencyHittedTarget) {
  const auto found = world_->floatingCloudLink.find(kind.hash);
  if (found == world_->floatingCloudLink.end()) {
    engine::LogError("[Floating Cloud]: There is no cloud with the hash {}.", kind.hash);
    return onCurrencyHittedTarget();
  }
  const auto cloud =
      std::make_shared<CloudAnimation>(found->second, target, std::move(onCurrencyHittedTarget), &Drop);
  // Listed before Play, which may end the cloud at once and call Drop; the local pointer keeps it
  // alive until Play returns.
  world_->activeClouds.push_back(cloud);
  cloud->Play(*source, elementsAmount, text);
}

void FloatingCloud::Drop(CloudAnimation& cloud) {
  std::erase_if(world_->activeClouds, [&](const auto& active) { return active.get() == &cloud; });
}

}  // namespace Pipkin
