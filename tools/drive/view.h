#pragma once

#include <string>
#include <vector>

#include "engine/types/type.h"

namespace drive {

// Positions are pixels from the display's top left.

struct ButtonView {
  static void Describe(engine::Type<ButtonView>& type);

  std::string name;
  std::string text;
  int x = 0;
  int y = 0;
};

struct TileView {
  static void Describe(engine::Type<TileView>& type);

  std::string kind;
  int layer = 0;
  /// No other tile covers it, and the board takes a tap on it now or as its short step ends.
  bool free = false;
  /// A piece of the interface lies over its middle, and takes a tap there.
  bool underInterface = false;
  std::string effect;
  int x = 0;
  int y = 0;
};

/// What a player sees: the answer to `look`.
struct View {
  static void Describe(engine::Type<View>& type);

  std::string scene;
  std::vector<std::string> windows;
  std::vector<std::string> popups;
  bool dialogue = false;
  std::vector<std::string> texts;
  /// Only those that a tap at their position really reaches.
  std::vector<ButtonView> buttons;
  std::vector<TileView> tiles;
  std::vector<std::string> dock;
};

}  // namespace drive
