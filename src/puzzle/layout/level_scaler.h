#pragma once

#include "engine/scene/component.h"
#include "puzzle/data/game_data.h"
#include "puzzle/data/level_data.h"

class ScreenAnchor;

/// Fits the board and the dock to the view of a main camera that looks at the origin. Sizes are in world
/// units.
class LevelScaler : public engine::Component {
 public:
  /// Margins, as fractions of the view.
  struct Offset {
    static void Describe(engine::Type<Offset>& type);

    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
  };

  static void Describe(engine::Type<LevelScaler>& type);

  Offset levelFieldOffset;
  // With both anchors, the margins follow the screen's shape: the field lies between them, and is this wide.
  engine::Ref<ScreenAnchor> fieldTop;
  engine::Ref<ScreenAnchor> fieldBottom;
  float fieldWidth = 10;

  /// Measures the field and the slots.
  void Init(engine::Ref<Pipkin::GameData> settings);
  /// Sizes the tiles of a level, for the view as it is now.
  void Recalculate(engine::Ref<Pipkin::LevelData> level);
  bool HasViewChanged() const;

  /// Inside the cell's layer object.
  engine::Vec3 GetPosition(Pipkin::ElementPosition position) const;
  engine::Vec2 LevelFieldCenter() const { return levelFieldCenter_; }
  engine::Vec2 LevelFieldSize() const { return levelFieldSize_; }
  engine::Vec2 TileSize() const { return tileSize_; }
  engine::Vec2 SlotSize() const { return slotSize_; }
  engine::Vec2 OddLevelSize() const { return tileSize_ * engine::Vec2(level_->OddLayerSize()); }
  engine::Vec2 EvenLevelSize() const { return tileSize_ * engine::Vec2(level_->EvenLayerSize()); }

 private:
  void MeasureField();
  void FollowAnchors();

  engine::Ref<Pipkin::GameData> settings_;
  engine::Ref<Pipkin::LevelData> level_;
  engine::Vec2 viewSize_{0};
  engine::Vec2 levelFieldCenter_{0};
  engine::Vec2 levelFieldSize_{0};
  engine::Vec2 tileSize_{1};
  engine::Vec2 slotSize_{1};
};

/// The game's own scaler; the template's controllers use the base.
class VantorCustom_LevelScaler final : public LevelScaler {};
