/*
 * Ties the promotion types to the field names they are read by, and turns their values into what
 * other code needs: size names, a store link and a list with only plain names. The descriptions
 * serve the JSON of the server's reply, which nests data, application, crossSale and media.
 * DropUnsafeNames must run on a new configuration before its ids and filenames become paths.
 */
#include "monetization/crosspromo/cross_promo_data.h"

#include "engine/core/encoding.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "monetization/servers/server_reply.h"

void CrossPromoID::Describe(engine::Type<CrossPromoID>& type) {
  type.Field("appleId", &CrossPromoID::appleId).Field("googleId", &CrossPromoID::googleId);
}

void CrossPromoMedia::Describe(engine::Type<CrossPromoMedia>& type) {
  using Self = CrossPromoMedia;
  type.Field("filename", &Self::filename)
      .Field("imageSize", &Self::imageSize)
      .Field("enabled", &Self::enabled);
}

void CrossPromoPromotedApplication::Describe(engine::Type<CrossPromoPromotedApplication>& type) {
  using Self = CrossPromoPromotedApplication;
  // These names must match the fields that the query in CrossPromoSource asks for.
  type.Field("id", &Self::id)
      .Field("name", &Self::name)
      .Field("appleId", &Self::appleId)
      .Field("googleId", &Self::googleId)
      .Field("media", &Self::media)
      .Field("weight", &Self::weight)
      .Field("impressionUrl", &Self::impressionUrl)
      .Field("clickUrl", &Self::clickUrl);
}

void CrossPromoCurrentApplication::Describe(engine::Type<CrossPromoCurrentApplication>& type) {
  using Self = CrossPromoCurrentApplication;
  type.Field("id", &Self::id)
      .Field("name", &Self::name)
      .Field("appleId", &Self::appleId)
      .Field("googleId", &Self::googleId)
      .Field("spacingLength", &Self::spacingLength)
      .Field("crossSale", &Self::crossSale);
}

void CrossPromoConfig::Describe(engine::Type<CrossPromoConfig>& type) {
  type.Field("application", &CrossPromoConfig::application).Field("cdnUrl", &CrossPromoConfig::cdnUrl);
}

void CrossPromoData::Describe(engine::Type<CrossPromoData>& type) {
  type.Field("data", &CrossPromoData::data);
}

std::optional<std::string_view> CrossPromoMedia::ImageSizeString(ImageSize size) {
  // Fits compares these with the server's text exactly, so one changed letter leaves a size
  // without media.
  switch (size) {
    case ImageSize::InterstitialLandscape:
      return "INTERSTITIAL_LANDSCAPE_2048x1536";
    case ImageSize::InterstitialPortrait:
      return "INTERSTITIAL_PORTRAIT_1536x2048";
    case ImageSize::InlineRectangle:
      return "INLINE_RECTANGLE_600x500";
    case ImageSize::Rectangle:
      return "RECTANGLE_800x800";
    case ImageSize::Banner:
      return "BANNER_640x100";
    case ImageSize::LargeBanner:
      return "LARGE_BANNER_640x200";
    case ImageSize::Icon:
      return "ICON_128x128";
  }
  // An empty optional equals no string, so such a size fits no media.
  return std::nullopt;
}

std::string CrossPromoPromotedApplication::GetStoreURL() const {
  // The server's own link wins; the store page is built only when there is none.
  if (!clickUrl.empty()) return clickUrl;
  // Encoding keeps a character such as & from starting another parameter.
  return "https://play.google.com/store/apps/details?id=" + engine::PercentEncode(googleId);
}

void CrossPromoCurrentApplication::DropUnsafeNames() {
  std::vector<std::string> dropped;
  // Notes each rejected name as it answers, so that one warning can list them all after both
  // passes.
  const auto isUnsafe = [&](const std::string& path) {
    if (ServerReply::IsPlainName(path)) return false;
    dropped.push_back('"' + path + '"');
    return true;
  };
  // Apps go first, so the media of a dropped app are neither checked nor listed. An app that loses
  // all its media stays, but DrawApp passes over it because nothing fits.
  std::erase_if(crossSale, [&](const auto& app) { return isUnsafe(app.id); });
  for (auto& app : crossSale)
    std::erase_if(app.media, [&](const auto& media) { return isUnsafe(media.filename); });
  if (dropped.empty()) return;
  engine::LogWarning("[CrossPromo] skipping names that are not plain: {}",
                     ServerReply::Abridged(engine::Join(dropped, ", ")));
}
