#include "foundation/keys/keys_file.h"

#include "engine/host/application.h"

std::string ProjectKey(std::string_view name, std::string_view placeholder) {
  return engine::Application::GetSettings().Text("keys." + std::string(name), placeholder);
}
