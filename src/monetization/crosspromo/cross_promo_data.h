#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

/// This game's identifiers at the stores; the asset "CrossPromo/CrossPromoID".
class CrossPromoID : public engine::Asset {
 public:
  static void Describe(engine::Type<CrossPromoID>& type);

  std::string appleId;
  std::string googleId;
};

struct CrossPromoMedia {
  enum class ImageSize {
    InterstitialLandscape,
    InterstitialPortrait,
    InlineRectangle,
    Rectangle,
    Banner,
    LargeBanner,
    Icon
  };

  static void Describe(engine::Type<CrossPromoMedia>& type);
  /// What the server calls a size; none for a value that is no member.
  static std::optional<std::string_view> ImageSizeString(ImageSize size);

  bool Fits(ImageSize size) const { return ImageSizeString(size) == imageSize; }

  std::string filename;
  std::string imageSize;
  bool enabled = false;
};

struct CrossPromoPromotedApplication {
  static void Describe(engine::Type<CrossPromoPromotedApplication>& type);

  std::string GetStoreURL() const;

  /// Also the name of its media folder.
  std::string id;
  std::string name;
  std::string appleId;
  std::string googleId;
  std::vector<CrossPromoMedia> media;
  /// Its tickets in the draw.
  int weight = 0;
  std::string impressionUrl;
  std::string clickUrl;
};

struct CrossPromoCurrentApplication {
  static void Describe(engine::Type<CrossPromoCurrentApplication>& type);

  /// Leaves out, with a warning, the apps and media whose names could not be used as paths.
  void DropUnsafeNames();

  std::string id;
  std::string name;
  std::string appleId;
  std::string googleId;
  /// The least seconds between two impressions.
  int spacingLength = 0;
  std::vector<CrossPromoPromotedApplication> crossSale;
};

struct CrossPromoConfig {
  static void Describe(engine::Type<CrossPromoConfig>& type);

  std::optional<CrossPromoCurrentApplication> application;
  /// Ends in "/".
  std::string cdnUrl;
};

/// The promotion server's reply.
struct CrossPromoData {
  static void Describe(engine::Type<CrossPromoData>& type);

  std::optional<CrossPromoConfig> data;
};
