#pragma once

#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/routine.h"
#include "pipkin/save/save_object.h"
#include "pipkin/template/lives/lives_data.h"

namespace Pipkin {

class AddLivesPanel;
class LivesIndicator;

/// The static state of a lives manager, with the views that show it. Its routines refer to it, so it never
/// goes.
class LivesStock {
 public:
  struct LivesSave final : ISaveObject {
    static void Describe(engine::Type<LivesSave>& type);

    /// Starts full, or adds what has come back since it was stored.
    void Init(const LivesData& data);
    void Flush() override { dateBinary = date.ToBinary(); }

    int livesCount = 0;
    bool infiniteLives = false;
    std::int64_t dateBinary = 0;
    /// When the present life began to come back; in infinite mode, when that ends.
    engine::DateTime date;
    bool firstTime = true;
  };

  void Start(engine::Ref<LivesData> data);

  int Lives() const { return save_->livesCount; }
  engine::DateTime LivesDate() const { return save_->date; }
  bool IsMaxLives() const { return Lives() == data_->maxLivesCount; }

  void SetLifes(int value);
  void AddLife();
  void RemoveLife();
  void InfiniteLives(float seconds);

  // A view that comes before `Start` is filled in then.
  void Add(engine::Ref<LivesIndicator> indicator);
  void Add(engine::Ref<AddLivesPanel> panel);
  void Remove(engine::Ref<LivesIndicator> indicator) { std::erase(indicators_, indicator); }
  void Remove(engine::Ref<AddLivesPanel> panel) { std::erase(addLivesPanels_, panel); }

 private:
  void Run(engine::Routine countdown);
  engine::Routine Regenerate();
  engine::Routine RunInfiniteMode();
  void SetDate(engine::DateTime date);
  void ShowCount();
  void ShowDuration(engine::TimeSpan left);
  void ShowOnPanels(const std::string& time);

  engine::Ref<LivesData> data_;
  std::shared_ptr<LivesSave> save_ = std::make_shared<LivesSave>();
  /// To the next life, or to the end of infinite mode.
  engine::RoutineHandle countdown_;
  std::vector<engine::Ref<LivesIndicator>> indicators_;
  std::vector<engine::Ref<AddLivesPanel>> addLivesPanels_;
};

}  // namespace Pipkin
