#pragma once

#include "engine/scene/component.h"

enum class TutorialID { None, FirstLevel, SecondLevel };

class ITutorial {
 public:
  /// The name of a tutorial's record in the file "save".
  static constexpr const char* SAVE_IDENTIFIER = "TUTORIAL:{0}";

  virtual ~ITutorial() = default;

  virtual TutorialID GetTutorialID() const = 0;
  virtual bool IsActive() const = 0;
  virtual bool IsFinished() const = 0;
  virtual bool IsInitialised() const = 0;
  virtual int Progress() const = 0;

  virtual void Init() = 0;
  virtual void StartTutorial() = 0;
  virtual void FinishTutorial() = 0;
  virtual void Unload() = 0;
};

/// A tutorial that `TutorialController` knows of while it is enabled.
class BaseTutorial : public engine::Component, public ITutorial {
 public:
  static void Describe(engine::Type<BaseTutorial>& type);

  TutorialID GetTutorialID() const override { return tutorialId_; }
  bool IsInitialised() const override { return isInitialised_; }

 protected:
  TutorialID tutorialId_ = TutorialID::None;
  bool isInitialised_ = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
};
