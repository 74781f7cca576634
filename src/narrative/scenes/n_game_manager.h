#pragma once

#include "engine/scene/component.h"

class NStageController;

/// A game that has narrative scenes derives from this and puts it in its main scene. Puddlewhisk has none.
class NGameManager : public engine::Component {
 public:
  static void Describe(engine::Type<NGameManager>& type);

  // None in a game without one.
  static engine::Ref<NGameManager> Instance();
  static engine::Ref<NStageController> StageController();

  /// Reloads the current scene if its hour is over, and says whether it did.
  static bool CheckForSceneReload();

  virtual void LoadSceneByID(int id);

 protected:
  NGameManager() = default;

  void OnCreate() override;

 private:
  // A `Ref` reads as none once its world has gone.
  static inline engine::Ref<NGameManager> instance_;

  engine::Ref<NStageController> stageController_;
};
