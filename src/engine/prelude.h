#pragma once

// What nearly every component's .cpp file needs. Headers include only what they use.
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/call_list.h"
#include "engine/scene/find.h"
#include "engine/scene/lifetime.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/time.h"
