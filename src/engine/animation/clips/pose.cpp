/*
 * Gathers what several clips say about the same properties and writes each property once. After
 * Bind, a round is BeginLayer and Mix for each layer, then Apply, which also resets the channels
 * for the next round.
 */
#include "engine/animation/clips/pose.h"

#include "engine/animation/clips/animation_clip.h"

namespace engine {

void Pose::Bind(const AnimationClip& clip, SceneObject& root) {
  auto& binding = bindings_[&clip];
  binding.clear();
  for (const Track& track : clip.tracks) binding.push_back(ChannelFor(track.property, root));
}

std::size_t Pose::ChannelFor(const AnimatedProperty& property, SceneObject& root) {
  for (std::size_t index = 0; index < channels_.size(); ++index) {
    // Clips that move the same property share one channel, which is what lets them blend.
    if (channels_[index].target.Property() == property) return index;
  }
  channels_.push_back({BoundProperty(property, root)});
  if (!property.IsNumber()) channels_.back().restValue = property.Type().make();
  return channels_.size() - 1;
}

void Pose::BeginLayer() {
  for (Channel& channel : channels_) channel.below = channel.number;
}

void Pose::Mix(const AnimationClip& clip, float moment, float weight) {
  if (weight <= 0) return;
  auto index = bindings_.at(&clip).begin();
  for (const Track& track : clip.tracks) {
    Channel& channel = channels_[*index++];
    // A property that was not found keeps its channel, so the indices stay in step with the
    // tracks.
    if (!channel.target) continue;
    channel.Take();
    if (track.property.IsNumber()) {
      const float number = track.NumberAt(moment, channel.rest);
      // Over a value of 10, a clip at 20 with weight 0.25 and one at 30 with 0.75 give 10 + 2.5 +
      // 15 = 27.5.
      channel.number = weight == 1 ? number : channel.number + (number - channel.below) * weight;
    } else if (weight >= 0.5F) {
      channel.value = track.ValueAt(moment);
    }
  }
}

void Pose::Apply() {
  for (Channel& channel : channels_) {
    if (channel.held && channel.target) channel.Write();
    // A channel that no clip mixed this round has just been written at rest, and is now let go.
    channel.held = std::exchange(channel.mixed, false);
    channel.number = channel.rest;
    channel.value = channel.restValue.get();
  }
}

void Pose::Channel::Take() {
  mixed = true;
  // The rest value is read only when a channel is taken anew, as the object otherwise shows an
  // animated value.
  if (std::exchange(held, true)) return;
  if (restValue) {
    target.CopyValueTo(restValue.get());
    value = restValue.get();
  } else {
    number = below = rest = target.Number();
  }
}

void Pose::Channel::Write() const { restValue ? target.SetValue(value) : target.SetNumber(number); }

}  // namespace engine
