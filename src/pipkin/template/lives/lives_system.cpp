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
  if (!status) return;
  LivesCount = status->LivesCount();
  InfiniteLives = status->InfiniteMode();
  InfiniteLivesDateBinary = status->InfiniteModeDate().ToBinary();
  const bool isPending = status->NewLifeTimerEnabled();
  NewLifeDateBinary =
      (isPending ? status->NewLifeDate() : DateTime::Now() + LivesSystem::OneLifeSpan()).ToBinary();
}

void LivesSystem::Init(const LivesData& data) {
  maxLivesCount_ = data.maxLivesCount;
  oneLifeSpan_ = data.OneLifeSpan();
  status_ = {};
  if (auto save = SaveController::GetSaveObject<LivesSave>(kLivesSaveKey)) save_ = std::move(save);
  save_->status = &status_;
  const bool isNew = save_->LivesCount == LivesSave::kNeverWritten;
  const bool wasLocked = std::exchange(save_->LifeLocked, false);
  SetLives(isNew ? maxLivesCount_ : std::max(0, save_->LivesCount - (wasLocked ? 1 : 0)));
  if (save_->InfiniteLives) ResumeInfiniteMode(DateTime::FromBinary(save_->InfiniteLivesDateBinary));
  if (!InfiniteMode() && !IsFull()) CatchUp(DateTime::FromBinary(save_->NewLifeDateBinary));
  UpdateStatus();
}

void LivesSystem::UnloadStatic() {
  regeneration_.Stop();
  infiniteMode_.Stop();
  save_->Flush();
  std::exchange(save_, std::make_shared<LivesSave>())->status = nullptr;
  status_ = {};
  StatusChanged.Clear();
}

void LivesSystem::ResumeInfiniteMode(DateTime end) {
  const TimeSpan left = end - DateTime::Now();
  left > TimeSpan::Zero() ? EnableInfiniteMode(left.TotalSeconds()) : Refill();
}

void LivesSystem::CatchUp(DateTime nextLife) {
  const DateTime now = DateTime::Now();
  for (; nextLife <= now && !IsFull(); nextLife += oneLifeSpan_) SetLives(Lives() + 1);
  if (!IsFull()) StartTimer(nextLife);
}

void LivesSystem::AddLife(int amount, bool overrideMax) {
  const int count = std::max(0, Lives() + amount);
  SetLives(overrideMax ? count : std::min(count, maxLivesCount_));
  UpdateNewLife();
}

void LivesSystem::TakeLife(int amount) { AddLife(-amount, true); }

void LivesSystem::UnlockLife(bool decrease) {
  if (!save_->LifeLocked) return;
  SetLocked(false);
  if (decrease) TakeLife();
}

void LivesSystem::SetLocked(bool locked) {
  save_->LifeLocked = locked;
  SaveController::MarkAsSaveIsRequired();
}

void LivesSystem::EnableInfiniteMode(double seconds) {
  if (InfiniteMode()) return;
  StopTimer();
  status_.SetInfiniteModeState(true);
  status_.SetInfiniteModeTime(TimeSpan::FromSeconds(seconds));
  status_.SetInfiniteModeDate(DateTime::Now().AddSeconds(seconds));
  infiniteMode_ = Tween::InvokeCoroutine(RunInfiniteMode());
}

void LivesSystem::DisableInfiniteMode() {
  if (!InfiniteMode()) return;
  status_.SetInfiniteModeState(false);
  infiniteMode_.Stop();
  UpdateNewLife();
}

void LivesSystem::UpdateNewLife() {
  if (IsFull()) {
    StopTimer();
  } else if (!InfiniteMode() && !status_.NewLifeTimerEnabled()) {
    StartTimer(DateTime::Now() + oneLifeSpan_);
  }
  AnnounceAndSave();
}

void LivesSystem::UpdateStatus() {
  if (!status_.RequireUpdate()) return;
  status_.MarkAsUpdated();
  StatusChanged.Invoke(status_);
}

void LivesSystem::AnnounceAndSave() {
  SaveController::MarkAsSaveIsRequired();
  UpdateStatus();
}

std::string LivesSystem::GetFormatedTime(TimeSpan span) {
  return engine::Format(span.Hours() > 0 ? TEXT_LONG_TIMESPAN_FORMAT : TEXT_TIMESPAN_FORMAT, span);
}

void LivesSystem::StartTimer(DateTime nextLife) {
  regeneration_.Stop();
  status_.SetNewLifeDate(nextLife);
  status_.SetNewLifeTimerState(true);
  regeneration_ = Tween::InvokeCoroutine(Regenerate());
}

void LivesSystem::StopTimer() {
  regeneration_.Stop();
  status_.SetNewLifeTimerState(false);
}

engine::Routine LivesSystem::Regenerate() {
  for (;;) {
    const DateTime now = DateTime::Now();
    if (!IsFull() && now > status_.NewLifeDate()) {
      SetLives(Lives() + 1);
      status_.SetNewLifeDate(now + oneLifeSpan_);
    }
    status_.SetNewLifeTime(now - status_.NewLifeDate());
    if (IsFull()) co_return UpdateNewLife();
    AnnounceAndSave();
    co_await engine::Seconds{kLivesTickSeconds};
  }
}

engine::Routine LivesSystem::RunInfiniteMode() {
  while (DateTime::Now() < status_.InfiniteModeDate()) {
    status_.SetInfiniteModeTime(status_.InfiniteModeDate() - DateTime::Now());
    AnnounceAndSave();
    co_await engine::Seconds{kLivesTickSeconds};
  }
  status_.SetInfiniteModeState(false);
  Refill();
  AnnounceAndSave();
}

}  // namespace Pipkin
