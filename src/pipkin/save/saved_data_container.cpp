/*
 * Brings a container's text in line with its live object, and logs a text that could not be
 * decoded.
 */
#include "pipkin/save/saved_data_container.h"

#include "engine/core/log.h"

namespace Pipkin {

void SavedDataContainer::Flush() {
  if (!saveObject) return;
  // Must come before printing, so that the text holds the state copied here.
  saveObject->Flush();
  if (Restored) json = print(*saveObject);
}

void SavedDataContainer::ReportDamage(const engine::JsonError& fault) const {
  engine::LogError("[Save Controller]: The saved object {} is damaged, and starts anew: {}", hash,
                   fault.what());
}

}  // namespace Pipkin
