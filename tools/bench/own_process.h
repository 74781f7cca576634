#pragma once

#include <functional>
#include <new>
#include <optional>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

/// What `work` gives in a child process, so that the game's statics are fresh and its caches cold; none if
/// that fails. `Result` is copied as bytes.
template <class Result>
std::optional<Result> InOwnProcess(const std::function<Result()>& work) {
  void* shared = mmap(nullptr, sizeof(Result), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    new (shared) Result(work());
    _exit(0);
  }
  int status = -1;
  if (child > 0) waitpid(child, &status, 0);
  const auto result = status == 0 ? std::optional(*static_cast<Result*>(shared)) : std::nullopt;
  munmap(shared, sizeof(Result));
  return result;
}

}  // namespace bench
