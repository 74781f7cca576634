#pragma once

#include "monetization/crosspromo/cross_promo_manager.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

/// One view of a promoted app. Its animator, if it has one, knows the triggers "Top", "Pop" and "Exit".
class CrossPromoItem : public engine::Component {
 public:
  using AdDirection = CrossPromoManager::AdDirection;

  static void Describe(engine::Type<CrossPromoItem>& type);

  /// Raised when a view that is showing closes without an animation.
  static inline engine::Event<> OnCloseCrossPromo;

  engine::Ref<engine::Image> promoImage;
  engine::Ref<engine::Animator> animatorController;

  /// Shows the decoded picture of the media, which is none when its file is no picture.
  void SetData(const CrossPromoPromotedApplication& app, const CrossPromoMedia& media,
               const engine::Bitmap* picture);
  /// Does nothing unless the picture was decoded.
  void ShowItem(AdDirection direction, engine::Ref<engine::Transform> newParent);
  /// Animated if the show was.
  void HideItem() { HideItem(showDirection_); }
  void HideItem(AdDirection direction);
  void GoToGame();

  void ReportImpression();
  engine::Routine TrackImpression(std::string appName, std::string uri);
  bool AnimatorIsPlaying() const;
  void FinishedHidingAnimation();

 private:
  engine::Routine PlayExit();

  std::optional<CrossPromoPromotedApplication> adApp_;
  CrossPromoMedia adMedia_;
  AdDirection showDirection_ = AdDirection::None;
  bool isLoaded_ = false;
  bool isShowing_ = false;
  engine::RoutineHandle exit_;
};

/// Scales a view that is on no scaled canvas to the screen, once.
class CrossPromoScaler : public engine::Component {
 public:
  static void Describe(engine::Type<CrossPromoScaler>& type);

  /// Only the first value counts: the screen's longer side at which the scale is 1.
  engine::Vec2 originalSize{1024, 768};

 private:
  void OnStart() override;
};
