#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Flowkit {
class Flowchart;
}
class BuyObjectButton;
class TutorialInputBlocker;
class UIElementAligner;
class UnmaskUIController;

/// The first visit to the shop: a dialogue, a spotlight on the way to the store, one on its first offer, and
/// a goodbye after the purchase. It must start after the game controller.
class FurniTutorialController : public engine::Component {
 public:
  static void Describe(engine::Type<FurniTutorialController>& type);

  static inline engine::Ref<FurniTutorialController> Instance;

  engine::Event<bool> OnTutorialFinishedEvent;
  engine::Event<> OnStartedTutorialEvent;

  bool IsClothingTutorialActive() const { return isFurniTutorialActive_; }
  bool IsClothingTutorialFinished() const;
  /// In this launch.
  bool HasShownBuyFurniMask() const { return hasShownBuyFurniMask_; }

  /// Starts at the first step that is not finished.
  void TriggerTutorial();
  /// Takes up a tutorial that an earlier launch left unfinished, or ends it if its purchase was made.
  void CheckClothingTutorialConditions();
  /// Ends it without touching the steps.
  void CompleteTutorial();
  engine::Ref<engine::RectTransform> GetFirstSubMissionButton() const;

  // For the two flowcharts.
  void OnFinishFirstDialogue();
  void OnFinishGoodbyeDialogue();
  void SendStartHomeTutorialDialogueEvent() { Send("StartHomeTutorialDialogue"); }
  void SendFinishHomeTutorialDialogueEvent() { Send("FinishHomeTutorialDialogue"); }
  void SendStartPurchasedWorldObjectDialogueEvent() { Send("StartPurchasedWorldObjectDialogue"); }
  void SendFinishPurchasedWorldObjectDialogueEvent() { Send("FinishPurchasedWorldObjectDialogue"); }

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;

  static void Send(const std::string& name);
  void Unsubscribe();
  void StartFirstDialogue();
  void PointAtStore();
  void OnWorldActivated(bool isActive);
  void OnStoreLoaded(engine::Ref<BuyObjectButton> button);
  void OnObjectPurchased();
  void End();

  bool isFurniTutorialActive_ = false;
  engine::Ref<UnmaskUIController> clickHouseButtonTutorialMask_;
  engine::Ref<UnmaskUIController> dialogueMaskTutorial_;
  engine::Ref<UnmaskUIController> buyFurniMaskTutorial_;
  engine::Ref<Flowkit::Flowchart> firstDialogueFlowchart_;
  engine::Ref<Flowkit::Flowchart> goodbyeDialogueFlowchart_;
  engine::Ref<UIElementAligner> homeButtonElementAligner_;
  engine::Ref<UIElementAligner> firstMissionButtonElementAligner_;
  engine::Ref<TutorialInputBlocker> buyFurniInputBlocker_;
  bool hasShownBuyFurniMask_ = false;
};
