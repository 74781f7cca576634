/*
 * Loads the region names from the resources folder and turns a region's number into its name.
 * Exist() is the one place that fills `instance_`: Instance() calls it only when nothing is
 * cached, NameOf() each time.
 */
#include "narrative/scenes/n_region_database.h"

#include "engine/prelude.h"
#include "narrative/activities/n_activity_database.h"

void NRegionDatabase::Describe(engine::Type<NRegionDatabase>& type) {
  type.Field("regionNames", &NRegionDatabase::regionNames);
}

std::string NRegionDatabase::DataPathInResourcesFolder() {
  return fmt::format("{}/{}", FolderName, DatabaseName);
}

std::string NRegionDatabase::FolderFullPath() { return NActivityDatabase::FullPath(FolderName); }

std::string NRegionDatabase::DataFullPath() {
  return NActivityDatabase::FullPath(DataPathInResourcesFolder()) + ".asset";
}

engine::Ref<NRegionDatabase> NRegionDatabase::Instance() {
  if (!instance_ && !Exist()) engine::LogError("{0} doesn't exist in {1}", DatabaseName, DataFullPath());
  return instance_;
}

bool NRegionDatabase::Exist() {
  instance_ = engine::Assets::Load<NRegionDatabase>(DataPathInResourcesFolder());
  return static_cast<bool>(instance_);
}

std::string NRegionDatabase::NameOf(RegionType region) {
  // A negative region turns into a huge index and fails the bound check, so -1 gives the text
  // "-1".
  const auto index = static_cast<std::size_t>(region);
  if (Exist() && index < instance_->regionNames.size()) return instance_->regionNames[index];
  return std::to_string(static_cast<int>(region));
}
