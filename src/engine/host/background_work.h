#pragma once

#include <future>

#include "engine/host/host.h"

namespace engine {

/// Runs `work` off the frame; it must touch no object. Under simulated time it runs in `get()` instead, so
/// that a run repeats. Dropping the future waits for the work.
///
///     auto decoding = InBackground([bytes] { return Bitmap::Decode(bytes); });
///     while (IsBusy(decoding)) co_await NextFrame{};
///     const auto pixels = decoding.get();
template <class Work>
auto InBackground(Work work) {
  return std::async(Host::Current().RunsInRealTime() ? std::launch::async : std::launch::deferred,
                    std::move(work));
}

template <class Result>
bool IsBusy(const std::future<Result>& work) {
  return work.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

}  // namespace engine
