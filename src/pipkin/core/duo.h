#pragma once

#include <string>

#include "engine/render/images/bitmap.h"
#include "engine/types/type.h"

namespace Pipkin {

/// Two values, read as a range from the first to the second. `Self` is the concrete kind.
template <class Self, class T>
struct Duo {
  static void Describe(engine::Type<Self>& type) {
    type.Field("firstValue", &Duo::firstValue).Field("secondValue", &Duo::secondValue);
  }

  Duo() = default;
  Duo(T first, T second) : firstValue(first), secondValue(second) {}
  Duo(T both) : Duo(both, both) {}

  T firstValue{};
  T secondValue{};

  bool operator==(const Duo&) const = default;
};

/// A single number converts to a pair of it, so the arithmetic takes pairs and numbers alike.
template <class Self, class T>
struct NumberDuo : Duo<Self, T> {
  using Duo<Self, T>::Duo;

  T Min() const { return std::min(this->firstValue, this->secondValue); }
  T Max() const { return std::max(this->firstValue, this->secondValue); }
  T Clamp(T value) const {
    return value < this->firstValue ? this->firstValue : std::min(value, this->secondValue);
  }

  friend Self operator+(Self a, Self b) {
    return {a.firstValue + b.firstValue, a.secondValue + b.secondValue};
  }
  friend Self operator-(Self a, Self b) {
    return {a.firstValue - b.firstValue, a.secondValue - b.secondValue};
  }
  friend Self operator*(Self a, Self b) {
    return {a.firstValue * b.firstValue, a.secondValue * b.secondValue};
  }
  friend Self operator/(Self a, Self b) {
    return {a.firstValue / b.firstValue, a.secondValue / b.secondValue};
  }
};

struct DuoFloat : NumberDuo<DuoFloat, float> {
  using NumberDuo::NumberDuo;
  DuoFloat(engine::Vec2 vector) : NumberDuo(vector.x, vector.y) {}
  explicit operator engine::Vec2() const { return {firstValue, secondValue}; }

  static DuoFloat One() { return {1, 1}; }
  static DuoFloat Zero() { return {0, 0}; }
  static DuoFloat ZeroOne() { return {0, 1}; }
  static DuoFloat OneZero() { return {1, 0}; }
  static DuoFloat MinusOneOne() { return {-1, 1}; }

  /// From one range to the other, without clamping.
  static float Remap(float value, DuoFloat inMinMax, DuoFloat outMinMax);
  static DuoFloat Remap(DuoFloat values, DuoFloat inMinMax, DuoFloat outMinMax);

  float Random() const;
  float Lerp(float t) const { return engine::Lerp(firstValue, secondValue, t); }
  /// "(0.5, 2.0)".
  std::string ToString() const;
};

struct DuoInt : NumberDuo<DuoInt, int> {
  using NumberDuo::NumberDuo;

  /// Both ends included.
  int Random() const;
  /// A half goes to the even neighbour.
  int Lerp(float t) const;
  DuoFloat ToDuoFloat() const { return DuoFloat(float(firstValue), float(secondValue)); }
};

struct DuoDouble : NumberDuo<DuoDouble, double> {
  using NumberDuo::NumberDuo;

  /// From a generator of its own, which leaves the game's shared draws alone.
  double Random() const;
  std::string ToString() const;
};

struct DuoVector3 : Duo<DuoVector3, engine::Vec3> {
  using Duo::Duo;

  /// Each axis has its own draw.
  engine::Vec3 Random() const;
};

struct DuoColor : Duo<DuoColor, engine::Color32> {
  using Duo::Duo;

  engine::Color32 Lerp(float state) const;
  engine::Color32 RandomBetween() const;
};

namespace DuoTypesExtensions {

/// The second value is not included.
int Range(DuoInt range);
inline float Range(DuoFloat range) { return range.Random(); }

}  // namespace DuoTypesExtensions
}  // namespace Pipkin

template <>
struct engine::Codec<engine::Color32> : PlainCodec<Color32> {
  static void Read(const Reader& in, Color32& color) { color = Color32::From(engine::Read<Color>(in)); }
  static void Write(const Writer& out, Color32 color) { WriteValue(out, color.ToColor()); }
};
