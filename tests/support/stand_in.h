#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "backend/server.h"

namespace test {

/// The stand-in for the maker's servers, in this process, with a record of what it has answered.
class StandIn {
 public:
  const std::string& Url() const { return server_.Url(); }
  /// For `SandboxOptions::settings` and `JourneyOptions::settings`.
  std::string Settings() const { return server_.GameSettings(); }

  /// How many answers begin with that: "POST /graphql", "GET /media/".
  long Count(std::string_view start) const {
    const std::scoped_lock lock(mutex_);
    return std::ranges::count_if(answers_,
                                 [&](const std::string& answer) { return answer.starts_with(start); });
  }

 private:
  void Record(const std::string& answer) {
    const std::scoped_lock lock(mutex_);
    answers_.push_back(answer);
  }

  mutable std::mutex mutex_;
  std::vector<std::string> answers_;
  backend::Server server_{{.onAnswered = std::bind_front(&StandIn::Record, this)}};
};

}  // namespace test
