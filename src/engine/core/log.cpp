/*
 * Escapes what a log line may not hold and passes the line, under one lock, to the current sink.
 * The default sink, WriteToTerminal, then turns rich-text tags into terminal escapes or drops
 * them. That order matters: escapes made from tags before the cleaning would be spelled out as
 * text.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <optional>
#include <utility>

#include <unistd.h>
#include <utf8.h>

#include "engine/core/color.h"

namespace engine {
namespace {

struct LogState {
  // Recursive, because a sink that logs enters Log again on the thread that already holds the
  // lock.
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
  // An unreadable colour still counts as a tag, so it vanishes from the line without changing the
  // colour.
  if (!color) return "";
  return fmt::format("\x1b[38;2;{};{};{}m", int(color->r * 255), int(color->g * 255), int(color->b * 255));
}

// Counts letters as written, escapes included. An escape is never split, so the last one may
// overshoot: 299 letters and "\x1b" make 303.
constexpr std::size_t kExcerptLetters = 300;

bool IsControl(char32_t letter) {
  return (letter < ' ' && letter != '\t') || (letter >= 0x7F && letter < 0xA0);
}

/// Gives the letters that it appended.
std::size_t AppendEscape(std::string& text, unsigned char byte) {
  fmt::format_to(std::back_inserter(text), "\\x{:02x}", byte);
  return 4;
}

std::size_t AppendEscape(std::string& text, char32_t control) {
  if (control == '\n' || control == '\r') {
    text += control == '\n' ? "\\n" : "\\r";
    return 2;
  }
  if (control < 0x80) return AppendEscape(text, static_cast<unsigned char>(control));
  fmt::format_to(std::back_inserter(text), "\\u{:04x}", std::uint32_t(control));
  return 6;
}

/// Appends `text` as `Printable` gives it, until `letters` letters are written; gives how much of `text`
/// that took.
std::size_t AppendPrintable(std::string& printable, std::string_view text, std::size_t letters) {
  auto at = text.begin();
  std::size_t written = 0;
  while (at != text.end() && written < letters) {
    // utf8::next throws on broken input, so it is called only within a run already found valid.
    const auto validEnd = utf8::find_invalid(at, text.end());
    while (at != validEnd && written < letters) {
      const auto start = at;
      const char32_t letter = utf8::next(at, validEnd);
      if (IsControl(letter)) {
        written += AppendEscape(printable, letter);
      } else {
        printable.append(start, at);
        ++written;
      }
    }
    // A byte that begins no letter, or one that is cut off.
    if (at == validEnd && at != text.end() && written < letters) {
      // Skips a single byte and then looks for valid text again, so a letter cut off after E2 82
      // comes out as "\xe2\x82".
      written += AppendEscape(printable, static_cast<unsigned char>(*at++));
    }
  }
  // Less than the whole size only if the limit ended the loop, which is how Excerpt knows that it
  // cut something.
  return std::size_t(at - text.begin());
}

bool IsPlain(std::string_view text) {
  return std::ranges::all_of(text, [](char byte) { return (byte >= ' ' && byte < 0x7F) || byte == '\t'; });
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  AppendPrintable(printable, text, std::string_view::npos);
  return printable;
}

std::string Excerpt(std::string_view outside) {
  std::string excerpt;
  if (AppendPrintable(excerpt, outside, kExcerptLetters) < outside.size()) {
    fmt::format_to(std::back_inserter(excerpt), "… ({} bytes in all)", outside.size());
  }
  return excerpt;
}

LogSink SetLogSink(LogSink sink) {
  const std::lock_guard lock(State().mutex);
  return std::exchange(State().sink, std::move(sink));
}

void Log(LogLevel level, std::string_view text) {
  std::string printable;
  // Plain ASCII is passed on without a copy. Otherwise `text` becomes a view of `printable`, which
  // must therefore live until the sink returns.
  if (!IsPlain(text)) text = printable = Printable(text);
  const std::lock_guard lock(State().mutex);
  State().sink(level, text);
}

std::string RenderLogTags(std::string_view text, bool withEscapes) {
  std::string rendered;
  while (!text.empty()) {
    const auto close = text.front() == '<' ? text.find('>') : std::string_view::npos;
    const auto escape = close == std::string_view::npos ? std::nullopt : EscapeFor(text.substr(1, close - 1));
    // An unknown tag loses only its "<" to the output, and the scan resumes right behind it: in "<
    // <b>x" the bold tag is still found.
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
  // The closing reset keeps a tag left open from colouring the lines that follow.
  std::fprintf(stderr, "%s%s%s\n", prefix, RenderLogTags(text, isTerminal).c_str(),
               isTerminal ? "\x1b[0m" : "");
}

}  // namespace engine
