#pragma once

#include <filesystem>
#include <span>

#include "engine/scene/routine.h"
#include "monetization/crosspromo/cross_promo_data.h"

/// The pictures of the promoted apps: "crosspromo/<app id>/<file name>" in the data folder. The names that it
/// is given must be plain.
class CrossPromoStorage {
 public:
  static std::filesystem::path MediaPath(const CrossPromoPromotedApplication& app,
                                         const CrossPromoMedia& media);

  /// Makes the app's folder. Gives the relative path to fetch, or none when the file is there.
  static std::optional<std::string> CheckIfMediaFileDownloaded(const std::string& appId,
                                                               const std::string& mediaFile);

  /// The address `path` as seen from the address `relativeTo`, unescaped. It has at least one separator.
  static std::string GetRelativePath(std::string_view relativeTo, std::string_view path);

 protected:
  /// Removes all that `apps` do not name. A link is removed, and never followed.
  static void Prune(std::span<const CrossPromoPromotedApplication> apps);

  /// Writes the file off the frame. After a failure, which is logged, there is none.
  static engine::Routine Download(std::string cdnUrl, std::string relativePath);
};
