#pragma once

#include <memory>

#include "engine/core/color.h"
#include "pipkin/tween/tween_case.h"
#include "puzzle/dock/slot_case.h"

namespace engine {
class SpriteRenderer;
}

/// One place in the dock. Its occupant, while that is not moving, stays on its anchor wherever the slot goes.
class SlotBehavior : public engine::Component {
 public:
  using Case = std::shared_ptr<SlotCase>;

  static void Describe(engine::Type<SlotBehavior>& type);

  /// An unseen slot that continues the row.
  static engine::Ref<SlotBehavior> GetTempSlot(const SlotBehavior& lastSlot,
                                               const SlotBehavior& prevLastSlot);

  /// From the slot to its anchor.
  engine::Vec3 offset{0};
  engine::Ref<engine::Transform> visuals;
  engine::Ref<engine::SpriteRenderer> backImage;
  engine::Ref<engine::SpriteRenderer> outlineImage;

  void Init(int index, engine::Vec3 position, engine::Vec3 scale);

  engine::Vec3 Position() const { return GetTransform().Position(); }
  /// Where an element rests.
  engine::Ref<engine::Transform> SlotablePos() const { return slotablePos_; }
  // As they were at `Init`.
  engine::Vec3 Scale() const { return scale_; }
  engine::Vec3 Rotation() const { return rotation_; }
  const Case& GetSlotCase() const { return slotCase_; }
  bool IsOccupied() const { return slotCase_ != nullptr; }
  bool IsTemp() const { return isTemp_; }

  /// Flies the element in.
  void Assign(Case slotCase, bool instant);
  /// Slides it in.
  void AssingFast(Case slotCase);
  void AssingWithoutMove(Case slotCase);
  /// Slides the present occupant to the anchor.
  void Move();
  /// Hands back the occupant, untouched.
  Case RemoveSlot() { return std::exchange(slotCase_, nullptr); }
  /// The occupant's element leaves play.
  void Clear();

  void ChangePosition(engine::Vec3 newPosition);
  /// Grows from nothing.
  Pipkin::TweenCasePtr Appear(const Pipkin::Timing& timing);
  /// Shrinks to nothing at once, and stops sliding.
  void Hide();

  void ChangeColor(engine::Color color);
  void RestoreColor(engine::Color color);
  void ClearColor();

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  bool HasPicture() const { return backImage && outlineImage; }
  Pipkin::TweenCasePtr ScaleOutline(engine::Color color, float from, float to);

  engine::Ref<engine::Transform> slotablePos_;
  engine::Vec3 scale_{1};
  engine::Vec3 rotation_{0};
  Case slotCase_;
  int spriteSortOrder_ = 0;
  bool isTemp_ = false;
  Pipkin::TweenCasePtr colorCase_;
  Pipkin::TweenCasePtr slideCase_;
  Pipkin::TweenCasePtr appearCase_;
};
