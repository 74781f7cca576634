#include "pipkin/core/duo.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/random_generator.h"
#include "engine/core/rounding.h"

namespace Pipkin {
namespace {

template <class Pair>
std::string PairText(const Pair& pair) {
  return engine::Format("({0:0.0}, {1:0.0})", pair.firstValue, pair.secondValue);
}

}  // namespace

float DuoFloat::Remap(float value, DuoFloat inMinMax, DuoFloat outMinMax) {
  const float share = (value - inMinMax.firstValue) / (inMinMax.secondValue - inMinMax.firstValue);
  return engine::LerpUnclamped(outMinMax.firstValue, outMinMax.secondValue, share);
}

DuoFloat DuoFloat::Remap(DuoFloat values, DuoFloat inMinMax, DuoFloat outMinMax) {
  return {Remap(values.firstValue, inMinMax, outMinMax), Remap(values.secondValue, inMinMax, outMinMax)};
}

float DuoFloat::Random() const { return engine::Random::Range(firstValue, secondValue); }
std::string DuoFloat::ToString() const { return PairText(*this); }

int DuoInt::Random() const { return engine::Random::Range(Min(), engine::SaturatingCast(Max() + 1.0)); }
int DuoInt::Lerp(float t) const { return engine::RoundToInt(ToDuoFloat().Lerp(t)); }

double DuoDouble::Random() const {
  static engine::RandomGenerator random(engine::Random::IdentifierBits());
  constexpr int kBitsOfADouble = 53;
  const double share =
      std::ldexp(static_cast<double>(random.Bits() >> (64 - kBitsOfADouble)), -kBitsOfADouble);
  return std::lerp(firstValue, secondValue, share);
}

std::string DuoDouble::ToString() const { return PairText(*this); }

engine::Vec3 DuoVector3::Random() const {
  const auto draw = [this](int axis) { return engine::Random::Range(firstValue[axis], secondValue[axis]); };
  return {draw(0), draw(1), draw(2)};
}

engine::Color32 DuoColor::Lerp(float state) const {
  const auto blend = [&](std::uint8_t engine::Color32::*channel) {
    return static_cast<std::uint8_t>(engine::Lerp<float>(firstValue.*channel, secondValue.*channel, state));
  };
  using engine::Color32;
  return {blend(&Color32::r), blend(&Color32::g), blend(&Color32::b), blend(&Color32::a)};
}

engine::Color32 DuoColor::RandomBetween() const { return Lerp(engine::Random::Value()); }

int DuoTypesExtensions::Range(DuoInt range) {
  return engine::Random::Range(range.firstValue, range.secondValue);
}

}  // namespace Pipkin
