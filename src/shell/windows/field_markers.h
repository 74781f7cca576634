#pragma once

// Marks for an editor, without effect in the game: draw the field as a picker, or show it without letting it
// change.
namespace VantorFramework {

struct LayerAttribute {};
struct SortingLayerAttribute {};

namespace Utility {
struct ReadOnlyAttribute {};
}  // namespace Utility

}  // namespace VantorFramework
