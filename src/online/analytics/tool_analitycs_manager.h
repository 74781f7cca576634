#pragma once

#include "foundation/locator/glim_tool_manager.h"
#include "online/firebase/firebase_manager.h"

class ToolAnalitycsManager : public Glimmerbark::RivirevarerManager::GlimToolManager {
 public:
  static void Describe(engine::Type<ToolAnalitycsManager>& type) {
    type.Field("firAnalytics", &ToolAnalitycsManager::firAnalytics);
  }

  void Init() override {}

  /// None until analytics have started.
  engine::Ref<FirebaseManager> FirAnalytics() const {
    return FirebaseManager::AnalyticsInitialized() ? firAnalytics : nullptr;
  }

 private:
  engine::Ref<FirebaseManager> firAnalytics;
};

/// Marks an object; the engine's own analytics need no manager.
class MotorAnalyticsManager : public engine::Component {};
