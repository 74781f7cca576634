#pragma once

#include "engine/core/callback.h"

// The wipe between narrative scenes. Where there is none, both call back at once.
void CoverScene(float seconds, engine::Callback<> onCovered);
void UncoverScene(engine::Callback<> onUncovered = {});
