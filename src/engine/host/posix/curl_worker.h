#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/host/posix/curl_transfer.h"

namespace engine {

/// Carries HTTP transfers side by side on one thread, so that no frame waits for a handshake.
class CurlWorker {
 public:
  explicit CurlWorker(const CurlLibrary& curl);
  /// Drops what is still on its way.
  ~CurlWorker();

  void Add(HttpRequest request, std::shared_ptr<HttpTransfer> transfer);

 private:
  void Run(const std::stop_token& stop);
  void StartWaiting();
  void FinishCompleted();

  const CurlLibrary& curl_;
  CURLM* multi_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<CurlTransfer>> waiting_;
  std::map<CURL*, std::unique_ptr<CurlTransfer>> running_;
  std::jthread thread_;
};

}  // namespace engine
