#pragma once

#include <string>
#include <vector>

#include "pipkin/template/offers/rewards_holder.h"
#include "pipkin/tween/tween_case.h"
#include "puzzle/power_ups/pu_type.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Pipkin {

/// Grants power-ups.
class PUReward final : public Reward {
 public:
  /// The image and both labels may be none.
  struct PUData {
    static void Describe(engine::Type<PUData>& type);

    PUType powerUpType = PUType::Undo;
    int amount = 0;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Label> amountText;
    engine::Ref<engine::Label> purchaseFloatingText;
    /// Empty shows the bare amount.
    std::string textFormating = "x{0}";

    engine::Vec2 floatingTextPosition{0};
    TweenCasePtr rise;
    TweenCasePtr fade;
  };

  static void Describe(engine::Type<PUReward>& type);

  std::vector<PUData> powerUpsData;

  void Init() override;
  void ApplyReward() override;

 private:
  void OnStart() override;

  void FloatAmount(PUData& data);
};

}  // namespace Pipkin
