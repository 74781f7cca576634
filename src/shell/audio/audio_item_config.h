/*
 * Carries the settings of one play request from the caller to the AudioManager, which reads them
 * through the getters. There are no setters, so a request with other settings is built anew.
 */
#pragma once

#include <string>

#include "engine/assets/streaming.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace engine {
class AudioClip;
}

namespace Glimmerbark::AudioManagement {

/// One request to play.
class AudioItemConfig {
 public:
  static constexpr int kDefaultPriority = 128;

  // Volume, blend and the two distances are four floats in a row, so swapping them still compiles.
  // With the defaults a request plays once, clears its clip, and has no callback and no load.
  AudioItemConfig(std::string track, engine::Ref<engine::AudioClip> clip, engine::Vec3 position, float volume,
                  float spatialBlend, float minDistance, float maxDistance, int priority = kDefaultPriority,
                  bool loop = false, bool clearClip = true, engine::Callback<> finishedCallback = {},
                  engine::AssetHandle operationHandle = {})
      : track_(std::move(track)),
        clip_(clip),
        position_(position),
        volume_(volume),
        spatialBlend_(spatialBlend),
        minDistance_(minDistance),
        maxDistance_(maxDistance),
        priority_(priority),
        loop_(loop),
        clearClip_(clearClip),
        operationHandle_(std::move(operationHandle)),
        finishedCallback_(std::move(finishedCallback)) {}

  const std::string& Track() const { return track_; }
  engine::Ref<engine::AudioClip> Clip() const { return clip_; }
  engine::Vec3 Position() const { return position_; }
  // One-shots and adaptive sounds refuse a volume of 0, while a music channel accepts it.
  float Volume() const { return volume_; }
  float SpatialBlend() const { return spatialBlend_; }
  float MinDistance() const { return minDistance_; }
  float MaxDistance() const { return maxDistance_; }
  int Priority() const { return priority_; }
  // A music channel loops whatever this says.
  bool Loop() const { return loop_; }
  /// False reserves a one-shot's source for good, so that the sound can be replayed or moved by name.
  bool ClearClip() const { return clearClip_; }
  /// The load that gave the clip. The source that plays it takes this over.
  const engine::AssetHandle& OperationHandle() const { return operationHandle_; }
  // Runs when a one-shot comes to its end by itself. It does not run for a looping one, for one
  // that StopSound ended first, or for music and adaptive sounds.
  const engine::Callback<>& FinishedCallback() const { return finishedCallback_; }

  // The load and the callback are compared too, so equal settings with different loads make
  // unequal requests.
  bool operator==(const AudioItemConfig&) const = default;

 private:
  std::string track_;
  engine::Ref<engine::AudioClip> clip_;
  engine::Vec3 position_;
  float volume_, spatialBlend_, minDistance_, maxDistance_;
  int priority_;
  bool loop_, clearClip_;
  engine::AssetHandle operationHandle_;
  engine::Callback<> finishedCallback_;
};

}  // namespace Glimmerbark::AudioManagement
