#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/journey.h"

namespace test {

/// A language and a screen size that a walk through the game is made in.
struct Screen {
  std::string language;
  int width = 540;
  int height = 960;

  std::string Name() const;
  /// The game as a player of this language on a screen of this size launches it.
  JourneyOptions Options(const std::string& settings = "{}") const;
  /// A pixel given as if the screen were 540 by 960.
  engine::Vec2 Scaled(engine::Vec2 pixel) const;
};

/// The folder named by the environment's PUDDLEWHISK_PICTURES, if any.
std::optional<std::filesystem::path> PictureFolder();

/// With a picture folder, every size and both languages; without, one that walks the same screens quickly.
std::vector<Screen> ScreensToWalk();

/// Numbers and keeps the screens of one walk, as FOLDER/LANGUAGE/WIDTHxHEIGHT/WALK-NN-NAME.png. Without a
/// picture folder it only lets the screen come to rest.
class Album {
 public:
  Album(std::string walk, Screen screen) : walk_(std::move(walk)), screen_(std::move(screen)) {}

  void Take(Player& game, std::string_view name, double settle = 0.6);

 private:
  std::string walk_;
  Screen screen_;
  int count_ = 0;
};

}  // namespace test
