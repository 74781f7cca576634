#pragma once

#include "engine/core/ref.h"

// What shared code may ask of an authoring tool. The game has no such tool, so these do nothing in it.
namespace Pipkin {

namespace RuntimeEditorUtils {

inline void SetDirty(engine::Ref<engine::Object>) {}
inline void MoveComponentUp(engine::Ref<engine::Object>) {}
inline void MoveComponentDown(engine::Ref<engine::Object>) {}
inline void ToggleVisibility(engine::Ref<engine::Object>, bool /*visible*/) {}
inline void TogglePicking(engine::Ref<engine::Object>, bool /*pickable*/) {}

}  // namespace RuntimeEditorUtils

namespace RagdollHelper {

inline void CreateRagdoll(engine::Ref<engine::Object> /*animator*/, float /*totalMass*/, float /*strength*/,
                          int /*layer*/) {}

}  // namespace RagdollHelper
}  // namespace Pipkin
