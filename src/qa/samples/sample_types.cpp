/*
 * Makes the sample types known to the engine in a single function, through the template call for
 * nearly all of them and through its own `Register` for `TestTrade`. A new sample needs both its
 * include and its line here before a canvas can name it.
 */
#include "qa/samples/sample_types.h"

#include "qa/samples/ads_sample.h"
#include "qa/samples/audio_sample.h"
#include "qa/samples/economy_samples.h"
#include "qa/samples/ios_plugin_call_backs.h"
#include "qa/samples/localization_sample.h"
#include "qa/samples/managers_sample.h"
#include "qa/samples/scene_samples.h"
#include "qa/samples/test_save_manager.h"
#include "qa/samples/time_sample.h"

void RegisterSampleTypes() {
  engine::Register<ManagersTest>();
  engine::Register<Samples::test>();
  engine::Register<LocalizationTest>();
  engine::Register<TestSaveManager>();
  engine::Register<TimeTest>();
  engine::Register<AudioManagerToolTest>();
  engine::Register<FlowcharTest>();
  engine::Register<ObjectsTestStore>();
  engine::Register<TestAnimationButton>();
  engine::Register<WindowTest>();
  engine::Register<CustomInventoryDataExample>();
  engine::Register<ExampleInventoryItemData>();
  engine::Register<iOSPluginCallBacks>();
  TestTrade::Register();
}
