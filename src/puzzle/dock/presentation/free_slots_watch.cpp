/*
 * Compares the dock's free-slot count with the one remembered from the last call, then remembers
 * the new one.
 */
#include "puzzle/dock/presentation/free_slots_watch.h"

#include <utility>

#include "puzzle/dock/vantor_custom_dock_behavior.h"

bool FreeSlotsWatch::Changed() {
  const auto dock = VantorCustom_DockBehavior::Instance();
  if (!dock) return false;
  const int free = dock->GetSlotsAvailable();
  return std::exchange(seen_, free) != free;
}
