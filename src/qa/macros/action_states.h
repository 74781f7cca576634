#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/ref.h"

class ReadReplayInputs;

/// One kind of line in a macro.
class IActionState {
 public:
  using ByWord = std::map<std::string, std::unique_ptr<IActionState>, std::less<>>;

  /// One of each, under its class's name without "State".
  static ByWord CreateAll();

  virtual ~IActionState() = default;

  /// The player that it was first given.
  engine::Ref<ReadReplayInputs> readReplayInputs;

  /// Runs the player's present line, and lets the player go on once that is done.
  void Handle(ReadReplayInputs& player);

 private:
  virtual void Run(ReadReplayInputs& player) = 0;
};
