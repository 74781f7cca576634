#pragma once

#include <cstdint>
#include <string>

#include "engine/types/type.h"

namespace engine {
class AudioClip;
}

namespace Pipkin {

/// A setting that may be switched off: {"enabled": true, "value": 90}.
template <class T>
class ToggleType {
 public:
  static void Describe(engine::Type<ToggleType>& type) {
    type.Field("enabled", &ToggleType::enabled_).Field("value", &ToggleType::value_);
  }

  ToggleType() = default;
  ToggleType(bool enabled, T value) : enabled_(enabled), value_(std::move(value)) {}

  bool Enabled() const { return enabled_; }
  const T& Value() const { return value_; }

  /// The stored value while it is enabled, else `value`.
  T Handle(T value) const { return enabled_ ? value_ : value; }

 private:
  bool enabled_ = false;
  T value_{};
};

using BoolToggle = ToggleType<bool>;
using FloatToggle = ToggleType<float>;
using IntToggle = ToggleType<int>;
using LongToggle = ToggleType<std::int64_t>;
using StringToggle = ToggleType<std::string>;
using DoubleToggle = ToggleType<double>;
using ObjectToggle = ToggleType<engine::Ref<engine::Object>>;
using AudioClipToggle = ToggleType<engine::Ref<engine::AudioClip>>;

}  // namespace Pipkin
