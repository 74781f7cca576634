/*
 * Clears a list by hiding each row before destroying it.
 */
#include "qa/popup/page_controls.h"

#include "engine/prelude.h"

void PageControls::Empty(engine::Transform& list) {
  for (const auto& row : list.Children()) {
    Show(row, false);
    engine::Destroy(row->GetObject());
  }
}
