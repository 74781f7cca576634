#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/per_world.h"
#include "engine/scene/routine.h"
#include "pipkin/save/save_object.h"
#include "pipkin/template/lives/lives_data.h"
#include "pipkin/template/lives/lives_status.h"

namespace Pipkin {

struct LivesSave final : ISaveObject {
  static constexpr int kNeverWritten = -1;

  static void Describe(engine::Type<LivesSave>& type);

  void Flush() override;

  int LivesCount = kNeverWritten;
  bool LifeLocked = false;
  std::int64_t NewLifeDateBinary = 0;
  bool InfiniteLives = false;
  std::int64_t InfiniteLivesDateBinary = 0;
  /// What it is flushed from; not stored.
  const LivesStatus* status = nullptr;
};

/// Lives that come back one by one on the device's clock, also while the game is closed.
class LivesSystem {
 public:
  static constexpr std::string_view TEXT_FULL = "FULL!";
  static constexpr std::string_view TEXT_TIMESPAN_FORMAT = R"({0:mm\:ss})";
  static constexpr std::string_view TEXT_LONG_TIMESPAN_FORMAT = R"({0:hh\:mm\:ss})";

  // Listeners go with their owners, and so with their world.
  /// Also with each tick of a countdown.
  static inline engine::Event<const LivesStatus&> StatusChanged;

  static void Init(const LivesData& data);
  static void UnloadStatic();

  static int MaxLivesCount() { return world_->maxLivesCount; }
  static engine::TimeSpan OneLifeSpan() { return world_->oneLifeSpan; }
  static const LivesStatus& Status() { return world_->status; }
  static int Lives() { return world_->status.LivesCount(); }
  static void SetLives(int count) { world_->status.SetLives(count); }
  static bool InfiniteMode() { return world_->status.InfiniteMode(); }
  static bool IsFull() { return Lives() >= world_->maxLivesCount; }

  static void AddLife(int amount = 1, bool overrideMax = false);
  static void TakeLife(int amount = 1);
  /// For the length of a level: a life that is still locked at the next launch is spent.
  static void LockLife() { SetLocked(true); }
  static void UnlockLife(bool decrease);

  /// The stock is full when it runs out. Nothing happens while it is already on.
  static void EnableInfiniteMode(double seconds);
  static void DisableInfiniteMode();

  /// Starts or stops the timer, as the count calls for.
  static void UpdateNewLife();
  static void UpdateStatus();
  /// Without a sign.
  static std::string GetFormatedTime(engine::TimeSpan span);

 private:
  static void SetLocked(bool locked);
  static void Refill() { SetLives(std::max(Lives(), world_->maxLivesCount)); }
  static void ResumeInfiniteMode(engine::DateTime end);
  static void CatchUp(engine::DateTime nextLife);
  static void StartTimer(engine::DateTime nextLife);
  static void StopTimer();
  static void AnnounceAndSave();
  static engine::Routine Regenerate();
  static engine::Routine RunInfiniteMode();

  /// What it keeps of the world that runs.
  struct World {
    int maxLivesCount = 0;
    engine::TimeSpan oneLifeSpan;
    LivesStatus status;
    std::shared_ptr<LivesSave> save = std::make_shared<LivesSave>();
    engine::RoutineHandle regeneration;
    engine::RoutineHandle infiniteMode;
  };
  static engine::PerWorld<World> world_;
};

inline engine::PerWorld<LivesSystem::World> LivesSystem::world_;

}  // namespace Pipkin
