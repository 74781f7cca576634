/*
 * Declares startup modules for audio, currencies, haptics and lives. Each one carries the settings
 * for its system, a display name and a CreateComponent that starts it.
 */
#pragma once

#include "pipkin/startup/init_module.h"
#include "pipkin/template/audio/audio_controller.h"

// Each of these needs the save module before it.
namespace Pipkin {

// These two are only named through Ref here, so their headers can stay out.
class CurrencyDatabase;
class LivesData;

// Settings3D is a base and not a field, so its distance, spread and rolloff values are set
// directly on the module.
class AudioInitModule final : public InitModule, public AudioController::Settings3D {
 public:
  static void Describe(engine::Type<AudioInitModule>& type);

  std::string_view ModuleName() const override { return "Audio Controller"; }
  void CreateComponent() override;

  engine::Ref<AudioClips> audioSettings;
  int audioSourcesPoolSize = 4;
};

class CurrencyInitModule final : public InitModule {
 public:
  static void Describe(engine::Type<CurrencyInitModule>& type);

  std::string_view ModuleName() const override { return "Currencies"; }
  void CreateComponent() override;

  engine::Ref<CurrencyDatabase> currenciesDatabase;
};

class HapticInitModule final : public InitModule {
 public:
  static void Describe(engine::Type<HapticInitModule>& type);

  std::string_view ModuleName() const override { return "Haptic"; }
  void CreateComponent() override;

  bool verboseLogging = false;
};

/// Also needs the tween module.
class LivesSystemInitModule final : public InitModule {
 public:
  static void Describe(engine::Type<LivesSystemInitModule>& type);

  std::string_view ModuleName() const override { return "Lives System"; }
  void CreateComponent() override;

  // CreateComponent logs an error and starts nothing if this is left empty.
  engine::Ref<LivesData> livesData;
};

}  // namespace Pipkin
