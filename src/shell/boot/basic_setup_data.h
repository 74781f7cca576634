#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace engine {
class SceneObject;
}

namespace Glimmerbark::VeziRivezurev {

enum class AdmobContentRating { Teen, ParentalGuidance, MatureAudience, General };

/// How this game starts, and what it tells the outside services: the asset "BasicPackage/BasicSetupData".
class BasicSetupData final : public engine::Asset {
 public:
  static void Describe(engine::Type<BasicSetupData>& type);

  /// None when the game has no such asset.
  static engine::Ref<BasicSetupData> Load();

  std::string gameName;
  /// Shown over the maker's animation when the load starts; may be none.
  engine::Ref<engine::SceneObject> gameSplashPrefab;
  /// Whether the consent prompts run from build scene 1, not in the boot scene.
  bool showPopupsInNextScene = false;
  bool hideGFProgressBar = false;
  engine::Ref<engine::SceneObject> GDPR;
  engine::Ref<engine::SceneObject> NumericAgeGate;
  engine::Ref<engine::SceneObject> AttPrePrompt;
  std::string androidTenjinSDKKey;
  std::string iosTenjinSDKKey;
  std::string GADApplicationIdentifier;
  /// For a general audience, an adult age is assumed.
  bool isGlobalAudience = false;
  AdmobContentRating admobRating = AdmobContentRating::Teen;
};

}  // namespace Glimmerbark::VeziRivezurev
