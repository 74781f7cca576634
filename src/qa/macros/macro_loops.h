#pragma once

#include <optional>
#include <string>
#include <vector>

/// The lines that follow one "While" or "End" line of a macro, up to the next.
struct LoopChunk {
  /// The number of that line; for the tail, of the line after the last.
  int index = 0;
  /// Repeats left, of `maxLoops`.
  int loops = 0;
  int maxLoops = 0;
  std::vector<std::string> actions;
  bool isLoop = false;
  /// After its last line the player returns to the first segment.
  bool getBack = false;

  std::string ToString() const;
};

/// The order in which a macro's lines run once a "While" has been read.
class MacroLoops {
 public:
  /// Cuts a macro that has a "While" line into segments. A count that is no integer throws `FormatError`.
  void FindWhile(const std::vector<std::string>& lines);
  bool HasSegments() const { return !actionsList.empty(); }

  /// Moves on, and gives the line to run; none when the macro is over.
  std::optional<std::string> ReadLoop();

  /// The position within the present segment; -1 before the first step.
  int SavedLoopIndex() const { return savedLoopIndex; }

 private:
  void MarkWayBack();
  bool IsPastSegment() const;
  /// False when the first segment has no repeat left.
  bool GetBack();
  void RepeatOrNest();
  std::optional<std::string> GetActionToRead() const;

  std::vector<LoopChunk> actionsList;
  std::size_t whileLoopIndex = 0;
  int savedLoopIndex = -1;
  /// Whether it has stepped from a loop into the loop inside it.
  bool paso = false;
};
