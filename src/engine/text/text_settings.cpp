/*
 * Loads the settings that labels share and hands out the same instance on later calls.
 */
#include "engine/text/text_settings.h"

#include "engine/assets/assets.h"
#include "engine/core/errors.h"

namespace engine {

void TextSettings::Describe(Type<TextSettings>& type) {
  type.Field("defaultFont", &TextSettings::defaultFont).Field("sprites", &TextSettings::sprites);
}

const TextSettings& TextSettings::Get() {
  static Ref<TextSettings> settings;
  // The static reference keeps the asset; a load that gives null is tried again on the next call.
  if (!settings) settings = Assets::Load<TextSettings>("Fonts/TextSettings");
  if (!settings || !settings->defaultFont) {
    throw ContentError("Fonts/TextSettings: expected a TextSettings asset with a defaultFont");
  }
  return *settings;
}

}  // namespace engine
