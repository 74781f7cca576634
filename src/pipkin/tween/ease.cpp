/*
 * Supplies easings of two kinds: formulas in a static table indexed by Ease::Type, and authored
 * curves kept per world and found by the hash of their name. Init must run before a custom curve
 * is asked for, since it fills the links and makes the straight curve that failed lookups return.
 */
#include "pipkin/tween/ease.h"

#include "engine/animation/ease.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "pipkin/core/name_hash.h"
#include "pipkin/tween/curve_easing.h"

namespace Pipkin {
namespace {

class FormulaEasingFunction final : public Ease::IEasingFunction {
 public:
  FormulaEasingFunction(engine::EaseFunction formula) : formula_(formula) {}
  float Interpolate(float p) const override { return formula_(p); }

 private:
  engine::EaseFunction formula_;
};

// Fixes the kind at compile time, which gives a plain function that the table can store.
template <engine::Ease Kind>
float Shared(float p) {
  return engine::Eased(Kind, p);
}

template <engine::EaseFunction In>
float Out(float p) {
  return engine::Mirrored(In, p);
}

template <engine::EaseFunction In>
float InOut(float p) {
  return engine::BothEnds(In, p);
}

// Starts at 0 and ends at sin(6.5 * PI) * 1 = 1, with swings that grow on the way.
float Elastic(float p) { return std::sin(13 * Ease::HALF_PI * p) * std::exp2(10 * (p - 1)); }
// Dips below 0 first: at 0.5 it gives 0.125 - 0.5 = -0.375.
float Back(float p) { return p * p * p - p * std::sin(p * Ease::PI); }

}  // namespace

// The enum value is the index, so the table must keep the order of Type: QuadOutIn is 3 and gets
// InOutQuad. A value outside the table makes at() throw.
const Ease::IEasingFunction& Ease::GetFunction(Type type) {
  using enum engine::Ease;
  // clang-format off
  static const std::vector<FormulaEasingFunction> easingFunctions = {
      Shared<Linear>,
      Shared<InQuad>,  Shared<OutQuad>,  Shared<InOutQuad>,
      Shared<InCubic>, Shared<OutCubic>, Shared<InOutCubic>,
      Shared<InQuart>, Shared<OutQuart>, Shared<InOutQuart>,
      Shared<InQuint>, Shared<OutQuint>, Shared<InOutQuint>,
      Shared<InSine>,  Shared<OutSine>,  Shared<InOutSine>,
      Shared<InCirc>,  Shared<OutCirc>,  Shared<InOutCirc>,
      Shared<InExpo>,  Shared<OutExpo>,  Shared<InOutExpo>,
      Elastic,         Out<Elastic>,     InOut<Elastic>,
      Back,            Out<Back>,        InOut<Back>,
      BounceEaseIn,    BounceEaseOut,    BounceEaseInOut};
  // clang-format on
  return easingFunctions.at(static_cast<std::size_t>(type));
}

// Four parabolas that meet at a height of 1, at 4/11, 8/11 and 9/10; the last also ends at 1.
// Changing one coefficient would open a jump between pieces.
float Ease::BounceEaseOut(float p) {
  if (p < 4 / 11.0F) return 121 * p * p / 16;
  if (p < 8 / 11.0F) return 363 / 40.0F * p * p - 99 / 10.0F * p + 17 / 5.0F;
  if (p < 9 / 10.0F) return 4356 / 361.0F * p * p - 35442 / 1805.0F * p + 16061 / 1805.0F;
  return 54 / 5.0F * p * p - 513 / 25.0F * p + 268 / 25.0F;
}

float Ease::BounceEaseIn(float p) { return engine::Mirrored(BounceEaseOut, p); }
float Ease::BounceEaseInOut(float p) { return engine::BothEnds(BounceEaseIn, p); }

void Ease::Init(std::vector<engine::Ref<CustomEasingFunction>> easingFunctions) {
  world_->customEasingFunctions = std::move(easingFunctions);
  // Indices into the previous list must go, as emplace would keep an old entry for a repeated
  // hash.
  world_->customEasingFunctionsLink.clear();
  for (std::size_t index = 0; index < world_->customEasingFunctions.size(); ++index) {
    // Reads the length of the curve, without which a curve filled in through its fields would be
    // evaluated at time 0 throughout.
    world_->customEasingFunctions[index]->Init();
    world_->customEasingFunctionsLink.emplace(NameHash(world_->customEasingFunctions[index]->name), index);
  }
  // The handle reads as none after its world has gone, so the next world gets a new default.
  if (defaultEasingFunction_) return;
  defaultEasingFunction_ =
      engine::Assets::Create<CustomEasingFunction>("default", engine::Curve::Linear(0, 0, 1, 1));
}

const Ease::IEasingFunction& Ease::GetCustomEasingFunction(std::string_view name) {
  if (world_->customEasingFunctionsLink.contains(NameHash(name)))
    return GetCustomEasingFunction(NameHash(name));
  engine::LogError("[Tween]: Custom easing {0} is missing!", name);
  return *defaultEasingFunction_;
}

const Ease::IEasingFunction& Ease::GetCustomEasingFunction(int hash) {
  const auto link = world_->customEasingFunctionsLink.find(hash);
  if (link != world_->customEasingFunctionsLink.end()) return *world_->customEasingFunctions[link->second];
  engine::LogError("[Tween]: Custom easing is missing!");
  return *defaultEasingFunction_;
}

}  // namespace Pipkin
