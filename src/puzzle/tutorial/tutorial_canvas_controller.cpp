/*
 * Drives the overlay that lessons point and write on. Pointing and lifting are static and reach
 * the one instance that Init stored, so Init must run before them. Lifting an element remembers
 * its place, moves it under the overlay and may fade in a backdrop; the reset undoes this in turn.
 * The hand, the texts and a lifted element share one canvas, so turning it off hides them all.
 */
#include "puzzle/tutorial/tutorial_canvas_controller.h"

#include "engine/animation/machines/animator.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "pipkin/tween/shapes/ui_tween_cases.h"
#include "pipkin/tween/tween_extensions.h"

using namespace engine;

void TutorialCanvasController::Describe(Type<TutorialCanvasController>& type) {
  type.Field("fadeCanvasGroup", &TutorialCanvasController::fadeCanvasGroup_)
      .Field("pointerAnimator", &TutorialCanvasController::pointerAnimator_)
      .Field("_TextsContainer", &TutorialCanvasController::textsContainer_)
      .Field("_TitleText", &TutorialCanvasController::titleText_)
      .Field("_DescriptionText", &TutorialCanvasController::descriptionText_);
}

void TutorialCanvasController::Init() {
  instance_ = this;
  tutorialCanvas_ = GetComponent<Canvas>();
  tutorialCanvas_->SetEnabled(false);
  // Forgets a lifted element without putting it back, unlike ResetTutorialCanvas.
  activeTransformCase_.reset();
  fadeTweenCase_ = nullptr;
  ActivateTexts(false);
}

void TutorialCanvasController::ActivateTexts(bool enable) {
  if (textsContainer_) textsContainer_->SetActive(enable);
}

void TutorialCanvasController::SetTutorialTexts(const std::string& title, const std::string& description) {
  if (titleText_) titleText_->text = title;
  if (descriptionText_) descriptionText_->text = description;
}

void TutorialCanvasController::ActivatePointer(Vec3 position, int animationHash) {
  // The canvas goes on first, since ResetPointer or Init may have left it off; activating the hand
  // alone would show nothing.
  tutorialCanvas_->SetEnabled(true);
  tutorialCanvas_->Fit();
  Animator& pointer = *instance_->pointerAnimator_;
  pointer.GetObject().SetActive(true);
  pointer.GetTransform().SetPosition(position);
  pointer.GetTransform().SetAsLastSibling();
  pointer.Play(animationHash, Animator::kAnyLayer, 0);
}

void TutorialCanvasController::ResetPointer() {
  instance_->pointerAnimator_->GetObject().SetActive(false);
  tutorialCanvas_->SetEnabled(false);
}

void TutorialCanvasController::ActivateTutorialCanvas(RectTransform& element, bool createDummy,
                                                      bool fadeImage) {
  // While one element is lifted a second is ignored, as there is room to remember just one place.
  if (activeTransformCase_) return;
  // The place must be remembered before SetParent below, which changes the parent and the index
  // among siblings.
  activeTransformCase_.emplace(element);
  if (createDummy) activeTransformCase_->CreateDummy();
  tutorialCanvas_->SetEnabled(true);
  tutorialCanvas_->Fit();
  // Keeping the world pose stops the element from jumping as it changes parents.
  element.SetParent(instance_->GetTransform(), Keep::WorldPose);
  if (!fadeImage) return;
  CanvasGroup& fade = *instance_->fadeCanvasGroup_;
  fade.GetObject().SetActive(true);
  fade.alpha = 0;
  fadeTweenCase_ = Pipkin::DOFade(Ref(fade), 1, 0.3F);
}

void TutorialCanvasController::ResetTutorialCanvas() {
  // The element goes back before its remembered place is dropped in the next line.
  if (activeTransformCase_) activeTransformCase_->Reset();
  activeTransformCase_.reset();
  // The fade must stop before alpha is set to 0, or it would go on raising it.
  Pipkin::KillActive(fadeTweenCase_);
  instance_->fadeCanvasGroup_->alpha = 0;
  instance_->fadeCanvasGroup_->GetObject().SetActive(false);
  ResetPointer();
}

TutorialCanvasController::TransformCase::TransformCase(RectTransform& element)
    : element_(element),
      parent_(element.Parent()),
      siblingIndex_(element.SiblingIndex()),
      anchoredPosition_(element.AnchoredPosition()),
      size_(element.SizeDelta()),
      scale_(element.LocalScale()),
      rotation_(element.LocalRotation()) {}

void TutorialCanvasController::TransformCase::CreateDummy() {
  dummy_ = SceneObject::CreateRect("[TUTORIAL DUMMY]", parent_);
  RectTransform& rectangle = *dummy_->GetTransform().AsRect();
  // An anchored position is measured from the anchors and the pivot, so the dummy needs the
  // element's own before it is placed.
  rectangle.SetAnchors(element_->AnchorMin(), element_->AnchorMax());
  rectangle.SetPivot(element_->Pivot());
  PlaceAsRemembered(rectangle);
}

void TutorialCanvasController::TransformCase::Reset() const {
  // The dummy holds the element's index, so it must be gone at once, before the element returns.
  // With the element at 2, the dummy took 2; once it is destroyed, 2 lies between the same
  // neighbours again.
  if (dummy_) DestroyImmediate(dummy_);
  // The element may have been destroyed while it was lifted; the dummy is removed all the same.
  if (!element_) return;
  // The parent comes first, because the sibling index and the anchored position below are relative
  // to it.
  element_->SetParent(parent_);
  PlaceAsRemembered(*element_);
}

void TutorialCanvasController::TransformCase::PlaceAsRemembered(RectTransform& rectangle) const {
  rectangle.SetSiblingIndex(siblingIndex_);
  rectangle.SetAnchoredPosition(anchoredPosition_);
  rectangle.SetSizeDelta(size_);
  rectangle.SetLocalScale(scale_);
  rectangle.SetLocalRotation(rotation_);
}
