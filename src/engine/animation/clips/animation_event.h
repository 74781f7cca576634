#pragma once

#include <memory>

#include "engine/types/codec.h"

namespace engine {

class SceneObject;

/// A call at a moment of a clip: [time, "Type.Operation"] or [time, "Type.Operation", argument].
struct AnimationEvent {
  float time = 0;
  const TypeInfo* receiver = nullptr;
  const OperationInfo* operation = nullptr;
  std::shared_ptr<void> argument;

  /// Calls the first such component on or below `object`, else the nearest above it. Without one it logs an
  /// error.
  void Send(SceneObject& object) const;
};

template <>
struct Codec<AnimationEvent> : PlainCodec<AnimationEvent> {
  static void Read(const Reader& in, AnimationEvent& event);
  static void Write(const Writer& out, const AnimationEvent&) { out.Null(); }
};

}  // namespace engine
