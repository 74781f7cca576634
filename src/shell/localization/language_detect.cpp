#include "shell/localization/language_detect.h"

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "shell/localization/localization.h"

namespace Lexiwell::LanguageDetect {

std::string GetISODetected() {
  if (!Localization::HasInstance()) {
    engine::Log("Null res");
    return "en";
  }
  const std::string& language = engine::Host::Current().GetDevice().language;
  return Localization::languagesCodes.contains(language) ? language : "en";
}

std::string GetISODevice() {
  const engine::Device& device = engine::Host::Current().GetDevice();
  if (!device.language.empty()) return device.language + "-" + device.country;
  engine::Log("locale null");
  return "en";
}

}  // namespace Lexiwell::LanguageDetect
