#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Receives each line with its rich-text tags still in it. Calls never overlap, but come from any thread.
/// A line is valid UTF-8, with no control character but the tab: see `Printable`.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Replaces the sink and returns the previous one. The first one is `WriteToTerminal`.
LogSink SetLogSink(LogSink sink);

/// Writes a line to standard error, in colour when that is a terminal.
void WriteToTerminal(LogLevel level, std::string_view text);

/// Turns colour and bold tags into terminal escapes, or just drops them.
std::string RenderLogTags(std::string_view text, bool withEscapes);

/// The text with each byte that is not part of a UTF-8 letter, and each control character but the tab,
/// written as an escape: "\x1b", "\n", "\u009b". What the log is given goes through it.
std::string Printable(std::string_view text);

/// Text from outside the game, such as a server's reply, as a line of the log should quote it: printable,
/// and past a few hundred letters cut short, with its whole length.
std::string Excerpt(std::string_view outside);

void Log(LogLevel level, std::string_view text);

// With one argument the text is logged as it stands; with more, it is a format.
inline void Log(std::string_view text) { Log(LogLevel::Info, text); }
inline void LogWarning(std::string_view text) { Log(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { Log(LogLevel::Error, text); }

template <class First, class... Rest>
void Log(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Log(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void LogWarning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                const Rest&... rest) {
  LogWarning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void LogError(fmt::format_string<const First&, const Rest&...> format, const First& first,
              const Rest&... rest) {
  LogError(fmt::format(format, first, rest...));
}

}  // namespace engine
