#include "foundation/foundation_types.h"

#include "foundation/events/events_list.h"
#include "foundation/events/game_event.h"
#include "foundation/kvx/easing/tween_manager.h"
#include "foundation/kvx/editor/asset_creation.h"

void RegisterFoundationTypes() {
  using engine::Register;
  Register<VeziRivezurev::Events::GameEvent>();
  Register<VeziRivezurev::Events::GameEventListener>();
  Register<VeziRivezurev::Events::EventsList>();
  Register<KVX_Framework::AssetCreationInfo>();
  Register<KVX_Framework::TweenManager>();
}
