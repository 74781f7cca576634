/*
 * Describes the mask's one field, `showMaskGraphic`, under its own name.
 */
#include "engine/ui/graphics/mask.h"

namespace engine {

void Mask::Describe(Type<Mask>& type) { type.Field("showMaskGraphic", &Mask::showMaskGraphic); }

}  // namespace engine
