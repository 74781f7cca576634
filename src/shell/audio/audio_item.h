#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/assets/streaming.h"
#include "engine/scene/transform.h"

namespace engine {
class AudioSource;
}

namespace Glimmerbark::AudioManagement {

/// Names one play of a sound. 0 means that nothing was played.
using SoundId = std::uint64_t;

/// One of the `AudioManager`'s sources, on an object of its own.
struct AMusicItem {
  AMusicItem(std::string objectName, engine::Transform& parent);

  /// Whether it counts as busy, which a fading source does not.
  bool Playing = false;
  engine::Ref<engine::SceneObject> ItemObject;
  engine::Ref<engine::Transform> Parent;
  /// None once the item has been moved under an object that was then destroyed.
  engine::Ref<engine::AudioSource> Source;
  engine::RoutineHandle StopRoutine;
  /// Prepared, and started when another adaptive sound replaces this one.
  std::optional<engine::Routine> FadeRoutine;
  SoundId ID = 0;
  engine::AssetHandle loadHandle;

  bool IsFree() const { return !Playing && Source; }

  /// Returns the object to `Parent`, at its origin.
  void ResetTransform();
  /// Releases the load that it holds, if any, and holds `next` instead.
  void ReplaceLoad(engine::AssetHandle next);
  /// Silences and frees it. The clip stays on the source.
  void Stop();
};

/// A one-shot source or a music channel.
struct AudioPoolItem : AMusicItem {
  using AMusicItem::AMusicItem;

  engine::Ref<engine::Transform> ItemTransform = ItemObject->GetTransform();
  /// A one-shot's delayed stop, or a channel's fade-out.
  engine::RoutineHandle Routine;
  float Unimportance = std::numeric_limits<float>::max();
};

using MusicItemCallback = engine::Callback<AMusicItem&>;

}  // namespace Glimmerbark::AudioManagement
