#pragma once

#include "engine/scene/component.h"
#include "monetization/catalogue/glim_game.h"

namespace engine {
class Image;
}

/// Shows something of one game of the catalogue.
class GameView : public engine::Component {
 public:
  static void Describe(engine::Type<GameView>& type);

  const std::optional<GlimGame>& game() const { return game_; }
  void SetGame(GlimGame game);
  /// Does nothing without a game.
  void Refresh();

 protected:
  virtual void Show(const GlimGame& game) = 0;

 private:
  std::optional<GlimGame> game_;
};

/// Shows one of a game's pictures. While its object is not active it downloads nothing.
class GamePictureView : public GameView {
 public:
  static void Describe(engine::Type<GamePictureView>& type);

  /// That of its own object, unless another was set.
  virtual engine::Ref<engine::Image> image();
  void SetImage(engine::Ref<engine::Image> image);

  /// `path` is an address when `isExternal`, else an asset's. It takes the place of a download under way.
  void SetPicture(const std::string& path, bool isExternal);

 protected:
  void OnCreate() override { Refresh(); }
  virtual engine::Routine Download(std::string url);

  engine::Ref<engine::Image> image_;

 private:
  engine::RoutineHandle download_;
};
