/*
 * Drives a libcurl multi handle on one thread. Add queues a transfer in waiting_ under the mutex
 * and wakes the thread, which moves it to running_ and finishes it when libcurl reports a result.
 * Only that thread touches running_ until the destructor has joined it.
 */
#include "engine/host/posix/curl_worker.h"

#include <utility>

namespace engine {
namespace {

// How soon a cancelled transfer is noticed, and how long to sleep when only `Add` can bring work.
constexpr int kBusyWaitMilliseconds = 250;
constexpr int kIdleWaitMilliseconds = 3'600'000;

}  // namespace

CurlWorker::CurlWorker(const CurlLibrary& curl) : curl_(curl) {
  curl_.global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_.multi_init();
  thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

CurlWorker::~CurlWorker() {
  thread_.request_stop();
  // Without this, an idle thread could sleep on for up to an hour and hold up the join.
  curl_.multi_wakeup(multi_);
  thread_.join();
  for (const auto& [handle, transfer] : running_) curl_.multi_remove_handle(multi_, handle);
  running_.clear();
  waiting_.clear();
  curl_.multi_cleanup(multi_);
  curl_.global_cleanup();
}

void CurlWorker::Add(HttpRequest request, std::shared_ptr<HttpTransfer> transfer) {
  const std::scoped_lock lock(mutex_);
  waiting_.push_back(std::make_unique<CurlTransfer>(curl_, std::move(request), std::move(transfer)));
  curl_.multi_wakeup(multi_);
}

void CurlWorker::Run(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    StartWaiting();
    int busy = 0;
    curl_.multi_perform(multi_, &busy);
    FinishCompleted();
    // A wake-up sent before the poll begins makes it return at once, so a transfer added since
    // StartWaiting is not left lying.
    curl_.multi_poll(multi_, nullptr, 0, busy > 0 ? kBusyWaitMilliseconds : kIdleWaitMilliseconds, nullptr);
  }
}

void CurlWorker::StartWaiting() {
  const std::scoped_lock lock(mutex_);
  for (auto& transfer : std::exchange(waiting_, {})) {
    CURL* handle = transfer->Handle();
    curl_.multi_add_handle(multi_, handle);
    running_.emplace(handle, std::move(transfer));
  }
}

void CurlWorker::FinishCompleted() {
  int left = 0;
  while (const CURLMsg* message = curl_.multi_info_read(multi_, &left)) {
    // The extracted node keeps the transfer alive to the end of the round, so its handle leaves
    // the multi handle before it is cleaned up. Removing the handle invalidates the message, so
    // the result is read first.
    const auto completed = running_.extract(message->easy_handle);
    completed.mapped()->Finish(message->data.result);
    curl_.multi_remove_handle(multi_, completed.key());
  }
}

}  // namespace engine
