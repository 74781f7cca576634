#pragma once

#include <curl/curl.h>

namespace engine {

// The functions of libcurl that the transfers use, as `curl_NAME`.
// clang-format off
#define PUDDLEWHISK_CURL_FUNCTIONS(X) \
  X(global_init) \
  X(global_cleanup) \
  X(easy_init) \
  X(easy_cleanup) \
  X(easy_setopt) \
  X(easy_getinfo) \
  X(easy_strerror) \
  X(slist_append) \
  X(slist_free_all) \
  X(mime_init) \
  X(mime_free) \
  X(mime_addpart) \
  X(mime_name) \
  X(mime_data) \
  X(mime_filename) \
  X(mime_type) \
  X(multi_init) \
  X(multi_cleanup) \
  X(multi_add_handle) \
  X(multi_remove_handle) \
  X(multi_perform) \
  X(multi_poll) \
  X(multi_info_read) \
  X(multi_wakeup)
// clang-format on

/// libcurl, opened with the first transfer rather than at launch. Linked, it and the thirty libraries it
/// needs would be loaded before the first picture, and searched at every symbol lookup of the GL driver.
struct CurlLibrary {
// The argument is the name of a member, which cannot stand in parentheses.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define PUDDLEWHISK_CURL_POINTER(name) decltype(&::curl_##name) name = nullptr;
  PUDDLEWHISK_CURL_FUNCTIONS(PUDDLEWHISK_CURL_POINTER)
#undef PUDDLEWHISK_CURL_POINTER

  /// Opens it at the first call, from any thread; null when it is not installed or lacks a function. It is
  /// never closed.
  static const CurlLibrary* Open();
};

}  // namespace engine
