#include "engine/host/posix/curl_library.h"

#include <optional>

#include <dlfcn.h>

namespace engine {
namespace {

std::optional<CurlLibrary> Load() {
  // Local, so that its symbols do not lengthen the lookups of libraries opened after it.
  void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!handle) return std::nullopt;
  CurlLibrary library;
  bool complete = true;
#define PUDDLEWHISK_CURL_FIND(name)                                                      \
  library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, "curl_" #name)); \
  complete = complete && library.name;
  PUDDLEWHISK_CURL_FUNCTIONS(PUDDLEWHISK_CURL_FIND)
#undef PUDDLEWHISK_CURL_FIND
  if (!complete) return std::nullopt;
  return library;
}

}  // namespace

const CurlLibrary* CurlLibrary::Open() {
  static const std::optional<CurlLibrary> library = Load();
  return library ? &*library : nullptr;
}

}  // namespace engine
