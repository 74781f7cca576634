// A macro, as a tester loads it or the QA server sends it: its lines read as the player reads them, with the
// actions' effects on the game left out. The words of a line are read as its action reads them, and the loops
// are walked as the player walks them.
#include "engine/core/format_error.h"
#include "engine/core/strings.h"
#include "qa/macros/macro_loops.h"
#include "qa/macros/replay_utils.h"
#include "support/fuzz_input.h"

namespace {

/// A macro may rightly repeat for hours; a few thousand lines show all its reader does.
constexpr int kMostLines = 5000;

struct Player {
  int width = 0, height = 0;

  /// False at the end of the macro.
  bool Run(const std::string& line) {
    const ReplayUtils::Words words = engine::Split(line, " ");
    const std::string_view action = engine::TrimStart(words.front());
    if (words.front().empty()) return false;
    if (action == "While") return false;
    if (action == "Tap") std::ignore = ReplayUtils::GetFirstVector2FromFile(words, width, height);
    if (action == "Swipe") {
      std::ignore = ReplayUtils::GetFirstVector2FromFile(words, width, height);
      std::ignore = ReplayUtils::GetSecondVector2FromFile(words, width, height);
    }
    if (action == "Pinch") std::ignore = ReplayUtils::GetVector2Pinch(words, width, height);
    if (action == "Wait") std::ignore = ReplayUtils::GetFloatTime(words);
    if (action == "Resolution") {
      width = ReplayUtils::GetInteger(words, 1);
      height = ReplayUtils::GetInteger(words, 3);
    }
    return true;
  }
};

/// Without a "While" the lines run in order; from the first "While" on, the loops choose them.
void Play(const std::vector<std::string>& lines) {
  Player player;
  MacroLoops loops;
  std::size_t index = 0;
  while (index < lines.size() && player.Run(lines[index])) ++index;
  if (index == lines.size() || engine::TrimStart(engine::Split(lines[index], " ").front()) != "While") return;
  loops.FindWhile(lines);
  for (int step = 0; loops.HasSegments() && step < kMostLines; ++step) {
    const auto line = loops.ReadLoop();
    if (!line || !player.Run(*line)) return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    Play(engine::Split(fuzz::Text(data, size), "\n"));
  } catch (const engine::FormatError&) {
    // The player stops at a malformed line.
  }
  return 0;
}
