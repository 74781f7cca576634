#pragma once

#include <string>

#include "engine/assets/asset.h"

/// What an iOS build writes into the application's settings.
class iOSPostProcessBuildData : public engine::Asset {
 public:
  static void Describe(engine::Type<iOSPostProcessBuildData>& type) {
    type.Field("GADApplicationIdentifier", &iOSPostProcessBuildData::GADApplicationIdentifier);
  }

  /// The app's identifier with the ad service.
  std::string GADApplicationIdentifier;
};
