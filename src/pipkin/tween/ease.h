#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/per_world.h"

namespace Pipkin {

class CustomEasingFunction;

/// The tween engine's easings: formulas by kind, and authored curves by name. Its elastic, back and bounce
/// formulas differ from those of `engine::Ease`.
class Ease {
 public:
  enum class Type {
    Linear,
    // clang-format off
    QuadIn, QuadOut, QuadOutIn,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    SineIn, SineOut, SineInOut,
    CircIn, CircOut, CircInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    ElasticIn, ElasticOut, ElastinInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
    // clang-format on
  };

  class IEasingFunction {
   public:
    virtual ~IEasingFunction() = default;
    /// `p` is not clamped: a tween's last step may pass 1.
    virtual float Interpolate(float p) const = 0;
  };

  static constexpr float PI = engine::kPi;
  static constexpr float HALF_PI = PI / 2;

  /// Of two curves with one name, the first is found.
  static void Init(std::vector<engine::Ref<CustomEasingFunction>> easingFunctions);

  static const IEasingFunction& GetFunction(Type type);
  static float Interpolate(float p, Type type) { return GetFunction(type).Interpolate(p); }

  // An unknown curve is logged, and answered with a straight one.
  static const IEasingFunction& GetCustomEasingFunction(std::string_view name);
  static const IEasingFunction& GetCustomEasingFunction(int hash);

  static float BounceEaseIn(float p);
  static float BounceEaseOut(float p);
  static float BounceEaseInOut(float p);

 private:
  // Handles, which read as none once their world has gone.
  static inline engine::Ref<CustomEasingFunction> defaultEasingFunction_;
  /// What it keeps of the world that runs.
  struct World {
    std::vector<engine::Ref<CustomEasingFunction>> customEasingFunctions;
    std::unordered_map<int, std::size_t> customEasingFunctionsLink;
  };
  static engine::PerWorld<World> world_;
  /// From the hash of a name to its index.
};

inline engine::PerWorld<Ease::World> Ease::world_;

}  // namespace Pipkin
