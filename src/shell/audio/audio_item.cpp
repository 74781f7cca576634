/*
 * Builds a sound source on a scene object of its own, and resets, reloads or silences it between
 * plays.
 */
#include "shell/audio/audio_item.h"

#include "engine/audio/audio_source.h"

namespace Glimmerbark::AudioManagement {

AMusicItem::AMusicItem(std::string objectName, engine::Transform& parent)
    : ItemObject(engine::SceneObject::Create(std::move(objectName), parent)),
      Parent(parent),
      Source(ItemObject->AddComponent<engine::AudioSource>()) {}

void AMusicItem::ResetTransform() {
  if (!ItemObject) return;
  engine::Transform& transform = ItemObject->GetTransform();
  if (transform.Parent() != Parent) transform.SetParent(Parent);
  transform.SetLocalPosition(engine::Vec3(0));
  transform.SetLocalEulerAngles(engine::Vec3(0));
}

void AMusicItem::ReplaceLoad(engine::AssetHandle next) {
  // Handing in the load that is already held must not release it, or the item would keep a
  // released load.
  if (loadHandle && loadHandle != next) loadHandle->Release();
  loadHandle = std::move(next);
}

void AMusicItem::Stop() {
  // This and the release come before the source is checked, so an item whose source was destroyed
  // still gives up its load.
  Playing = false;
  ReplaceLoad(nullptr);
  if (!Source) return;
  Source->Stop();
  Source->SetVolume(0);
  Source->loop = false;
}

}  // namespace Glimmerbark::AudioManagement
