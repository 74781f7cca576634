#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/per_world.h"
#include "engine/scene/rect_transform.h"
#include "pipkin/core/hashed_name.h"
#include "pipkin/core/simple_callback.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace Pipkin {

class CloudAnimation;
class Pool;

/// One kind of cloud. Its elements are copies of `prefab`, or without one, pictures of `sprite`.
struct FloatingCloudSettings {
  static constexpr float DEFAULT_RADIUS = 200;

  static void Describe(engine::Type<FloatingCloudSettings>& type);

  std::string name;
  float cloudRadius = DEFAULT_RADIUS;
  engine::Ref<engine::SceneObject> prefab;
  engine::Ref<engine::Sprite> sprite;
  engine::Vec2 size{100};
  engine::Ref<engine::AudioClip> appearAudioClip;
  engine::Ref<engine::AudioClip> collectAudioClip;
};

/// Coins that burst out of one rectangle and fly into another.
class FloatingCloud {
 public:
  /// A kind, with its pool once it is registered.
  struct Data : FloatingCloudSettings {
    std::shared_ptr<Pool> pool;
  };

  static void Describe(engine::Type<FloatingCloud>& type);

  std::vector<Data> floatingCloudCases;

  /// Registers those, and the clouds of the currencies.
  void Init() const;
  /// Of two kinds with one name, the first stays.
  static void RegisterCase(const FloatingCloudSettings& settings);
  /// Stops the running clouds, without their callbacks.
  static void Clear();
  /// Also forgets the kinds.
  static void Unload();

  /// Calls back once, when the first element arrives, or at once when none can fly. `text` goes on the label
  /// of elements that have one.
  static void SpawnCurrency(HashedName kind, engine::Ref<engine::RectTransform> source,
                            engine::Ref<engine::RectTransform> target, int elementsAmount,
                            const std::string& text, SimpleCallback onCurrencyHittedTarget = {});

 private:
  static void Drop(CloudAnimation& cloud);

  /// What it keeps of the world that runs.
  struct World {
    std::unordered_map<int, Data> floatingCloudLink;
    std::vector<std::shared_ptr<CloudAnimation>> activeClouds;
  };
  static engine::PerWorld<World> world_;
};

inline engine::PerWorld<FloatingCloud::World> FloatingCloud::world_;

}  // namespace Pipkin
