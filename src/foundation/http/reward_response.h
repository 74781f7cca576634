#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/call_list.h"

namespace Glimmerbark::Http {

struct RewardResponseData {
  static void Describe(engine::Type<RewardResponseData>& type);

  std::string reply;
  int quantity = 0;
  std::string reward_type;
  std::string reward_name;
};

/// What the reward servers answer to a redeemed code.
struct RewardResponse {
  static void Describe(engine::Type<RewardResponse>& type);

  int success = 0;
  std::string reply;
  std::string message;
  std::string game;
  /// Absent when nothing is granted.
  std::optional<std::vector<RewardResponseData>> bundles;
};

using OnRewardResponse = engine::CallList<const RewardResponse&>;

class RewardResponseParser {
 public:
  /// Throws `JsonError` for an empty or malformed text.
  static RewardResponse ParseData(std::string_view text);
};

}  // namespace Glimmerbark::Http
