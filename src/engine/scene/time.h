#pragma once

namespace engine {

/// The frame clock, in seconds since the game started. It stands still within a frame.
class Time {
 public:
  static constexpr float kFixedStep = 0.02F;
  /// After a hitch, game time advances by no more than this, so that nothing leaps.
  static constexpr double kLongestFrame = 1.0 / 3;

  /// Game time: scaled by `TimeScale`. Inside a fixed step, `DeltaTime` is `kFixedStep`.
  static double Now();
  static float DeltaTime();
  static double SinceSceneLoad();

  /// Real time: it passes whatever the scale.
  static double UnscaledNow();
  static float UnscaledDeltaTime();

  static int FrameCount();

  static float TimeScale();
  /// Counts from the next frame. At 0 there are no fixed steps.
  static void SetTimeScale(float scale);

  /// Whether `now` has reached `deadline`, forgiving the rounding in sums of frame times and in floats.
  static bool Reached(double now, double deadline) { return now >= deadline - 1e-5; }

 private:
  friend class World;
  friend class SceneLoader;

  static void Reset();
  static void Advance(double realSeconds);
  /// Enters the next fixed step that is due; false when there is none left in this frame.
  static bool NextFixedStep();
  static void MarkSceneLoad();
};

}  // namespace engine
