#pragma once

#include "monetization/catalogue/game_view.h"

namespace engine {
class Scene;
enum class LoadMode;
}  // namespace engine

/// Promotes one featured game on the whole screen. It keeps its last picture for when it is offline.
class GlimCrossInterstatial : public GamePictureView {
 public:
  static void Describe(engine::Type<GlimCrossInterstatial>& type);

  // Each reports to the engine's analytics.
  static void ClickCrossPromo(const std::string& name);
  static void ShowCrossPromo(const std::string& name);

  /// Has the image.
  engine::Ref<engine::SceneObject> background;
  /// Activated to show the promotion.
  engine::Ref<engine::SceneObject> uiGO;
  /// This game's own.
  std::string gameName;
  /// The preference that says that the tutorial is over. It only has to be set.
  std::string tutorialKey;
  float loadingTimeLogo = 2.1F;

  bool hasBeenLoaded = false;
  bool cancelLoad = false;
  /// The stored picture is in use, and no other will be downloaded.
  bool usingMemory = false;

  engine::Ref<engine::Image> image() override;
  /// Logs an error for each name that is missing.
  bool CheckDependencies() const;

  void OnGamesAreReady(const GameList& games);
  /// After `loadingTimeLogo`, waits about ten seconds for the picture, and shows it if it comes.
  engine::Routine TryShowPromo();
  void ClickPromo();
  void ClickBanner(const std::string& name) { ClickCrossPromo(name); }
  void OnLevelLoad(engine::Ref<engine::Scene>, engine::LoadMode) { cancelLoad = true; }

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Show(const GlimGame& game) override;
  engine::Routine Download(std::string url) override;
  engine::Routine StorePicture();
  engine::Routine ShowStoredPicture();
};
