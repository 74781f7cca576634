#pragma once

#include <stdexcept>

#include "engine/core/object.h"

namespace engine {

/// A `Ref` was used while it read as none.
struct EmptyRefError : std::logic_error {
  using logic_error::logic_error;
};

/// A content file is missing or wrong. The text names the file, the place in it and what was expected.
struct ContentError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// A JSON text is malformed, or a member of it has the wrong type.
struct JsonError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Logs the exception that is being handled, with the name of the object whose code threw it.
void ReportException(ObjectId culprit);

/// True once a `ContentError` has been reported. The game cannot go on, and should close in good order.
bool HasContentFailed();

/// The boundary between the engine and code that it calls back: what `work` throws is logged and ends here.
template <class Work>
void Guarded(ObjectId culprit, Work&& work) {
  try {
    work();
  } catch (...) {
    ReportException(culprit);
  }
}

}  // namespace engine
