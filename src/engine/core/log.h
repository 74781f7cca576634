#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Receives each line with its rich-text tags still in it. Calls never overlap, but come from any thread.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Replaces the sink and returns the previous one. The first one is `WriteToTerminal`.
LogSink SetLogSink(LogSink sink);

/// Writes a line to standard error, in colour when that is a terminal.
void WriteToTerminal(LogLevel level, std::string_view text);

/// Turns colour and bold tags into terminal escapes, or just drops them.
std::string RenderLogTags(std::string_view text, bool withEscapes);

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
