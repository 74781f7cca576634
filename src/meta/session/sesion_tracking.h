#pragma once

#include "engine/scene/component.h"

/// Counts the game's launches, and reports each one as "GameStart" shortly after the start.
class SesionTracking : public engine::Component {
 public:
  /// The scene's, else a new one.
  static engine::Ref<SesionTracking> Instance();

  /// Once the launch has been reported.
  engine::Event<> OnInitialized;

  bool Initialized() const { return initialized_; }
  int GameSession() const;
  void SetGameSession(int session);

 private:
  void OnCreate() override;
  void OnStart() override;
  void ReportLaunch();

  static inline engine::Ref<SesionTracking> instance_;

  bool initialized_ = false;
};
