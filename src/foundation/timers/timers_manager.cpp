/*
 * Keeps the running world's timers in one list, which the static calls edit and the single live
 * component advances each frame. A registration leaves the list when its owner is gone, its timer
 * is spent or its action is cleared.
 */
#include "foundation/timers/timers_manager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/lifetime.h"

namespace Puddlewhisk::TimerManager {
namespace {

bool CanRun(const TimerPtr& timer) { return timer && timer->Interval() > 0 && timer->LoopsCount() > 0; }

}  // namespace

void TimersManager::SetTimer(Owner owner, float interval, Action action) {
  SetTimer(owner, interval, 1, std::move(action));
}

void TimersManager::SetTimer(Owner owner, float interval, std::uint32_t loopsCount, Action action) {
  SetTimer(owner, std::make_shared<Timer>(interval, loopsCount, std::move(action)));
}

void TimersManager::SetLoopableTimer(Owner owner, float interval, Action action) {
  SetTimer(owner, interval, Timer::INFINITE, std::move(action));
}

void TimersManager::SetTimer(Owner owner, TimerPtr timer) {
  if (!owner || !CanRun(timer) || !timer->Delegate()) return;
  // Clearing comes after the checks, so a refused timer leaves the action's earlier one running.
  ClearTimer(timer->Delegate());
  Register(owner, std::move(timer));
}

void TimersManager::AddTimers(Owner owner, const std::vector<TimerPtr>& timers) {
  if (!owner) return;
  for (const TimerPtr& timer : timers) {
    if (!CanRun(timer)) continue;
    // Must come before the first update, as this gives an authored timer its action; one left
    // without any is dropped on the next walk.
    timer->UpdateActionFromEvent();
    Register(owner, timer);
  }
}

// An action without a timer gives a null here, which matches no entry, so nothing is erased.
void TimersManager::ClearTimer(const Action& action) { std::erase(*m_Timers, Find(action)); }

void TimersManager::SetPaused(const Action& action, bool pause) {
  if (const auto found = Find(action)) found->timer->SetPaused(pause);
}

void TimersManager::Register(Owner owner, TimerPtr timer) {
  m_Timers->push_back(std::make_shared<Registration>(Registration{owner, std::move(timer)}));
}

std::shared_ptr<TimersManager::Registration> TimersManager::Find(const Action& action) {
  const auto found =
      std::ranges::find_if(*m_Timers, [&](const auto& each) { return each->timer->Delegate() == action; });
  return action == nullptr || found == m_Timers->end() ? nullptr : *found;
}

void TimersManager::OnCreate() {
  // A second component destroys itself, and the first stays in charge.
  if (m_instance) return engine::Destroy(this);
  engine::KeepAcrossScenes(GetObject());
  m_instance = this;
}

void TimersManager::OnFrame() {
  if (*m_bPaused || m_instance != this) return;
  // The copy keeps the walk valid and each registration alive while actions edit the list. Timers
  // set during the walk wait for the next frame.
  walked_ = *m_Timers;
  for (const auto& each : walked_) {
    // An earlier action in this walk may have cleared this timer, which must then not fire.
    if (std::ranges::find(*m_Timers, each) == m_Timers->end()) continue;
    if (each->owner) each->timer->UpdateTimer();
    // The owner is checked again because the action may have destroyed it.
    if (!each->owner || each->timer->ShouldClear()) std::erase(*m_Timers, each);
  }
  walked_.clear();
}

}  // namespace Puddlewhisk::TimerManager
