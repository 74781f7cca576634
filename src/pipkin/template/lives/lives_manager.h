#pragma once

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"
#include "pipkin/template/lives/lives_stock.h"

namespace Pipkin {

/// Lives that come back on the device's clock, for the template's pages. Each `Self` has a stock of its own,
/// and says whether lives `CanBeSpent`.
template <class Self>
class BasicLivesManager : public engine::Component {
 public:
  using LivesSave = LivesStock::LivesSave;

  static void Describe(engine::Type<Self>& type) {
    type.Field("data", &Self::data)
        .Operation("InfiniteLives", &Self::InfiniteLives)
        .Operation("AddLifeDev", &Self::AddLifeDev)
        .Operation("RemoveLifeDev", &Self::RemoveLifeDev);
  }

  engine::Ref<LivesData> data;

  static int Lives() { return world_->stock.Lives(); }
  static engine::DateTime LivesDate() { return world_->stock.LivesDate(); }
  /// Not when there are more.
  static bool IsMaxLives() { return world_->stock.IsMaxLives(); }

  static void SetLifes(int value) { world_->stock.SetLifes(value); }
  static void AddLife() { world_->stock.AddLife(); }
  static void RemoveLife() {
    if (Self::CanBeSpent()) world_->stock.RemoveLife();
  }
  static void StartInfiniteLives(float seconds) { instance_->InfiniteLives(seconds); }

  static void AddIndicator(engine::Ref<LivesIndicator> indicator) { world_->stock.Add(indicator); }
  static void RemoveIndicator(engine::Ref<LivesIndicator> indicator) { world_->stock.Remove(indicator); }
  static void AddPanel(engine::Ref<AddLivesPanel> panel) { world_->stock.Add(panel); }
  static void RemovePanel(engine::Ref<AddLivesPanel> panel) { world_->stock.Remove(panel); }

  void InfiniteLives(float seconds) { world_->stock.InfiniteLives(seconds); }
  void AddLifeDev() { AddLife(); }
  void RemoveLifeDev() { RemoveLife(); }

 private:
  void OnStart() override {
    instance_ = this;
    world_->stock.Start(data);
  }

  // Handles, which read as none once their world has gone.
  static inline engine::Ref<BasicLivesManager> instance_;
  /// What it keeps of the world that runs.
  struct World {
    LivesStock stock;
  };
  static inline engine::PerWorld<World> world_;
};

/// The one that indicators and panels register with.
class LivesManager final : public BasicLivesManager<LivesManager> {
 public:
  static bool CanBeSpent() { return true; }
};

/// A switch of the authoring tools. In the game, lives can always be spent.
struct DoNotSpendLivesMenu {
  static constexpr std::string_view kMenuName = "Actions/Do Not Spend Lives";
  static constexpr std::string_view kSettingName = "CanLivesBeSpent";

  static bool CanLivesBeSpent() { return true; }
};

class VantorCustom_LivesManager final : public BasicLivesManager<VantorCustom_LivesManager> {
 public:
  static bool CanBeSpent() { return DoNotSpendLivesMenu::CanLivesBeSpent(); }
};

}  // namespace Pipkin
