#pragma once

#include <string>
#include <string_view>

/// Where countdown texts get their unit words. The localization, which lies above the Foundation, plugs in
/// here.
class TimeWords {
 public:
  using Source = std::string (*)(std::string_view key);

  static void SetSource(Source source) { source_ = source; }

  /// The key itself until there is a source.
  static std::string Get(std::string_view key) { return source_ ? source_(key) : std::string(key); }

 private:
  static inline Source source_ = nullptr;
};
