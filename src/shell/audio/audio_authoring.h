#pragma once

#include "foundation/assets/asset_paths.h"
#include "foundation/kvx/editor/asset_creation.h"

namespace Glimmerbark::AudioManagement {

/// Where the catalogue is authored and loaded from.
struct AudioManagerSystemPath {
  static inline const VeziRivezurev::GlimFetchables::FetchablesAssetPath AudioDatabase{
      "AudioManager", "AudioDatabase", ".asset"};
  static constexpr const char* AudioManagerPath = "Assets/Resources_moved/AudioManager/";
};

// What an authoring tool needs to create the catalogue's assets and to lay out its window.
class AudioFolderCreationInfo : public KVX_Framework::AssetCreationInfo {};
class AudioPropertiesCreationInfo : public KVX_Framework::AssetCreationInfo {};

struct AudioManagerEditorStyles {
  static constexpr float NormalSpacing = 4;
  static constexpr float NormalPadding = -2;
  static constexpr float HeaderHeight = 50;
};

}  // namespace Glimmerbark::AudioManagement
