#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/types/type.h"

enum class eRewardType { GEMS, COINS };

struct RewardBundle {
  static void Describe(engine::Type<RewardBundle>& type);

  /// The name of an `eRewardType`.
  std::string reward_type;
  int quantity = 0;
};

namespace NetPromo {

/// The web server's reply to a promo code.
struct Reward {
  static void Describe(engine::Type<Reward>& type);

  std::string slug;
  std::string game;
  std::string token;
  std::string status;
  std::string created;
  std::string reply;
  std::vector<RewardBundle> bundles;
};

}  // namespace NetPromo

/// Announces the outcome of an older promo code.
class NetState {
 public:
  using RewardSuccessEvent = engine::Event<const NetPromo::Reward&>;
  using RewardFailedEvent = engine::Event<const std::string&>;

  static inline RewardSuccessEvent SuccesfullPromoEvent;
  static inline RewardFailedEvent FailedPromoEvent;

  /// On port 3979 of the web server, unless the settings name another place.
  static std::string PromoURL();

  /// A reply that does not parse announces nothing.
  static void SuccesfullCall(const std::string& response);
  static void FailedCall(const std::string& error);
  static std::string SlugKey(std::string_view s);
};
