#pragma once

#include "engine/scene/component.h"

namespace services {

/// The question about personalised ads. It lies over everything, and outlasts scene loads.
class ConsentForm : public engine::Component {
 public:
  static void Describe(engine::Type<ConsentForm>& type);

  static engine::Ref<ConsentForm> Show(engine::Callback<bool> answered);

 private:
  void Choose(bool allowed);

  engine::Callback<bool> answered_;
};

}  // namespace services
