#pragma once

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"
#include "shell/currency/currency_type.h"

namespace engine {
class Label;
}

/// Flies its children, one after the other, from a reward's picture into a counter. The counter keeps its old
/// amount until they land, so that it rises as they arrive.
class RewardFlight : public engine::Component {
 public:
  static void Describe(engine::Type<RewardFlight>& type);

  /// Ends any flight, and shows the amount from before the reward. Call it before that is credited.
  void Prepare();
  void Launch();

 private:
  engine::Routine Fly(engine::Ref<engine::Transform> flyer, float wait, float bend);
  void Land();
  void ShowAmount();

  engine::Ref<engine::Transform> from_;
  /// The counter's icon, which jumps at each landing.
  engine::Ref<engine::Transform> to_;
  engine::Ref<engine::Label> amountText_;
  VantorFramework::CurrencyType currency_ = VantorFramework::CurrencyType::Stars;
  // In seconds: until the first leaves, between two, and on the way.
  float delay_ = 0;
  float interval_ = 0.05F;
  float duration_ = 0.7F;
  /// A flyer's scale as it leaves; it lands at 1.
  float startScale_ = 1;
  engine::CallList<> onLanded_;
};
