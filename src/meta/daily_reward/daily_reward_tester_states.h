#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

/// Switches each card of the daily reward between its three looks.
class DailyRewardTesterStates : public engine::Component {
 public:
  enum class RewardState { Selected, Claimed, NextDayReward };
  using Objects = std::vector<engine::Ref<engine::SceneObject>>;

  /// The looks of one card.
  struct Reward {
    static void Describe(engine::Type<Reward>& type);

    std::string name;
    engine::Ref<engine::SceneObject> rewardObject;
    engine::Ref<engine::Image> raycastTargetImage;
    Objects selectedToActivate, selectedToDeactivate;
    Objects claimedToActivate, claimedToDeactivate;
    Objects nextDayToActivate, nextDayToDeactivate;
    bool selectedRaycastEnable = false;
    bool claimedRaycastEnable = false;
    bool nextDayRaycastEnable = false;
    engine::Vec2 baseSize{226, 339};
    engine::Vec2 selectedSize{292, 477};
    // Both are optional.
    engine::Ref<engine::Transform> backgroundArtifacts, itemIconReward;
    float selectedBackgroundArtifactsScale = 1.3F;
    float selectedItemIconRewardScale = 2;
    float deselectedBackgroundArtifactsScale = 1;
    float deselectedItemIconRewardScale = 1.8F;
  };

  struct ImageColorPair {
    static void Describe(engine::Type<ImageColorPair>& type);

    engine::Ref<engine::Image> imageBg;
    engine::Color colorBg{0, 0, 0, 1};
    engine::Ref<engine::Image> imagePattern;
    engine::Color colorPattern{1, 1, 1, 1};
  };

  static void Describe(engine::Type<DailyRewardTesterStates>& type);

  std::vector<Reward> rewards = std::vector<Reward>(7);
  std::vector<ImageColorPair> imagesToChangeColor;

  /// A day without a card is passed over.
  void SetRewardState(int dayIndex, RewardState state);
  /// Hides everything that any of the looks names.
  static void ResetRewards(const Reward& reward);
  void ApplyImageColors();
};
