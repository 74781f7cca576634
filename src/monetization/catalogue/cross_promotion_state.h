#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/per_world.h"
#include "monetization/catalogue/glim_game.h"

/// Keeps the catalogue for one day of the game clock, also across runs, and announces it.
class CrossPromotionState {
 public:
  using CrossPromotionSuccessEvent = engine::Event<const GameList&>;
  using CrossPromotionFailedEvent = engine::Event<const std::string&>;

  static inline CrossPromotionSuccessEvent SuccessGamesEvent;
  static inline CrossPromotionFailedEvent FailedGameEvent;

  static std::string CatalogueURL();

  /// It is stored to the minute. A stored one that does not parse counts as none.
  static std::optional<engine::DateTime> lastUpdated();
  static void SetLastUpdated(std::optional<engine::DateTime> time);
  /// None once they are more than a day old.
  static GameList games();
  static void SetGames(GameList games) { *games_ = std::move(games); }

  /// A reply that does not parse counts as a failed call, and leaves the cache as it was.
  static void SuccesfullCall(const std::string& response);
  static void FailedCall(const std::string& error);
  static void OnCacheFound() { SuccessGamesEvent.Invoke(games()); }

 private:
  // What this world's preferences hold, read once: another world may have another data folder.
  static inline engine::PerWorld<std::optional<engine::DateTime>> lasUpdated_;
  static inline engine::PerWorld<GameList> games_;
};
