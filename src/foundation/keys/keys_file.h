#pragma once

#include <string>
#include <string_view>

/// The setting "keys.<name>", else `placeholder`.
std::string ProjectKey(std::string_view name, std::string_view placeholder);

/// Links to the game's store pages.
struct KeysFile {
  static std::string RateURL_IOS() { return ProjectKey("RateURL_IOS", "https://store.example/ios/id0"); }
  static std::string RateURL_Android() {
    return ProjectKey("RateURL_Android", "https://store.example/android/id0");
  }
  static std::string RateURL_IOS_China() {
    return ProjectKey("RateURL_IOS_China", "https://store.example/cn/ios/id0");
  }
};

namespace VeziRivezurev {

/// The project's names and its identifiers at outside services. A published build supplies them as settings.
struct KeysFile {
  static std::string ProjectName() { return ProjectKey("ProjectName", "Puddlewhisk"); }
  static std::string DefaultShareText() {
    return ProjectKey("DefaultShareText", "#Puddlewhisk @Glimmerbark " + ShareURL() + "/puddlewhisk");
  }
  static std::string Ironsource_IOSNormal() { return ProjectKey("Ironsource_IOSNormal", "000000001"); }
  static std::string Ironsource_AndroidNormal() {
    return ProjectKey("Ironsource_AndroidNormal", "000000002");
  }
  static std::string Ironsource_IOSCoppa() { return ProjectKey("Ironsource_IOSCoppa", "00000003"); }
  static std::string Ironsource_AndroidCoppa() { return ProjectKey("Ironsource_AndroidCoppa", "00000004"); }
  static std::string Admob_IOS() { return ProjectKey("Admob_IOS", "app-0000000000000000~0000000001"); }
  static std::string Admob_Android() {
    return ProjectKey("Admob_Android", "app-0000000000000000~0000000002");
  }
  static std::string Project_ID() { return ProjectKey("Project_ID", "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx"); }
  static std::string ShareURL() { return ProjectKey("ShareURL", "https://glimmerbark.example"); }
  static std::string IDGame() { return ProjectKey("IDGame", "0"); }
  static std::string LevelPlay_Interstitial_AdUnit_Android() {
    return ProjectKey("LevelPlay_Interstitial_AdUnit_Android", "interstitial0001");
  }
  static std::string LevelPlay_Interstitial_AdUnit_IOS() {
    return ProjectKey("LevelPlay_Interstitial_AdUnit_IOS", "interstitial0002");
  }
  static std::string LevelPlay_Banner_AdUnit_Android() {
    return ProjectKey("LevelPlay_Banner_AdUnit_Android", "banner0000000001");
  }
  static std::string LevelPlay_Banner_AdUnit_IOS() {
    return ProjectKey("LevelPlay_Banner_AdUnit_IOS", "banner0000000002");
  }
};

}  // namespace VeziRivezurev
