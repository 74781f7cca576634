/*
 * Finds rows in a fixed table of apps by the names of their enum values. Each lookup goes through
 * FindNamed, which ignores case, so the package ids in the rows play no part in the search.
 */
#include "monetization/catalogue/installed_apps.h"

#include "engine/core/enum_names.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"

namespace {

const InstalledAppData* FindNamed(std::string_view name) {
  for (const InstalledAppData& row : InstalledApps::AppsData()) {
    if (engine::EqualsIgnoreCase(row.iOSString(), name)) return &row;
  }
  return nullptr;
}

}  // namespace

std::string InstalledAppData::iOSString() const { return engine::EnumName(appEnumName); }

std::span<const InstalledAppData> InstalledApps::AppsData() {
  // Built on the first call and kept until the program ends, so pointers to its rows stay valid.
  static const InstalledAppData rows[] = {
      {"example.glimmerbark.HoneyhopMeadow", "example.glimmerbark.honeyhop",
       InstalledAppEnum::HoneyhopMeadow},
      {"example.glimmerbark.TeapotTales", "example.glimmerbark.teapot", InstalledAppEnum::TeapotTales},
      {"example.glimmerbark.FishbunHarbour", "example.glimmerbark.fishbun", InstalledAppEnum::FishbunHarbour},
      {"example.glimmerbark.MittensMarket", "example.glimmerbark.mittens", InstalledAppEnum::MittensMarket}};
  return rows;
}

const InstalledAppData* InstalledApps::GetAppData(InstalledAppEnum key) {
  return FindNamed(engine::EnumName(key));
}

std::string InstalledApps::GetAppBundle(InstalledAppEnum key) {
  return GetAppData(key) ? engine::EnumName(key) : std::string();
}

const InstalledAppData* InstalledApps::GetCurrentAppData() {
  // Enum names have no blanks, so a product called "Teapot Tales" is looked up as "TeapotTales".
  return FindNamed(engine::Replace(engine::Application::ProductName(), " ", ""));
}
