#pragma once

#include <string>

namespace Lexiwell::LanguageDetect {

/// The device's language if the game is translated into it, else "en".
std::string GetISODetected();

/// The device's locale, such as "de-AT".
std::string GetISODevice();

}  // namespace Lexiwell::LanguageDetect
