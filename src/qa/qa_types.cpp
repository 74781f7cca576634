#include "qa/qa_types.h"

#include "qa/cheats/cheats_manager.h"

void RegisterQaTypes() { engine::Register<CheatsManager>(); }
