/*
 * Gathers the type registration of every part of the game into one call, which `MakeGame` runs
 * before it creates the engine. A folder whose line is absent here has types that content cannot
 * name, so a new top folder needs its own line and include.
 */
#include "app/game_types.h"

#include "economy/economy_types.h"
#include "engine/engine_types.h"
#include "flowkit/flowkit_types.h"
#include "foundation/foundation_types.h"
#include "meta/meta_types.h"
#include "monetization/monetization_types.h"
#include "narrative/narrative_types.h"
#include "online/online_types.h"
#include "pipkin/pipkin_types.h"
#include "puzzle/puzzle_types.h"
#include "qa/qa_types.h"
#include "services/services_types.h"
#include "shell/shell_types.h"

namespace app {

// One line for each top folder.
void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  Flowkit::RegisterFlowkitTypes();
  services::RegisterServicesTypes();
  RegisterFoundationTypes();
  RegisterShellTypes();
  RegisterPipkinTypes();
  RegisterOnlineTypes();
  RegisterMonetizationTypes();
  RegisterEconomyTypes();
  RegisterPuzzleTypes();
  RegisterMetaTypes();
  RegisterNarrativeTypes();
  RegisterQaTypes();
}

}  // namespace app
