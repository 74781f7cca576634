#include "foundation/foundation_types.h"

#include "foundation/authoring/sheet_to_script.h"
#include "foundation/clock/n_time_manager.h"
#include "foundation/clock/time_configuration.h"
#include "foundation/events/events_list.h"
#include "foundation/events/game_event.h"
#include "foundation/http/http_request_core.h"
#include "foundation/keys/var_checker_data.h"
#include "foundation/kvx/easing/tween_manager.h"
#include "foundation/kvx/editor/asset_creation.h"
#include "foundation/kvx/scene/button_resizer.h"
#include "foundation/locator/glim.h"
#include "foundation/locator/glim_manager.h"
#include "foundation/save/old_save.h"
#include "foundation/save/save_controller.h"
#include "foundation/save/save_manager_initializator.h"
#include "foundation/save/variable_disk.h"
#include "foundation/timers/timers_manager.h"

void RegisterFoundationTypes() {
  using engine::Register;
  Register<Glimmerbark::TimeManager::NTimeManager>();
  Register<Glimmerbark::TimeManager::TimeConfiguration>();
  Register<Glimmerbark::Http::HttpRequestCore>();
  Register<Puddlewhisk::TimerManager::TimersManager>();
  Register<VeziRivezurev::Events::GameEvent>();
  Register<VeziRivezurev::Events::GameEventListener>();
  Register<VeziRivezurev::Events::EventsList>();
  Register<KVX_Framework::AssetCreationInfo>();
  Register<KVX_Framework::TweenManager>();
  Register<Glim>();
  Register<Glimmerbark::RivirevarerManager::GlimManager>();
  Register<Glimmerbark::RivirevarerManager::GlimToolManager>();
  Register<Glimmerbark::VeziRivezurev::OldSave>();
  Register<Glimmerbark::VeziRivezurev::SaveController>();
  Register<Glimmerbark::VeziRivezurev::SaveManagerInitializator>();
  Register<VariableDisk>();
  Register<KVX_Framework::ButtonResizer>();
  Register<SheetToScript>();
  Register<arrayTest>();
  Register<VarCheckerData>();
}
