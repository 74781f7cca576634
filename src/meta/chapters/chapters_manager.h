#pragma once

#include "engine/scene/component.h"

class ChapterData;

/// The player's progress through the levels, the Stars that a win pays, and the kitchen of the level range.
/// It must start before the game controller.
class ChaptersManager : public engine::Component {
 public:
  static void Describe(engine::Type<ChaptersManager>& type);

  static inline engine::Ref<ChaptersManager> Instance;

  /// The chapter when none is saved.
  engine::Ref<ChapterData> FirstLevel;

  /// Of the level to play next, from 0. The save is read only at the start.
  int CurrentLevelIndex() const { return currentLevelIndex_; }
  /// For analytics.
  std::string CurrentLevelId() const { return "level_" + std::to_string(currentLevelIndex_); }
  const std::string& CurrentChapterID() const { return currentChapterID_; }
  /// The key of its pool; empty without a kitchen.
  const std::string& CurrentKitchen() const { return currentKitchen_; }
  engine::Ref<engine::SceneObject> CurrentKitchenPrefab() const { return currentKitchenPrefab_; }

  /// It is the event's first listener, so the others see the next level's index.
  void OnLevelCompleted();
  /// An earlier kitchen stays where it is.
  void SpawnKitchenPrefab(const std::string& kitchenToSpawn);
  void DespawnKitchenPrefab();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  int currentLevelIndex_ = 0;
  std::string currentChapterID_;
  std::string currentKitchen_;
  engine::Ref<engine::SceneObject> currentKitchenPrefab_;
};
