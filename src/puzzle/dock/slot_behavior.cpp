/*
 * Holds one dock element and ties it to an anchor, a child object set off from the slot. Elements
 * come in by flight, by a slide or without a move; in the first two cases SlotCase runs the
 * motion, and the late frame keeps the element on the anchor once it rests. The slot's own slide,
 * growth and outline colour run as separate tweens, each killed before another of its kind starts.
 */
#include "puzzle/dock/slot_behavior.h"

#include "engine/render/sprites/sprite_renderer.h"
#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "pipkin/tween/tween_extensions.h"

using engine::Color;
using engine::Vec3;
using Pipkin::KillActive;

namespace {

constexpr int kFirstSortOrder = 10;
constexpr int kSortOrderStep = 5;
constexpr float kSlideTime = 0.1F;
constexpr float kColorTime = 0.15F;

}  // namespace

void SlotBehavior::Describe(engine::Type<SlotBehavior>& type) {
  type.Field("offset", &SlotBehavior::offset)
      .Field("visuals", &SlotBehavior::visuals)
      .Field("backImage", &SlotBehavior::backImage)
      .Field("outlineImage", &SlotBehavior::outlineImage);
}

// Continues the line through the last two anchors: with anchors at x = 2 and 3, the new slot
// stands at 2 * 3 - 2 = 4. Anchors are used because the new slot has no offset of its own. It has
// no visuals either, so it must not go through Init and gets its sort order here.
engine::Ref<SlotBehavior> SlotBehavior::GetTempSlot(const SlotBehavior& lastSlot,
                                                    const SlotBehavior& prevLastSlot) {
  const auto slot = engine::SceneObject::Create("Temp Slot", lastSlot.GetTransform().Parent())
                        ->AddComponent<SlotBehavior>();
  slot->GetTransform().SetPosition(2.0F * lastSlot.slotablePos_->Position() -
                                   prevLastSlot.slotablePos_->Position());
  slot->spriteSortOrder_ = lastSlot.spriteSortOrder_ + kSortOrderStep;
  slot->isTemp_ = true;
  return slot;
}

void SlotBehavior::OnCreate() {
  slotablePos_ = engine::SceneObject::Create("Slotable Position", GetTransform())->GetTransform();
  slotablePos_->SetPosition(Position() + offset);
}

void SlotBehavior::Init(int index, Vec3 position, Vec3 scale) {
  GetTransform().SetPosition(position);
  // The smaller side is used for all axes, so the picture keeps its proportions.
  visuals->SetLocalScale(Vec3(std::min(scale.x, scale.y)));
  scale_ = GetTransform().LocalScale();
  rotation_ = GetTransform().EulerAngles();
  // Index 3 gets 10 + 5 * 3 = 25. The gaps leave room for a trail at 24, behind its own element
  // but above the one in slot 2, at 20.
  spriteSortOrder_ = kFirstSortOrder + kSortOrderStep * index;
}

void SlotBehavior::OnLateFrame() {
  // A moving occupant is left to its tweens, which this would otherwise override.
  if (slotCase_ && !slotCase_->IsMoving)
    slotCase_->Behavior->RootTransform().SetPosition(slotablePos_->Position());
}

void SlotBehavior::Assign(Case slotCase, bool instant) {
  slotCase_ = std::move(slotCase);
  // Also a temporary one: the row draws in while tiles rest there.
  slotCase_->SubmitMove(slotablePos_, spriteSortOrder_, instant);
}

// The sort order is set before the slide, because ShiftMove leaves it alone on arrival.
void SlotBehavior::AssingFast(Case slotCase) {
  AssingWithoutMove(std::move(slotCase));
  slotCase_->ShiftMove(slotablePos_);
}

void SlotBehavior::AssingWithoutMove(Case slotCase) {
  slotCase_ = std::move(slotCase);
  slotCase_->Behavior->SetSortingOrder(spriteSortOrder_);
}

void SlotBehavior::Move() {
  // The pointer is passed by value, so the case stays alive while the slot assigns it to itself.
  if (slotCase_) AssingFast(slotCase_);
}

void SlotBehavior::Clear() {
  ClearColor();
  // The slot is emptied before the element is cleared, and the local pointer keeps the case alive
  // until that is done.
  if (const Case occupant = RemoveSlot()) occupant->Clear(true);
}

void SlotBehavior::ChangePosition(Vec3 newPosition) {
  KillActive(slideCase_);
  slideCase_ = Pipkin::DOMove(this, newPosition, kSlideTime);
}

// Hide also kills a slide under way, so a ChangePosition meant to run alongside has to come after
// this call.
Pipkin::TweenCasePtr SlotBehavior::Appear(const Pipkin::Timing& timing) {
  Hide();
  return appearCase_ = Pipkin::DOScale(this, 1.0F, timing);
}

void SlotBehavior::Hide() {
  KillActive(std::array{slideCase_, appearCase_});
  GetTransform().SetLocalScale(Vec3(0));
}

void SlotBehavior::ChangeColor(Color color) {
  if (!HasPicture()) return;
  // The outline grows in the new colour first, and the back takes it on only when the outline has
  // reached full size.
  ScaleOutline(color, 0, 1)->OnComplete({this, [this, color] { backImage->color = color; }});
}

void SlotBehavior::RestoreColor(Color color) {
  // The reverse of ChangeColor: the back changes at once, while the outline, in the colour it had
  // until now, shrinks away over it.
  if (HasPicture()) ScaleOutline(std::exchange(backImage->color, color), 1, 0);
}

void SlotBehavior::ClearColor() {
  if (!HasPicture()) return;
  KillActive(colorCase_);
  backImage->color = Color::White();
  outlineImage->SetEnabled(false);
}

Pipkin::TweenCasePtr SlotBehavior::ScaleOutline(Color color, float from, float to) {
  KillActive(colorCase_);
  outlineImage->color = color;
  outlineImage->GetTransform().SetLocalScale(Vec3(from));
  outlineImage->SetEnabled(true);
  colorCase_ = Pipkin::DOScale(outlineImage, to, kColorTime);
  return colorCase_->OnComplete({this, [this] { outlineImage->SetEnabled(false); }});
}
