/*
 * Runs the lives of the current world through static functions over one per-world state. Count,
 * timer and infinite mode are written to the status, which UpdateStatus hands to listeners and the
 * save copies when it is flushed. Init comes first, since the cap and the span are read
 * throughout; UnloadStatic stores the last values and cuts the save off from the status. One
 * routine regrows lives and another counts down infinite mode, and turning that mode on stops the
 * first.
 */
#include "pipkin/template/lives/lives_system.h"

#include "engine/core/format.h"
#include "pipkin/save/save_controller.h"
#include "pipkin/tween/tween.h"

namespace Pipkin {

using engine::DateTime;
using engine::TimeSpan;

void LivesSave::Describe(engine::Type<LivesSave>& type) {
  type.Field("LivesCount", &LivesSave::LivesCount)
      .Field("LifeLocked", &LivesSave::LifeLocked)
      .Field("NewLifeDateBinary", &LivesSave::NewLifeDateBinary)
      .Field("InfiniteLives", &LivesSave::InfiniteLives)
      .Field("InfiniteLivesDateBinary", &LivesSave::InfiniteLivesDateBinary);
}

void LivesSave::Flush() {
  // Before Init and after UnloadStatic there is no status, and the fields keep what they hold.
  if (!status) return;
  LivesCount = status->LivesCount();
  InfiniteLives = status->InfiniteMode();
  InfiniteLivesDateBinary = status->InfiniteModeDate().ToBinary();
  const bool isPending = status->NewLifeTimerEnabled();
  // With no timer there is no next date, yet a locked life may be spent at the next launch.
  // CatchUp then finds a date one span after this flush.
  NewLifeDateBinary =
      (isPending ? status->NewLifeDate() : DateTime::Now() + LivesSystem::OneLifeSpan()).ToBinary();
}

void LivesSystem::Init(const LivesData& data) {
  world_->maxLivesCount = data.maxLivesCount;
  world_->oneLifeSpan = data.OneLifeSpan();
  world_->status = {};
  if (auto save = SaveController::GetSaveObject<LivesSave>(kLivesSaveKey)) world_->save = std::move(save);
  world_->save->status = &world_->status;
  const bool isNew = world_->save->LivesCount == LivesSave::kNeverWritten;
  // The lock is cleared as it is read, so the life is charged once. A stored 3 with a lock gives
  // 2, and a stored 0 stays 0.
  const bool wasLocked = std::exchange(world_->save->LifeLocked, false);
  SetLives(isNew ? world_->maxLivesCount : std::max(0, world_->save->LivesCount - (wasLocked ? 1 : 0)));
  if (world_->save->InfiniteLives)
    ResumeInfiniteMode(DateTime::FromBinary(world_->save->InfiniteLivesDateBinary));
  // Infinite mode is settled first: if it ran out while away the stock has been refilled, and
  // there is nothing to catch up.
  if (!InfiniteMode() && !IsFull()) CatchUp(DateTime::FromBinary(world_->save->NewLifeDateBinary));
  UpdateStatus();
}

void LivesSystem::UnloadStatic() {
  world_->regeneration.Stop();
  world_->infiniteMode.Stop();
  // Flushed while the status is still filled in. The save is detached afterwards, so that a later
  // Flush by another holder cannot overwrite these values with the emptied status.
  world_->save->Flush();
  std::exchange(world_->save, std::make_shared<LivesSave>())->status = nullptr;
  world_->status = {};
  StatusChanged.Clear();
}

void LivesSystem::ResumeInfiniteMode(DateTime end) {
  const TimeSpan left = end - DateTime::Now();
  left > TimeSpan::Zero() ? EnableInfiniteMode(left.TotalSeconds()) : Refill();
}

void LivesSystem::CatchUp(DateTime nextLife) {
  const DateTime now = DateTime::Now();
  // Each due date passed gives a life. With a span of 30 minutes, a date of 10:00 and a clock at
  // 10:40, two lives are added and the timer is set for 11:00.
  for (; nextLife <= now && !IsFull(); nextLife += world_->oneLifeSpan) SetLives(Lives() + 1);
  if (!IsFull()) StartTimer(nextLife);
}

void LivesSystem::AddLife(int amount, bool overrideMax) {
  const int count = std::max(0, Lives() + amount);
  SetLives(overrideMax ? count : std::min(count, world_->maxLivesCount));
  UpdateNewLife();
}

// The cap is overridden so that a stock above it loses just what is taken: 7 less 1 is 6 with a
// cap of 5, where the capped form would give 5.
void LivesSystem::TakeLife(int amount) { AddLife(-amount, true); }

void LivesSystem::UnlockLife(bool decrease) {
  if (!world_->save->LifeLocked) return;
  // Unlocked before the life is taken, so that the next launch does not charge it again.
  SetLocked(false);
  if (decrease) TakeLife();
}

void LivesSystem::SetLocked(bool locked) {
  world_->save->LifeLocked = locked;
  SaveController::MarkAsSaveIsRequired();
}

void LivesSystem::EnableInfiniteMode(double seconds) {
  if (InfiniteMode()) return;
  StopTimer();
  world_->status.SetInfiniteModeState(true);
  world_->status.SetInfiniteModeTime(TimeSpan::FromSeconds(seconds));
  world_->status.SetInfiniteModeDate(DateTime::Now().AddSeconds(seconds));
  // Started last, because the routine runs only while the date set above lies ahead.
  world_->infiniteMode = Tween::InvokeCoroutine(RunInfiniteMode());
}

void LivesSystem::DisableInfiniteMode() {
  if (!InfiniteMode()) return;
  // Switched off before UpdateNewLife, which starts no timer while the mode is on.
  world_->status.SetInfiniteModeState(false);
  world_->infiniteMode.Stop();
  UpdateNewLife();
}

void LivesSystem::UpdateNewLife() {
  if (IsFull()) {
    // A timer that already runs is left alone below, so losing a second life does not put off the
    // next one.
    StopTimer();
  } else if (!InfiniteMode() && !world_->status.NewLifeTimerEnabled()) {
    StartTimer(DateTime::Now() + world_->oneLifeSpan);
  }
  AnnounceAndSave();
}

void LivesSystem::UpdateStatus() {
  if (!world_->status.RequireUpdate()) return;
  // Marked before the call, so that a change made by a listener during it is not wiped out by the
  // mark.
  world_->status.MarkAsUpdated();
  StatusChanged.Invoke(world_->status);
}

void LivesSystem::AnnounceAndSave() {
  SaveController::MarkAsSaveIsRequired();
  UpdateStatus();
}

std::string LivesSystem::GetFormatedTime(TimeSpan span) {
  return engine::Format(span.Hours() > 0 ? TEXT_LONG_TIMESPAN_FORMAT : TEXT_TIMESPAN_FORMAT, span);
}

void LivesSystem::StartTimer(DateTime nextLife) {
  world_->regeneration.Stop();
  world_->status.SetNewLifeDate(nextLife);
  world_->status.SetNewLifeTimerState(true);
  world_->regeneration = Tween::InvokeCoroutine(Regenerate());
}

void LivesSystem::StopTimer() {
  world_->regeneration.Stop();
  world_->status.SetNewLifeTimerState(false);
}

engine::Routine LivesSystem::Regenerate() {
  for (;;) {
    const DateTime now = DateTime::Now();
    if (!IsFull() && now > world_->status.NewLifeDate()) {
      SetLives(Lives() + 1);
      world_->status.SetNewLifeDate(now + world_->oneLifeSpan);
    }
    // Negative while the life is still to come: 90 seconds before the date this is minus 90
    // seconds, and a view has to negate it.
    world_->status.SetNewLifeTime(now - world_->status.NewLifeDate());
    if (IsFull()) co_return UpdateNewLife();
    AnnounceAndSave();
    co_await engine::Seconds{kLivesTickSeconds};
  }
}

engine::Routine LivesSystem::RunInfiniteMode() {
  while (DateTime::Now() < world_->status.InfiniteModeDate()) {
    world_->status.SetInfiniteModeTime(world_->status.InfiniteModeDate() - DateTime::Now());
    AnnounceAndSave();
    co_await engine::Seconds{kLivesTickSeconds};
  }
  world_->status.SetInfiniteModeState(false);
  // The mode is off and the stock refilled before the announcement, so listeners see both at once.
  // A full stock needs no timer.
  Refill();
  AnnounceAndSave();
}

}  // namespace Pipkin
