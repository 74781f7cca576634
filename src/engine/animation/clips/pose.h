#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/animation/clips/animated_property.h"

namespace engine {

class AnimationClip;

/// Mixes clips, layer upon layer, and writes the result to the objects. A property that no clip moves any
/// longer returns to the value that it had before, and is then left alone.
class Pose {
 public:
  /// Finds the properties of a clip below `root`. Do this for every clip before the first `Mix`.
  void Bind(const AnimationClip& clip, SceneObject& root);

  /// What has been mixed so far becomes what the following clips are laid over.
  void BeginLayer();
  /// The weights within one layer add up to 1 at most. A value that cannot be blended needs a half to count.
  void Mix(const AnimationClip& clip, float moment, float weight);
  void Apply();

 private:
  struct Channel {
    BoundProperty target;
    bool mixed = false;
    bool held = false;

    float rest = 0;
    float below = 0;
    float number = 0;

    std::shared_ptr<void> restValue;
    const void* value = nullptr;

    void Take();
    void Write() const;
  };

  std::size_t ChannelFor(const AnimatedProperty& property, SceneObject& root);

  std::vector<Channel> channels_;
  /// For each clip, the channel of each of its tracks.
  std::unordered_map<const AnimationClip*, std::vector<std::size_t>> bindings_;
};

}  // namespace engine
