/*
 * Declares the settings assets that start the core services. Each has a display name for its
 * module, fields with usable defaults, and a `CreateComponent` that applies them once. A later
 * change to a field therefore does nothing until `CreateComponent` runs again.
 */
#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/scene_object.h"
#include "pipkin/startup/init_module.h"

namespace Pipkin {

class CustomEasingFunction;

class TweenInitModule final : public InitModule {
 public:
  static void Describe(engine::Type<TweenInitModule>& type);

  std::string_view ModuleName() const override { return "Tween"; }
  void CreateComponent() override;

  std::vector<engine::Ref<CustomEasingFunction>> customEasingFunctions;
  // The three counts go to `Tween::Init` by position, in this order. They are all `int`, so a swap
  // would compile unnoticed.
  int tweensUpdateCount = 300;
  int tweensFixedUpdateCount = 30;
  int tweensLateUpdateCount = 0;
  bool verboseLogging = false;
};

// Passes both of its values unchanged to `SaveController::Init`.
class SaveInitModule final : public InitModule {
 public:
  static void Describe(engine::Type<SaveInitModule>& type);

  std::string_view ModuleName() const override { return "Save Controller"; }
  void CreateComponent() override;

  float autoSaveDelay = 0;
  bool cleanSaveStart = false;
};

class InitializerInitModule final : public InitModule {
 public:
  static void Describe(engine::Type<InitializerInitModule>& type);

  std::string_view ModuleName() const override { return "Initializer Settings"; }
  void CreateComponent() override;

  /// Whether the loading screen waits for `GameLoading::MarkAsReadyToHide`.
  bool manualControlMode = false;
  // May be none. A linked object must carry a `SystemMessage`, or it is reported and not copied.
  engine::Ref<engine::SceneObject> systemMessagesTemplate;
};

/// Keeps the loading sequence from starting, in a game whose splashes load the scenes.
class ManualActivationInitModule final : public InitModule {
 public:
  std::string_view ModuleName() const override { return "Manual Activation"; }
  // Needs a live `Initializer::Instance()`, so it can run only once the initializer has registered
  // itself.
  void CreateComponent() override;
};

// The values are the rates themselves, because `ScreenSettings` casts them to `int`: `Rate90`
// becomes 90. A new rate also needs an entry in `ListMembers`.
enum class AllowedFrameRates { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };

// The argument only selects the overload by its type; its value is not read.
std::vector<engine::EnumMember<AllowedFrameRates>> ListMembers(AllowedFrameRates);

class ScreenSettings final : public InitModule {
 public:
  static constexpr int kNeverSleep = -1;

  static void Describe(engine::Type<ScreenSettings>& type);

  std::string_view ModuleName() const override { return "Screen Settings"; }
  void CreateComponent() override;

  /// Takes the display's rate, when that is known.
  bool setFrameRateAutomatically = false;
  // Used when the automatic choice is off, and also when the display reports no rate.
  AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
  /// Has no effect.
  AllowedFrameRates batterySaveFrameRate = AllowedFrameRates::Rate30;
  /// Any other value leaves sleeping to the system.
  int sleepTimeout = kNeverSleep;
};

}  // namespace Pipkin
