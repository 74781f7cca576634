#pragma once

#include <array>

#include "engine/scene/component.h"
#include "monetization/catalogue/glim_game.h"

/// Three banners of the maker's other games. Those for which there are too few games stay as they are.
class GlimCrossPromo : public engine::Component {
 public:
  static void Describe(engine::Type<GlimCrossPromo>& type);

  /// Each has an image.
  std::vector<engine::Ref<engine::SceneObject>> banners;
  /// This game's own.
  std::string gameName;
  /// What each banner shows.
  std::array<std::string, 3> gameNames;

  void HandleGames(const GameList& games);
  void SetGame(int bannerItt, const GlimGame& game);
  /// Fills banners 1 and 2 from the games from `minItt` up to, but not including, `maxItt`.
  void GetTwoRandomGames(int cantUse, int minItt, int maxItt, const std::vector<GlimGame>& games);
  /// Reports the click, and opens nothing.
  void ClickBannerPromo(int index);

 private:
  void OnCreate() override;
  void OnEnable() override;

  std::array<engine::RoutineHandle, 3> downloads_;
};
