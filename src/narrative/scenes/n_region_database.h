#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

/// A position in `NRegionDatabase::regionNames`.
enum class RegionType {};

/// The names of the regions into which scenes are grouped.
class NRegionDatabase final : public engine::Asset {
 public:
  static constexpr std::string_view FolderName = "RegionDatabase";
  static constexpr std::string_view DatabaseName = "RegionDatabase";

  static void Describe(engine::Type<NRegionDatabase>& type);

  static std::string FolderPathInResourcesFolder() { return std::string(FolderName); }
  static std::string DataPathInResourcesFolder();
  static std::string FolderFullPath();
  static std::string DataFullPath();

  /// None, with an error, when there is no asset.
  static engine::Ref<NRegionDatabase> Instance();
  static bool Exist();
  /// Its number when it has no name.
  static std::string NameOf(RegionType region);

  std::vector<std::string> regionNames;

 private:
  // A `Ref` reads as none once its world has gone, and then the next world loads its own.
  static inline engine::Ref<NRegionDatabase> instance_;
};
