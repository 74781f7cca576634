#pragma once

#include <map>
#include <memory>

#include "engine/render/images/bitmap.h"
#include "monetization/crosspromo/cross_promo_data.h"

/// What each size will show next.
class CrossPromoNextAdSetup {
 public:
  using ImageSize = CrossPromoMedia::ImageSize;

  struct AdInfo {
    CrossPromoPromotedApplication app;
    CrossPromoMedia media;
    /// Decoded ahead, off the frame. None when the file is no picture.
    std::shared_ptr<const engine::Bitmap> picture;
  };

  bool HasNextAdInfo(ImageSize size) const { return next_.contains(size); }
  /// Throws `std::out_of_range` when there is none.
  const AdInfo& GetNextAdInfo(ImageSize size) const { return next_.at(size); }
  void SetAdInfoForPlacements(ImageSize size, const CrossPromoPromotedApplication& app,
                              const CrossPromoMedia& media,
                              std::shared_ptr<const engine::Bitmap> picture = {}) {
    next_[size] = {app, media, std::move(picture)};
  }
  void SetEmptyAdInfoForPlacements(ImageSize size) { next_.erase(size); }

 private:
  std::map<ImageSize, AdInfo> next_;
};

/// Draws an app and one of its pictures.
class CrossPromoChoice {
 public:
  using ImageSize = CrossPromoMedia::ImageSize;

  /// An app that cannot be asked about counts as not installed.
  static bool CheckGooglePackageForInstall(const std::string& packageName);

  /// Logs why when there is none. `application` is empty until a configuration is active.
  static std::optional<CrossPromoNextAdSetup::AdInfo> ChooseAd(
      const std::optional<CrossPromoCurrentApplication>& application, ImageSize size);
};
