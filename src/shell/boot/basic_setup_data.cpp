/*
 * Lists the setup asset's fields for the engine, each under its member's own name, and loads the
 * asset from one fixed path.
 */
#include "shell/boot/basic_setup_data.h"

#include "engine/assets/assets.h"

namespace Glimmerbark::VeziRivezurev {

void BasicSetupData::Describe(engine::Type<BasicSetupData>& type) {
  type.Field("gameName", &BasicSetupData::gameName)
      .Field("gameSplashPrefab", &BasicSetupData::gameSplashPrefab)
      .Field("showPopupsInNextScene", &BasicSetupData::showPopupsInNextScene)
      .Field("hideGFProgressBar", &BasicSetupData::hideGFProgressBar)
      .Field("GDPR", &BasicSetupData::GDPR)
      .Field("NumericAgeGate", &BasicSetupData::NumericAgeGate)
      .Field("AttPrePrompt", &BasicSetupData::AttPrePrompt)
      .Field("androidTenjinSDKKey", &BasicSetupData::androidTenjinSDKKey)
      .Field("iosTenjinSDKKey", &BasicSetupData::iosTenjinSDKKey)
      .Field("GADApplicationIdentifier", &BasicSetupData::GADApplicationIdentifier)
      .Field("isGlobalAudience", &BasicSetupData::isGlobalAudience)
      .Field("admobRating", &BasicSetupData::admobRating);
}

// The boot splash and LoadSplashPopupsController both load through here. Either may get none, and
// then calls WarnOfMissingSetup, whose text names the same folder.
engine::Ref<BasicSetupData> BasicSetupData::Load() {
  return engine::Assets::Load<BasicSetupData>("BasicPackage/BasicSetupData");
}

}  // namespace Glimmerbark::VeziRivezurev
