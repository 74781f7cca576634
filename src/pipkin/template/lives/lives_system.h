#pragma once

#include <memory>

#include "engine/core/event.h"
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

  /// Also with each tick of a countdown.
  static inline engine::Event<const LivesStatus&> StatusChanged;

  static void Init(const LivesData& data);
  static void UnloadStatic();

  static int MaxLivesCount() { return maxLivesCount_; }
  static engine::TimeSpan OneLifeSpan() { return oneLifeSpan_; }
  static const LivesStatus& Status() { return status_; }
  static int Lives() { return status_.LivesCount(); }
  static void SetLives(int count) { status_.SetLives(count); }
  static bool InfiniteMode() { return status_.InfiniteMode(); }
  static bool IsFull() { return Lives() >= maxLivesCount_; }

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
  static void Refill() { SetLives(std::max(Lives(), maxLivesCount_)); }
  static void ResumeInfiniteMode(engine::DateTime end);
  static void CatchUp(engine::DateTime nextLife);
  static void StartTimer(engine::DateTime nextLife);
  static void StopTimer();
  static void AnnounceAndSave();
  static engine::Routine Regenerate();
  static engine::Routine RunInfiniteMode();

  static inline int maxLivesCount_ = 0;
  static inline engine::TimeSpan oneLifeSpan_;
  static inline LivesStatus status_;
  static inline std::shared_ptr<LivesSave> save_ = std::make_shared<LivesSave>();
  static inline engine::RoutineHandle regeneration_;
  static inline engine::RoutineHandle infiniteMode_;
};

}  // namespace Pipkin
