#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "shell/back_key/back_key.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace VantorFramework::SceneManagement {

struct MaterialPropertyValue {
  static void Describe(engine::Type<MaterialPropertyValue>& type);

  std::string propertyName;
  float floatValue = 0;
};

/// The wipe: a full-screen image whose material moves from its start values to the shown ones, which cover
/// the screen, and on to the hidden ones. Until it has uncovered the screen again it takes every tap, and the
/// back key.
class ScreenTransitionController : public engine::Component, public IBackKeyBlocker {
 public:
  using Values = std::vector<MaterialPropertyValue>;

  static void Describe(engine::Type<ScreenTransitionController>& type);

  engine::Ref<engine::Material> myMaterial;
  engine::Ref<engine::Image> myImage;
  Values startPropertyValues;
  Values shownPropertyValues;
  Values hiddenPropertyValues;
  float showAnimationTime = 2;
  engine::Ease showEase = engine::Ease::OutQuad;
  float hideAnimationTime = 2;
  engine::Ease hideEase = engine::Ease::OutQuad;

  bool IsPlaying() const { return isPlaying_; }
  /// Whether a transition in has ended, and no transition out has begun.
  bool IsCovered() const { return inView_ && !isPlaying_; }
  /// From the start of the transition out until it has gone: what it uncovers is coming to stay.
  bool IsOpening() const { return opening_; }
  bool BlocksBackKey() const override { return inView_; }

  // False when refused, without a material or while playing; `OnComplete` is then never called.
  bool PlayTransitionIn(engine::Callback<> OnComplete = {});
  bool PlayTransitionOut(engine::Callback<> OnComplete = {});

  void SetPropertyValues(const Values& values);
  void PlayPropertyValues(const Values& endValues, float duration, engine::Ease ease,
                          engine::Callback<> OnComplete = {});

 private:
  void OnEnable() override;

  bool CanPlay(std::string_view refusal) const;
  /// Out of view the image is clear, so that its shader does not run over the whole screen in every frame.
  void SetInView(bool inView);

  bool isPlaying_ = false;
  bool opening_ = false;
  bool inView_ = false;
};

}  // namespace VantorFramework::SceneManagement
