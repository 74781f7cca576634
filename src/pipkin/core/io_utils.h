#pragma once

#include <string>

#include "engine/core/strings.h"
#include "engine/host/file_system.h"
#include "engine/host/host.h"

namespace Pipkin::IOUtils {

/// Creates the folder with all its missing parents.
inline engine::FileResult CreatePath(const std::string& path, char separator = '/') {
  return engine::Host::Current().Files().CreateFolder(engine::Replace(path, std::string(1, separator), "/"));
}

}  // namespace Pipkin::IOUtils
