/*
 * Ties a libcurl easy handle to the request, header list, form and received bytes that it works
 * with, so that they live and end together. The static callbacks get the object back from a void
 * pointer, so its address must not change during a transfer.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/host/http_transfer.h"
#include "engine/host/posix/curl_library.h"

namespace engine {

/// One request as a libcurl handle.
class CurlTransfer {
 public:
  CurlTransfer(const CurlLibrary& curl, HttpRequest request, std::shared_ptr<HttpTransfer> transfer);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;
  ~CurlTransfer();

  CURL* Handle() const { return handle_; }

  /// Hands the outcome to whoever waits for it.
  void Finish(CURLcode code);

 private:
  static std::size_t OnData(char* data, std::size_t, std::size_t size, void* self);
  static int OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t);

  void SetLimits();
  void SetHeaders();
  void SetBody();

  const CurlLibrary& curl_;
  HttpRequest request_;
  std::shared_ptr<HttpTransfer> transfer_;
  // Calls through curl_, which must therefore stay declared before it.
  CURL* handle_ = curl_.easy_init();
  curl_slist* headers_ = nullptr;
  curl_mime* sections_ = nullptr;
  std::string received_;
};

}  // namespace engine
