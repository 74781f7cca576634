/*
 * Gives a card its look in two steps: first everything that any look names is hidden, then the
 * chosen look shows its own objects. LookOf picks the lists for a state, and both the reset and
 * the switch go through it. Size, scale and taps are set along the way, and colours are applied
 * separately.
 */
#include "meta/daily_reward/daily_reward_tester_states.h"

#include "engine/prelude.h"
#include "engine/ui/graphics/image.h"

namespace {

using States = DailyRewardTesterStates;

// Holds references into a card's lists, so it must not outlive the card.
struct Look {
  const States::Objects& shown;
  const States::Objects& hidden;
  bool takesTaps;
};

Look LookOf(const States::Reward& card, States::RewardState state) {
  using enum States::RewardState;
  if (state == Selected)
    return {card.selectedToActivate, card.selectedToDeactivate, card.selectedRaycastEnable};
  if (state == Claimed) return {card.claimedToActivate, card.claimedToDeactivate, card.claimedRaycastEnable};
  // Whatever is neither Selected nor Claimed gets the look of a coming day.
  return {card.nextDayToActivate, card.nextDayToDeactivate, card.nextDayRaycastEnable};
}

void SetActive(const States::Objects& objects, bool active) {
  for (const auto object : objects) {
    // Empty slots in the lists are skipped.
    if (object) object->SetActive(active);
  }
}

void Scale(engine::Ref<engine::Transform> transform, float scale) {
  if (transform) transform->SetLocalScale(engine::Vec3(scale));
}

// Only the selected card is large; claimed and coming days share the base size. Both cases write
// every value, so a card shrinks back when it loses the selection: by default from 292 by 477 to
// 226 by 339. The card's object must be set and have a RectTransform, while the two scaled parts
// may be missing.
void Resize(const States::Reward& card, bool selected) {
  card.rewardObject->GetComponent<engine::RectTransform>()->SetSizeDelta(selected ? card.selectedSize
                                                                                  : card.baseSize);
  Scale(card.backgroundArtifacts,
        selected ? card.selectedBackgroundArtifactsScale : card.deselectedBackgroundArtifactsScale);
  Scale(card.itemIconReward,
        selected ? card.selectedItemIconRewardScale : card.deselectedItemIconRewardScale);
}

}  // namespace

void States::Reward::Describe(engine::Type<Reward>& type) {
  type.Field("name", &Reward::name)
      .Field("rewardObject", &Reward::rewardObject)
      .Field("raycastTargetImage", &Reward::raycastTargetImage)
      .Field("selectedToActivate", &Reward::selectedToActivate)
      .Field("selectedToDeactivate", &Reward::selectedToDeactivate)
      .Field("claimedToActivate", &Reward::claimedToActivate)
      .Field("claimedToDeactivate", &Reward::claimedToDeactivate)
      .Field("nextDayToActivate", &Reward::nextDayToActivate)
      .Field("nextDayToDeactivate", &Reward::nextDayToDeactivate)
      .Field("selectedRaycastEnable", &Reward::selectedRaycastEnable)
      .Field("claimedRaycastEnable", &Reward::claimedRaycastEnable)
      .Field("nextDayRaycastEnable", &Reward::nextDayRaycastEnable)
      .Field("baseSize", &Reward::baseSize)
      .Field("selectedSize", &Reward::selectedSize)
      .Field("backgroundArtifacts", &Reward::backgroundArtifacts)
      .Field("itemIconReward", &Reward::itemIconReward)
      .Field("selectedBackgroundArtifactsScale", &Reward::selectedBackgroundArtifactsScale)
      .Field("selectedItemIconRewardScale", &Reward::selectedItemIconRewardScale)
      .Field("deselectedBackgroundArtifactsScale", &Reward::deselectedBackgroundArtifactsScale)
      .Field("deselectedItemIconRewardScale", &Reward::deselectedItemIconRewardScale);
}

void States::ImageColorPair::Describe(engine::Type<ImageColorPair>& type) {
  type.Field("imageBg", &ImageColorPair::imageBg)
      .Field("colorBg", &ImageColorPair::colorBg)
      .Field("imagePattern", &ImageColorPair::imagePattern)
      .Field("colorPattern", &ImageColorPair::colorPattern);
}

void States::Describe(engine::Type<States>& type) {
  type.Field("rewards", &States::rewards)
      .Field("imagesToChangeColor", &States::imagesToChangeColor)
      .Operation("ApplyImageColors", &States::ApplyImageColors);
}

void States::SetRewardState(int dayIndex, RewardState state) {
  // The signed size lets the index be compared as it is; with seven cards, -1 and 7 are both
  // passed over.
  if (dayIndex < 0 || dayIndex >= std::ssize(rewards)) return;
  const Reward& card = rewards[dayIndex];
  const Look look = LookOf(card, state);
  // Needed because a look's own lists need not name what the look before it had shown. It also
  // means that an object is visible only if the new look's list of objects to activate names it.
  ResetRewards(card);
  Resize(card, state == RewardState::Selected);
  card.raycastTargetImage->raycastTarget = look.takesTaps;
  SetActive(look.shown, true);
  // Hiding comes last, so an object in both lists of a look ends up hidden.
  SetActive(look.hidden, false);
}

// Goes through the lists to deactivate as well, so an object named only there is hidden in every
// look.
void States::ResetRewards(const Reward& reward) {
  for (const RewardState state : {RewardState::Selected, RewardState::Claimed, RewardState::NextDayReward}) {
    const Look look = LookOf(reward, state);
    SetActive(look.shown, false);
    SetActive(look.hidden, false);
  }
}

// Either image of a pair may be missing. SetRewardState does not touch these colours.
void States::ApplyImageColors() {
  for (const ImageColorPair& pair : imagesToChangeColor) {
    if (pair.imageBg) pair.imageBg->color = pair.colorBg;
    if (pair.imagePattern) pair.imagePattern->color = pair.colorPattern;
  }
}
