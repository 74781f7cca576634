#pragma once

#include "engine/scene/component.h"
#include "monetization/crosspromo/cross_promo_choice.h"
#include "monetization/crosspromo/cross_promo_storage.h"

namespace engine {
class CanvasScaler;
}
class CrossPromoItem;

/// Promotes the maker's other apps. It takes one configuration in a run, and keeps a picture of each size
/// ready on disk, so that showing one needs no network.
class CrossPromoManager : public engine::Component, public CrossPromoChoice, public CrossPromoStorage {
 public:
  enum class AdDirection { None, Top, Pop };

  static void Describe(engine::Type<CrossPromoManager>& type);
  static engine::Ref<CrossPromoManager> Instance() { return instance_; }
  static bool CheckUrl(const std::string& url);

  /// In seconds.
  int configCacheTime = 3600;
  /// Only for `OnValidate`.
  std::vector<std::string> crossAppIds;
  engine::Ref<engine::Transform> bannerPositionTransform;
  engine::Ref<engine::Transform> iconPositionTransform;
  engine::Ref<CrossPromoItem> largeBannerPrefab;
  engine::Ref<CrossPromoItem> popupPrefab;
  engine::Ref<CrossPromoItem> rectanglePrefab;
  engine::Ref<CrossPromoItem> fullscreenPrefabLandscape;
  engine::Ref<CrossPromoItem> fullscreenPrefabPortrait;
  engine::Ref<CrossPromoItem> iconPrefab;

  // Each says whether an ad was shown, and logs a failure instead of throwing it.
  bool ShowBanner(AdDirection direction);
  bool ShowIcon(AdDirection direction);
  bool ShowRectangle(AdDirection direction);
  bool ShowPopup(AdDirection direction);
  /// Always with a landscape picture.
  bool ShowFullscreen();
  bool ShowFullscreen(engine::Ref<engine::Transform> parent);

  /// For authoring tools: keeps the list of `crossAppIds` in an authors' project up to date.
  void OnValidate(const std::filesystem::path& project) const;

 private:
  /// How a view is made on its first use, and what it shows.
  struct Placement {
    engine::Ref<CrossPromoItem> prefab;
    ImageSize size;
    /// Where it is put, unless its template says.
    engine::Ref<engine::Transform> anchor;
    /// The manager when none.
    engine::Ref<engine::Transform> parent;
  };

  void OnCreate() override;
  void Activate(const CrossPromoData& config);
  engine::Routine PrepareNextAd(ImageSize size);

  engine::Ref<CrossPromoItem> FullscreenPrefab() const;
  engine::Ref<CrossPromoItem> MakeView(const Placement& placement) const;
  bool Show(engine::Ref<CrossPromoItem>& view, const Placement& placement, AdDirection direction);
  bool Present(CrossPromoItem& view, const Placement& placement, AdDirection direction);
  bool IsTooEarly() const;
  bool IsReady(ImageSize size) const;
  /// A file that is no picture shows nothing, and so counts as no impression.
  bool IsDecoded(ImageSize size) const;

  // It reads as none once its world has gone.
  static inline engine::Ref<CrossPromoManager> instance_;

  engine::Ref<engine::CanvasScaler> canvasScaler_;
  std::optional<CrossPromoCurrentApplication> application_;
  std::string cdnUrl_;
  CrossPromoNextAdSetup nextAds_;
  engine::Ref<CrossPromoItem> largeBanner_;
  engine::Ref<CrossPromoItem> icon_;
  engine::Ref<CrossPromoItem> popup_;
  engine::Ref<CrossPromoItem> rectangle_;
  engine::Ref<CrossPromoItem> fullscreen_;
};
