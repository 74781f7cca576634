/*
 * Keeps a count of lives that regrows with the clock and pushes it to the registered indicators
 * and panels. Start takes up the stored save, credits the time away and runs either Regenerate or
 * RunInfiniteMode. Both live in the one countdown_ handle, so starting either ends the other. They
 * also share the save's date, which each reads in its own way. From then on the count changes
 * through SetLifes, which marks the save and redraws the views.
 */
#include "pipkin/template/lives/lives_stock.h"

#include "engine/core/format.h"
#include "engine/types/library_codecs.h"
#include "pipkin/save/save_controller.h"
#include "pipkin/template/lives/add_lives_panel.h"
#include "pipkin/template/lives/lives_indicator.h"
#include "pipkin/tween/tween.h"

namespace Pipkin {

using engine::DateTime;
using engine::TimeSpan;

void LivesStock::LivesSave::Describe(engine::Type<LivesSave>& type) {
  type.Field("livesCount", &LivesSave::livesCount)
      .Field("infiniteLives", &LivesSave::infiniteLives)
      .Field("dateBinary", &LivesSave::dateBinary)
      .Field("date", &LivesSave::date)
      .Field("firstTime", &LivesSave::firstTime);
}

void LivesStock::LivesSave::Init(const LivesData& data) {
  const DateTime now = DateTime::Now();
  date = firstTime ? now : DateTime::FromBinary(dateBinary);
  // Infinite mode counts as full even if it ended while away, so this must read the flag before
  // the next step clears it.
  if (std::exchange(firstTime, false) || infiniteLives) livesCount = data.maxLivesCount;
  if (now >= date) infiniteLives = false;
  // The date moves on by whole spans, which keeps the part already waited. With a cap of 5, a span
  // of 30 minutes, 2 lives and 70 minutes gone, the count becomes 4 and 10 minutes count towards
  // the fifth.
  for (; livesCount < data.maxLivesCount && now - date >= data.OneLifeSpan(); ++livesCount)
    date += data.OneLifeSpan();
  Flush();
}

void LivesStock::Start(engine::Ref<LivesData> data) {
  data_ = data;
  if (auto save = SaveController::GetSaveObject<LivesSave>(kLivesSaveKey)) save_ = std::move(save);
  save_->Init(*data_);
  SetLifes(Lives());
  Run(save_->infiniteLives ? RunInfiniteMode() : Regenerate());
}

void LivesStock::SetLifes(int value) {
  save_->livesCount = value;
  SaveController::MarkAsSaveIsRequired();
  ShowCount();
}

void LivesStock::AddLife() {
  if (Lives() < data_->maxLivesCount) SetLifes(Lives() + 1);
}

void LivesStock::RemoveLife() {
  if (save_->infiniteLives) return;
  SetLifes(std::max(0, Lives() - 1));
  // A life is already on its way, so its date stays and losing another one does not restart the
  // wait.
  if (countdown_.IsRunning()) return;
  SetDate(DateTime::Now());
  Run(Regenerate());
}

// A repeated call replaces the end instead of adding to it: 60 seconds asked for with 40 left
// gives 60. The flag is set before SetLifes, whose redraw passes it to the indicators.
void LivesStock::InfiniteLives(float seconds) {
  save_->infiniteLives = true;
  SetDate(DateTime::Now().AddSeconds(seconds));
  SetLifes(data_->maxLivesCount);
  Run(RunInfiniteMode());
}

// A manager in a later scene reads the stored form, which may be before any write.
void LivesStock::SetDate(DateTime date) {
  save_->date = date;
  save_->Flush();
}

void LivesStock::Run(engine::Routine countdown) {
  countdown_.Stop();
  countdown_ = Tween::InvokeCoroutine(std::move(countdown));
}

engine::Routine LivesStock::Regenerate() {
  const TimeSpan period = data_->OneLifeSpan();
  // The count is read again after each wait, so lives added from outside can also end the
  // countdown.
  while (Lives() < data_->maxLivesCount) {
    const TimeSpan left = period - (DateTime::Now() - LivesDate());
    if (left <= TimeSpan::Zero()) {
      SetDate(DateTime::Now());
      SetLifes(Lives() + 1);
    }
    ShowDuration(left);
    ShowOnPanels(engine::Format(data_->timespanFormat, left));
    co_await engine::Seconds{kLivesTickSeconds};
  }
  for (const auto indicator : indicators_) indicator->FullText();
  ShowOnPanels(data_->fullText);
}

engine::Routine LivesStock::RunInfiniteMode() {
  while (DateTime::Now() < LivesDate()) {
    ShowDuration(LivesDate() - DateTime::Now());
    co_await engine::Seconds{kLivesTickSeconds};
  }
  // Cleared before SetLifes, so that its redraw already shows the indicators a normal, full stock.
  save_->infiniteLives = false;
  SetLifes(data_->maxLivesCount);
  ShowOnPanels(data_->fullText);
}

void LivesStock::Add(engine::Ref<LivesIndicator> indicator) {
  if (std::ranges::count(indicators_, indicator) == 0) indicators_.push_back(indicator);
  ShowCount();
}

void LivesStock::Add(engine::Ref<AddLivesPanel> panel) {
  if (std::ranges::count(addLivesPanels_, panel) == 0) addLivesPanels_.push_back(panel);
  ShowCount();
  // Regenerate writes the full text once, as it ends, so a panel that joins later gets it here.
  if (data_ && IsMaxLives()) panel->SetTime(data_->fullText);
}

void LivesStock::ShowCount() {
  if (!data_) return;
  for (const auto indicator : indicators_) {
    indicator->Init(data_);
    indicator->SetLivesCount(Lives());
    indicator->SetInfinite(save_->infiniteLives);
  }
  for (const auto panel : addLivesPanels_) panel->SetLivesCount(Lives());
}

void LivesStock::ShowDuration(TimeSpan left) {
  for (const auto indicator : indicators_) indicator->SetDuration(left);
}

void LivesStock::ShowOnPanels(const std::string& time) {
  for (const auto panel : addLivesPanels_) panel->SetTime(time);
}

}  // namespace Pipkin
