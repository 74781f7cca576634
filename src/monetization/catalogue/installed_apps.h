#pragma once

#include <span>
#include <string>

enum class InstalledAppEnum { HoneyhopMeadow = 0, TeapotTales = 10, FishbunHarbour = 20, MittensMarket = 30 };

struct InstalledAppData {
  const std::string& AndroidString() const { return androidBundleId; }
  /// Apple's platforms know an app by its name.
  std::string iOSString() const;

  std::string iosBundleId;
  std::string androidBundleId;
  InstalledAppEnum appEnumName;
};

/// The maker's other apps.
class InstalledApps {
 public:
  static std::span<const InstalledAppData> AppsData();
  /// Null when there is no such row.
  static const InstalledAppData* GetAppData(InstalledAppEnum key);
  /// The key's name, not a package id; empty when there is no such row.
  static std::string GetAppBundle(InstalledAppEnum key);
  /// The row that is named as this product is, whatever its blanks and case; else null.
  static const InstalledAppData* GetCurrentAppData();
};
