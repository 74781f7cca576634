#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace engine {

/// The material of a label: what is drawn under its letters. Lengths are in ems, so it suits every size.
class TextStyle final : public Asset {
 public:
  static void Describe(Type<TextStyle>& type);

  float outlineWidth = 0;
  Color outlineColor = Color::Black();
  /// The shadow has the shape of the outlined letters.
  Vec2 shadowOffset;
  Color shadowColor = Color::Clear();

 private:
  void OnLoaded() override;

  /// Replaces the name that the file gives.
  std::string authoredName_;
};

}  // namespace engine
