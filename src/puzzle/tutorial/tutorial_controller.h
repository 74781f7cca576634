#pragma once

#include <vector>

#include "puzzle/tutorial/base_tutorial.h"

class TutorialCanvasController;

struct TutorialHelper {
  /// A switch for developers who have seen the tutorials often enough.
  static constexpr bool IsTutorialSkipped() { return false; }
};

/// Hands out the scene's tutorials by id.
class TutorialController : public engine::Component {
 public:
  // The save store's collection, and its flags.
  static constexpr const char* TutorialKey = "Tutorial";
  static constexpr const char* HasFinishedFirstTutorialKey = "hasFinishedTutorial";
  static constexpr const char* HasFinishedSecondTutorialKey = "hasFinishedSecondTutorial";
  static constexpr const char* HintTutorialKey = "HintTutorial";

  static void Describe(engine::Type<TutorialController>& type);

  /// Once, when play first starts.
  void Init();

  static void RegisterTutorial(engine::Ref<ITutorial> tutorial);
  static void RemoveTutorial(engine::Ref<ITutorial> tutorial);

  /// The first with that id, activated; none when there is no such tutorial.
  static engine::Ref<ITutorial> GetTutorial(TutorialID id);
  /// Initialises it if need be, and finishes it when tutorials are skipped.
  static void ActivateTutorial(ITutorial& tutorial);

 private:
  // `Init` sets the controller and the switch anew in each world; a tutorial is on the list from its enabling
  // to its disabling, which the end of its world brings.
  static inline engine::Ref<TutorialController> tutorialController_;
  static inline std::vector<engine::Ref<ITutorial>> registeredTutorials_;
  static inline bool isTutorialSkipped_ = false;

  engine::Ref<TutorialCanvasController> tutorialCanvasController_;
};
