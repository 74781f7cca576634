#pragma once

#include <optional>
#include <string>

#include "engine/animation/machines/animation_name.h"
#include "engine/scene/rect_transform.h"
#include "pipkin/tween/tween_case.h"

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
class Label;
}  // namespace engine

/// The tutorials' overlay: a title, a message and the pointing hand. Its canvas is a camera's, so that the
/// hand can be put at a tile's position.
class TutorialCanvasController : public engine::Component {
 public:
  static constexpr int POINTER_DEFAULT = engine::AnimationName::Hash("Click");

  static void Describe(engine::Type<TutorialCanvasController>& type);

  engine::Ref<engine::SceneObject> TextsContainer() const { return textsContainer_; }
  engine::Ref<engine::Label> TitleText() const { return titleText_; }
  engine::Ref<engine::Label> DescriptionText() const { return descriptionText_; }

  /// Hides everything.
  void Init();
  void ActivateTexts(bool enable);
  void SetTutorialTexts(const std::string& title, const std::string& description);

  /// Shows the overlay, with the hand at that place in the world.
  static void ActivatePointer(engine::Vec3 position, int animationHash);
  /// Hides the whole overlay.
  static void ResetPointer();

  /// Lifts a piece of another canvas onto the overlay until the reset; one at a time. A dummy keeps its place
  /// in a layout.
  static void ActivateTutorialCanvas(engine::RectTransform& element, bool createDummy, bool fadeImage);
  static void ResetTutorialCanvas();

 private:
  /// Where a lifted element belongs.
  class TransformCase {
   public:
    explicit TransformCase(engine::RectTransform& element);
    void CreateDummy();
    void Reset() const;

   private:
    void PlaceAsRemembered(engine::RectTransform& rectangle) const;

    engine::Ref<engine::RectTransform> element_;
    engine::Ref<engine::Transform> parent_;
    int siblingIndex_;
    engine::Vec2 anchoredPosition_;
    engine::Vec2 size_;
    engine::Vec3 scale_;
    engine::Quat rotation_;
    engine::Ref<engine::SceneObject> dummy_;
  };

  // Each world's `Init` sets these anew before its first tutorial can lift or point, and a `Ref` reads as
  // none once its world has gone.
  static inline engine::Ref<TutorialCanvasController> instance_;
  static inline engine::Ref<engine::Canvas> tutorialCanvas_;
  static inline std::optional<TransformCase> activeTransformCase_;
  static inline Pipkin::TweenCasePtr fadeTweenCase_;

  engine::Ref<engine::CanvasGroup> fadeCanvasGroup_;
  engine::Ref<engine::Animator> pointerAnimator_;
  engine::Ref<engine::SceneObject> textsContainer_;
  engine::Ref<engine::Label> titleText_;
  engine::Ref<engine::Label> descriptionText_;
};
