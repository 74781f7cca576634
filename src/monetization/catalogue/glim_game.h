#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/types/type.h"

/// One game of the maker's catalogue.
struct GlimGame {
  /// Levels of `cross_promotion`; each includes those above it.
  static constexpr int kPromoted = 1;
  static constexpr int kFeatured = 2;

  static void Describe(engine::Type<GlimGame>& type);

  // White for a text that is no colour.
  engine::Color ColorBG() const { return engine::Color::Parse(colorBG).value_or(engine::Color::White()); }
  engine::Color ColorFG() const { return engine::Color::Parse(colorFG).value_or(engine::Color::White()); }
  /// The one for this platform.
  const std::string& StoreLink() const;

  int pk = 0;
  int order = 0;
  int cross_promotion = 0;
  std::string name;
  std::string slug;
  std::string colorBG;
  std::string colorFG;
  // Addresses of pictures.
  std::string logo;
  std::string storeIcon;
  std::string socialImage;
  std::string crossPromo;
  std::string intersitial;

  std::string description;
  std::string androidLink;
  std::string iOSLink;
};

/// None when there is no catalogue, which differs from an empty one.
using GameList = std::optional<std::vector<GlimGame>>;

/// The web server's reply.
struct GlimGames {
  static void Describe(engine::Type<GlimGames>& type);

  GameList games;
};
