#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/routine.h"
#include "pipkin/tween/tween_case.h"

class LevelRepresentation;

/// How a board that has been built appears. It also gives every tile its final covered state.
class LevelSpawnAnimation : public engine::Asset {
 public:
  using Board = engine::Ref<LevelRepresentation>;

  /// Ends the one before. The board is grey until it has appeared, and takes its own colours in the frame
  /// that it completes.
  void Play(Board board, Pipkin::SimpleCallback onAnimationCompleted);
  /// Stops it, without its completion.
  virtual void Clear();

 protected:
  /// `Clear` kills the cases that are kept.
  void Keep(Pipkin::TweenCasePtr tween) { tweenCases_.push_back(std::move(tween)); }

 private:
  virtual engine::Routine SpawnLevelCoroutine(Board board, Pipkin::SimpleCallback onAnimationCompleted) = 0;

  engine::RoutineHandle animationCoroutine_;
  std::vector<Pipkin::TweenCasePtr> tweenCases_;
};

/// The board is there at once, and takes taps a frame later.
class InstantSpawnAnimation final : public LevelSpawnAnimation {
  engine::Routine SpawnLevelCoroutine(Board board, Pipkin::SimpleCallback onAnimationCompleted) override;
};

/// The layers slide in one after another, from the bottom one up, each from another side.
class LayerSpawnAnimation final : public LevelSpawnAnimation {
 public:
  static void Describe(engine::Type<LayerSpawnAnimation>& type);

  std::vector<engine::Vec3> OFFSET{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
  float offsetMultiplier = 5;
  float moveTime = 0.4F;
  Pipkin::Ease::Type moveEasing = Pipkin::Ease::Type::BackOut;
  float layerDelay = 0.4F;

 private:
  engine::Routine SpawnLevelCoroutine(Board board, Pipkin::SimpleCallback onAnimationCompleted) override;
};

/// The tiles pop in after random delays.
class ShuffleSpawnAnimation final : public LevelSpawnAnimation {
 public:
  static void Describe(engine::Type<ShuffleSpawnAnimation>& type);

  float scaleTime = 0.5F;
  Pipkin::Ease::Type scaleEasing = Pipkin::Ease::Type::BackOut;
  float minDelay = 0.05F;
  float maxDelay = 0.4F;

 private:
  engine::Routine SpawnLevelCoroutine(Board board, Pipkin::SimpleCallback onAnimationCompleted) override;
};

/// The tiles pop in column by column, layer by layer.
class SimpleSpawnAnimation final : public LevelSpawnAnimation {
 public:
  static void Describe(engine::Type<SimpleSpawnAnimation>& type);

  float scaleTime = 0.4F;
  Pipkin::Ease::Type scaleEasing = Pipkin::Ease::Type::BackOut;
  float elementDelay = 0.07F;
  float layerDelay = 0.2F;

 private:
  engine::Routine SpawnLevelCoroutine(Board board, Pipkin::SimpleCallback onAnimationCompleted) override;
};
