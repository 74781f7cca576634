#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/time_span.h"

namespace Pipkin {

/// The three kinds of lives store different records under this one key, so a game may use only one of them.
inline constexpr std::string_view kLivesSaveKey = "Lives";
/// How often countdowns are brought up to date.
inline constexpr double kLivesTickSeconds = 0.25;

class LivesData final : public engine::Asset {
 public:
  static void Describe(engine::Type<LivesData>& type) {
    type.Field("maxLivesCount", &LivesData::maxLivesCount)
        .Field("oneLifeRestorationDuration", &LivesData::oneLifeRestorationDuration)
        .Field("fullText", &LivesData::fullText)
        .Field("timespanFormat", &LivesData::timespanFormat)
        .Field("longTimespanFormat", &LivesData::longTimespanFormat);
  }

  engine::TimeSpan OneLifeSpan() const { return engine::TimeSpan::FromSeconds(oneLifeRestorationDuration); }

  int maxLivesCount = 5;
  /// In seconds.
  int oneLifeRestorationDuration = 1200;
  std::string fullText = "FULL!";
  std::string timespanFormat = R"({0:mm\:ss})";
  std::string longTimespanFormat = R"({0:hh\:mm\:ss})";
};

}  // namespace Pipkin
