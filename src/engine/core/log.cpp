#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>

#include <unistd.h>

#include "engine/core/color.h"

namespace engine {
namespace {

struct LogState {
  std::recursive_mutex mutex;
  LogSink sink = WriteToTerminal;
};

// Never destroyed, so that the destructors of statics may still log.
LogState& State() {
  static auto& state = *new LogState;
  return state;
}

/// The escape that stands for a tag, given without its brackets; none for a tag that the log leaves alone.
std::optional<std::string> EscapeFor(std::string_view tag) {
  if (tag == "b") return "\x1b[1m";
  if (tag == "/b") return "\x1b[22m";
  if (tag == "/color") return "\x1b[39m";
  constexpr std::string_view kColorTag = "color=";
  if (!tag.starts_with(kColorTag)) return std::nullopt;
  const auto color = Color::Parse(tag.substr(kColorTag.size()));
  if (!color) return "";
  return fmt::format("\x1b[38;2;{};{};{}m", int(color->r * 255), int(color->g * 255), int(color->b * 255));
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
  const std::lock_guard lock(State().mutex);
  return std::exchange(State().sink, std::move(sink));
}

void Log(LogLevel level, std::string_view text) {
  const std::lock_guard lock(State().mutex);
  State().sink(level, text);
}

std::string RenderLogTags(std::string_view text, bool withEscapes) {
  std::string rendered;
  while (!text.empty()) {
    const auto close = text.front() == '<' ? text.find('>') : std::string_view::npos;
    const auto escape = close == std::string_view::npos ? std::nullopt : EscapeFor(text.substr(1, close - 1));
    if (!escape) {
      rendered += text.front();
    } else if (withEscapes) {
      rendered += *escape;
    }
    text.remove_prefix(escape ? close + 1 : 1);
  }
  return rendered;
}

void WriteToTerminal(LogLevel level, std::string_view text) {
  static const bool isTerminal = isatty(STDERR_FILENO) != 0;
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%s%s\n", prefix, RenderLogTags(text, isTerminal).c_str(),
               isTerminal ? "\x1b[0m" : "");
}

}  // namespace engine
