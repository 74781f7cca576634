/*
 * Turns a macro with loops into a sequence of lines, handed out one per call. FindWhile cuts the
 * lines at each While or End into segments, adds the rest as a tail and marks a segment for the
 * way back. ReadLoop then moves a position, the pair of whileLoopIndex and savedLoopIndex, through
 * them. FindWhile does not reset that position, so it needs a fresh object.
 */
#include "qa/macros/macro_loops.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "qa/macros/replay_utils.h"

namespace {

using Lines = std::vector<std::string>;

std::vector<LoopChunk> FindBoundaries(const Lines& lines) {
  std::vector<LoopChunk> segments;
  for (int index = 0; index < std::ssize(lines); ++index) {
    if (!engine::Contains(lines[index], "While") && !engine::Contains(lines[index], "End")) continue;
    const auto words = engine::Split(lines[index], " ");
    // For a simple loop, "While 3" means 3 repeats after the first pass, four passes in all; a
    // bare "End" gives 0.
    const int count = words.size() > 1 ? ReplayUtils::GetInteger(words, 1) : 0;
    segments.push_back({.index = index, .loops = count, .maxLoops = count});
  }
  return segments;
}

void FillUpTo(int nextBoundary, const Lines& lines, LoopChunk& segment) {
  segment.isLoop = engine::Contains(lines[segment.index], "While");
  segment.actions.assign(lines.begin() + segment.index + 1, lines.begin() + nextBoundary);
  // The filler keeps ReadLoop from skipping the segment as empty. Only the last border, which is
  // never filled, and the tail can be empty.
  if (segment.actions.empty()) segment.actions = {"Wait 0"};
}

LoopChunk TailFrom(int index, const Lines& lines) {
  const auto first = lines.begin() + index;
  return {.index = index, .actions = Lines(first, std::find(first, lines.end(), ""))};
}

}  // namespace

std::string LoopChunk::ToString() const {
  return engine::Format("{0}: {1}, {2}: {3}", "index", index, "actions", engine::Join(actions, ", "));
}

void MacroLoops::FindWhile(const Lines& lines) {
  actionsList = FindBoundaries(lines);
  for (std::size_t next = 1; next < actionsList.size(); ++next) {
    FillUpTo(actionsList[next].index, lines, actionsList[next - 1]);
  }
  actionsList.push_back(TailFrom(actionsList.at(actionsList.size() - 1).index + 1, lines));
  MarkWayBack();
}

void MacroLoops::MarkWayBack() {
  const auto neitherLoops = [](const LoopChunk& one, const LoopChunk& next) {
    return !one.isLoop && !next.isLoop;
  };
  // Takes the first two neighbours of which neither is a loop and marks the second. In While, End,
  // tail that is the tail; by its end the first loop has no repeats left, so GetBack refuses and
  // the macro ends.
  const auto found = std::ranges::adjacent_find(actionsList, neitherLoops);
  if (found != actionsList.end()) std::next(found)->getBack = true;
}

std::optional<std::string> MacroLoops::ReadLoop() {
  // The first call turns -1 into 0, the first line.
  ++savedLoopIndex;
  if (actionsList.at(whileLoopIndex).getBack && IsPastSegment() && !GetBack()) return GetActionToRead();
  if (IsPastSegment()) {
    savedLoopIndex = 0;
    if (actionsList[whileLoopIndex].loops > 0) {
      RepeatOrNest();
      return GetActionToRead();
    }
    if (++whileLoopIndex == actionsList.size()) return std::nullopt;
  }
  // The last border has no lines of its own; those behind it are in the tail.
  if (actionsList[whileLoopIndex].actions.empty()) ++whileLoopIndex;
  return GetActionToRead();
}

bool MacroLoops::IsPastSegment() const {
  return savedLoopIndex >= std::ssize(actionsList[whileLoopIndex].actions);
}

bool MacroLoops::GetBack() {
  for (std::size_t inner = 1; inner < actionsList.size(); ++inner)
    actionsList[inner].loops = actionsList[inner].maxLoops;
  savedLoopIndex = 0;
  paso = false;
  const bool repeats = actionsList[0].loops > 0;
  if (repeats) --actionsList[0].loops;
  whileLoopIndex = repeats ? 0 : whileLoopIndex + 1;
  return repeats;
}

void MacroLoops::RepeatOrNest() {
  if (paso || !actionsList.at(whileLoopIndex + 1).isLoop) {
    --actionsList[whileLoopIndex].loops;
  } else {
    paso = true;
    ++whileLoopIndex;
  }
}

std::optional<std::string> MacroLoops::GetActionToRead() const {
  if (whileLoopIndex >= actionsList.size() || IsPastSegment()) return std::nullopt;
  return actionsList[whileLoopIndex].actions[savedLoopIndex];
}
