#pragma once

#include <utility>

#include "engine/core/event.h"

namespace engine {

/// Work that ends in a later frame. It is handed out in a `shared_ptr`, which a routine can `co_await`.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  bool IsDone() const { return done_; }

  /// Calls back when the work ends, or at once if it has.
  void WhenDone(Callback<> callback) {
    if (done_) return callback();
    waiting_.Add(std::move(callback));
  }

 protected:
  void Finish() {
    done_ = true;
    std::exchange(waiting_, {}).Invoke();
  }

 private:
  bool done_ = false;
  Event<> waiting_;
};

}  // namespace engine
