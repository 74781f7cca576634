/*
 * Scrolls by writing the content's anchored position. Travel gives the positions at both ends, and
 * Overshoot measures how far a position lies beyond them; dragging, the wheel and coasting build
 * on these two. Drag events move the content directly, while OnLateFrame either measures the
 * finger's speed or lets Coast use up the speed that is left. It then updates the scrollbars and
 * reports a position that differs from the last frame's, whatever moved it.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/scene/time.h"
#include "engine/ui/canvas/canvas_space.h"
#include "engine/ui/controls/scrollbar.h"

namespace engine {
namespace {

/// How quickly, in 1/s, stretched content returns, and the measured speed follows the finger.
constexpr float kSpringRate = 16;
constexpr float kSpeedFollowRate = 25;
/// Slower than this, in units a second, is standing still.
constexpr float kLeastSpeed = 8;
/// A finger that lands on content moving faster than this means to stop it, not to click what it hits.
constexpr float kCatchSpeed = 250;
constexpr float kLeastHandleSize = 0.08F;

/// The share of a pull past an end that the content follows at first.
constexpr float kGive = 0.55F;

/// How far such a pull stretches the content: never by the whole viewport.
Vec2 StretchFor(Vec2 pull, Vec2 view) {
  // In a view of 400 a pull of 200 gives 110 / 1.275, about 86. Larger pulls approach 400.
  return kGive * pull / (1.0F + kGive * glm::abs(pull) / glm::max(view, 1.0F));
}

// The inverse of StretchFor: 86 in a view of 400 gives about 200 again. The floor of 0.01 keeps
// the divisor above zero when the stretch is as large as the view.
Vec2 PullFor(Vec2 stretch, Vec2 view) {
  return stretch / (kGive * glm::max(1.0F - glm::abs(stretch) / glm::max(view, 1.0F), 0.01F));
}

/// One exact step of a critically damped spring. It changes `speed`, and gives the distance moved.
float SpringBack(float stretch, float& speed, float seconds) {
  // A closed formula, so the result does not depend on how time is cut into frames, and a long
  // frame cannot make it swing out. `drift` needs the old speed and must be taken before `speed`
  // is overwritten.
  const float decay = std::exp(-kSpringRate * seconds);
  const float drift = (speed + kSpringRate * stretch) * seconds;
  speed = (speed - kSpringRate * drift) * decay;
  return (stretch + drift) * decay - stretch;
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("content", &ScrollView::content)
      .Field("viewport", &ScrollView::viewport)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("movementType", &ScrollView::movementType)
      .Field("inertia", &ScrollView::inertia)
      .Field("decelerationRate", &ScrollView::decelerationRate)
      .Field("scrollSensitivity", &ScrollView::scrollSensitivity)
      .Field("horizontalScrollbar", &ScrollView::horizontalScrollbar)
      .Field("verticalScrollbar", &ScrollView::verticalScrollbar)
      .Field("onValueChanged", &ScrollView::onValueChanged);
}

void ScrollView::OnCreate() {
  if (horizontalScrollbar)
    horizontalScrollbar->onValueChanged.Add(this, &ScrollView::SetHorizontalNormalizedPosition);
  if (verticalScrollbar)
    verticalScrollbar->onValueChanged.Add(this, &ScrollView::SetVerticalNormalizedPosition);
}

void ScrollView::OnDisable() {
  // The end of a drag may not arrive once the view is disabled, and a leftover pointer would block
  // the wheel and the coasting.
  dragger_.reset();
  StopMovement();
}

ScrollView::Range ScrollView::Travel() const {
  // In local units alone, so that it holds while a window scales in from nothing.
  const Rect& view = ViewRectangle().GetRect();
  const Vec2 scale = content->LocalScale();
  // The content's lower left corner in the viewport's units, which holds because the content is
  // the viewport's child.
  const Vec2 corner = Vec2(content->LocalPosition()) + content->GetRect().Min() * scale;
  const Vec2 excess = content->Size() * scale - view.Size();
  // Content that is too small to scroll rests where its pivot puts it.
  const Vec2 high =
      content->AnchoredPosition() + view.Min() - corner - glm::min(excess, 0.0F) * content->Pivot();
  // Content of 1000 in a view of 400 has an excess of 600, so `low` is `high` - 600. Content of
  // 300 has -100: both ends coincide, and a pivot of 1 lifts it by 100 to the top.
  return {high - glm::max(excess, 0.0F), high};
}

// In a range from -600 to 0, 50 gives 50 and -700 gives -100. Unrestricted movement and locked
// axes give 0, so they neither stretch nor spring back.
Vec2 ScrollView::Overshoot(Vec2 position) const {
  if (movementType == MovementType::Unrestricted) return Vec2(0);
  const Range range = Travel();
  return (position - glm::clamp(position, range.low, range.high)) * FreeAxes();
}

Vec2 ScrollView::NormalizedPosition() const {
  if (!content) return Vec2(0);
  const Range range = Travel();
  // The divisor of at least 1 avoids a division by zero when the content fits.
  return (range.high - content->AnchoredPosition()) / glm::max(range.high - range.low, 1.0F);
}

void ScrollView::SetNormalized(int axis, float position) {
  if (!content) return;
  // The content may just have been filled, as in Dropdown::Show, and Travel needs its new size.
  UpdateLayout(*content);
  const Range range = Travel();
  Vec2 moved = content->AnchoredPosition();
  moved[axis] = LerpUnclamped(range.high, range.low, position)[axis];
  content->SetAnchoredPosition(moved);
  velocity[axis] = 0;
}

std::optional<Vec2> ScrollView::PointInView(const PointerEvent& event) const {
  return ScreenPointToLocalPointInRectangle(ViewRectangle(), event.position, event.pressRaycast.camera);
}

void ScrollView::OnPrepareDrag(PointerEvent& event) {
  if (glm::length(velocity) > kCatchSpeed) event.eligibleForClick = false;
  StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
  const auto point = PointInView(event);
  if (!content || !point) return;
  dragger_ = event.pointerId;
  const Vec2 stretch = Overshoot(content->AnchoredPosition());
  // Content caught while stretched is gripped by the pull that would cause that stretch, so the
  // first OnDrag leaves it where it is instead of jumping.
  grip_ = content->AnchoredPosition() - stretch + PullFor(stretch, ViewRectangle().Size()) - *point;
  StopMovement();
}

void ScrollView::OnDrag(PointerEvent& event) {
  const auto point = PointInView(event);
  if (!content || !point || dragger_ != event.pointerId) return;
  // A locked axis keeps its present position.
  const Vec2 wanted = glm::mix(content->AnchoredPosition(), *point + grip_, FreeAxes());
  const Vec2 pull = Overshoot(wanted);
  const Vec2 stretch =
      movementType == MovementType::Elastic ? StretchFor(pull, ViewRectangle().Size()) : Vec2(0);
  // `wanted - pull` is the nearest position within the ends; only elastic movement adds some
  // stretch beyond it.
  content->SetAnchoredPosition(wanted - pull + stretch);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
  if (dragger_ != event.pointerId) return;
  dragger_.reset();
  // Content left beyond an end still springs back, as Coast works from the stretch too.
  if (!inertia) StopMovement();
}

void ScrollView::OnScroll(PointerEvent& event) {
  if (!content || dragger_) return;
  // When both axes are free the wheel moves only the vertical one. A positive delta moves the
  // content down and shows what is above.
  const Vec2 step = vertical ? Vec2(0, -1) : Vec2(1, 0) * FreeAxes();
  const Vec2 wanted = content->AnchoredPosition() + step * event.scrollDelta * scrollSensitivity;
  content->SetAnchoredPosition(wanted - Overshoot(wanted));
  StopMovement();
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::UnscaledDeltaTime();
  // Without elapsed time no speed can be computed; a move made meanwhile is reported in the next
  // frame that has some.
  if (!content || seconds <= 0) return;
  if (dragger_) {
    velocity =
        Lerp(velocity, (content->AnchoredPosition() - lastPosition_) / seconds, seconds * kSpeedFollowRate);
  } else {
    Coast(seconds);
  }
  ShowOn(horizontalScrollbar, 0);
  ShowOn(verticalScrollbar, 1);
  const Vec2 position = content->AnchoredPosition();
  if (std::exchange(lastPosition_, position) != position) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
  velocity *= FreeAxes();
  const Vec2 stretch = Overshoot(content->AnchoredPosition());
  const Vec2 step{CoastAlong(0, stretch.x, seconds), CoastAlong(1, stretch.y, seconds)};
  if (step == Vec2(0)) return;
  const Vec2 position = content->AnchoredPosition() + step;
  content->SetAnchoredPosition(movementType == MovementType::Clamped ? position - Overshoot(position)
                                                                     : position);
}

float ScrollView::CoastAlong(int axis, float stretch, float seconds) {
  float& speed = velocity[axis];
  // Close to the end and slow, it snaps the rest of the way, as the spring alone would only creep
  // nearer.
  if (std::abs(stretch) < 0.5F && std::abs(speed) < kLeastSpeed) {
    speed = 0;
    // Rounding errors are left, or the picture would never stand still.
    return std::abs(stretch) > 0.01F ? -stretch : 0;
  }
  // Beyond an end the spring takes over with the speed the content arrived with; elsewhere it just
  // slows down.
  if (stretch != 0) return SpringBack(stretch, speed, seconds);
  // At 0.135 a speed of 1000 falls to about 367 in half a second, at whatever frame rate.
  speed *= std::pow(decelerationRate, seconds);
  return speed * seconds;
}

void ScrollView::ShowOn(Ref<Scrollbar> bar, int axis) const {
  if (!bar) return;
  const Range range = Travel();
  const float travel = (range.high - range.low)[axis];
  const float view = ViewRectangle().Size()[axis];
  bar->GetObject().SetActive(travel > 1);
  if (travel <= 1) return;
  // A view of 400 with 600 of travel gives 0.4. The minimum keeps the handle large enough to grab
  // in very long content.
  bar->size = std::max(view / (view + travel), kLeastHandleSize);
  // Without notice, or the bar would call SetNormalized through the listener from OnCreate and
  // stop the movement.
  bar->SetValueWithoutNotify(NormalizedPosition()[axis]);
  bar->PlaceHandle();
}

}  // namespace engine
