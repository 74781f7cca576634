/*
 * Applies the settings of the core modules when the game starts. `ProjectInitSettings::Init` calls
 * `CreateComponent` on the modules in list order, and each call hands its fields to a component, a
 * static service or the host. Some of them reach for `Initializer::Instance()`, which
 * `Initializer::OnCreate` sets before it runs the list. The `Describe` functions tie each field to
 * its name.
 */
#include "pipkin/startup/core_modules.h"

#include "engine/host/host.h"
#include "engine/prelude.h"
#include "pipkin/save/save_controller.h"
#include "pipkin/startup/game_loading.h"
#include "pipkin/startup/initializer.h"
#include "pipkin/template/messages/system_message.h"
#include "pipkin/tween/curve_easing.h"
#include "pipkin/tween/tween.h"

namespace Pipkin {

void TweenInitModule::Describe(engine::Type<TweenInitModule>& type) {
  type.Field("customEasingFunctions", &TweenInitModule::customEasingFunctions)
      .Field("tweensUpdateCount", &TweenInitModule::tweensUpdateCount)
      .Field("tweensFixedUpdateCount", &TweenInitModule::tweensFixedUpdateCount)
      .Field("tweensLateUpdateCount", &TweenInitModule::tweensLateUpdateCount)
      .Field("verboseLogging", &TweenInitModule::verboseLogging);
}

void TweenInitModule::CreateComponent() {
  // The component sits on the initializer's own object, which is kept across scene loads, so
  // tweens outlive the scene that started them.
  const auto tween = Initializer::Instance()->GetObject().AddComponent<Tween>();
  tween->Init(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount, verboseLogging);
  Ease::Init(customEasingFunctions);
}

void SaveInitModule::Describe(engine::Type<SaveInitModule>& type) {
  type.Field("autoSaveDelay", &SaveInitModule::autoSaveDelay)
      .Field("cleanSaveStart", &SaveInitModule::cleanSaveStart);
}

void SaveInitModule::CreateComponent() { SaveController::Init(autoSaveDelay, cleanSaveStart); }

void InitializerInitModule::Describe(engine::Type<InitializerInitModule>& type) {
  type.Field("manualControlMode", &InitializerInitModule::manualControlMode)
      .Field("systemMessagesTemplate", &InitializerInitModule::systemMessagesTemplate);
}

void InitializerInitModule::CreateComponent() {
  if (manualControlMode) GameLoading::EnableManualControlMode();
  // A missing template only warns, and one without `SystemMessage` is an error. In both cases
  // nothing is instantiated and the start continues.
  if (!systemMessagesTemplate) {
    engine::LogWarning(
        "[Initializer]: No system message template is linked. This may affect the user experience.");
  } else if (!systemMessagesTemplate->GetComponent<SystemMessage>()) {
    engine::LogError("[Initializer]: The linked system message template has no SystemMessage component.");
  } else {
    // As a child of the initializer, the copy stays when the next scene replaces the first.
    engine::Instantiate(systemMessagesTemplate, Initializer::Transform())
        ->SetName(systemMessagesTemplate->Name());
  }
}

// Works because modules run in `Initializer::OnCreate`, while the flag is read later, in
// `OnStart`.
void ManualActivationInitModule::CreateComponent() { Initializer::Instance()->EnableManualActivation(); }

std::vector<engine::EnumMember<AllowedFrameRates>> ListMembers(AllowedFrameRates) {
  using enum AllowedFrameRates;
  return {{Rate30, "Rate30"}, {Rate60, "Rate60"}, {Rate90, "Rate90"}, {Rate120, "Rate120"}};
}

void ScreenSettings::Describe(engine::Type<ScreenSettings>& type) {
  type.Field("setFrameRateAutomatically", &ScreenSettings::setFrameRateAutomatically)
      .Field("defaultFrameRate", &ScreenSettings::defaultFrameRate)
      .Field("batterySaveFrameRate", &ScreenSettings::batterySaveFrameRate)
      .Field("sleepTimeout", &ScreenSettings::sleepTimeout);
}

void ScreenSettings::CreateComponent() {
  engine::Host& host = engine::Host::Current();
  // Only -1 keeps the screen awake; 0 or 30, say, passes false.
  host.SetKeepsScreenAwake(sleepTimeout == kNeverSleep);
  const double refreshRate = host.GetDisplayMode().refreshRate;
  // The cast drops the fraction, so a display at 59.94 Hz gives a target of 59. A rate of 0 counts
  // as unknown and falls back to the default, such as 60.
  host.targetFrameRate =
      setFrameRateAutomatically && refreshRate > 0 ? int(refreshRate) : int(defaultFrameRate);
}

}  // namespace Pipkin
