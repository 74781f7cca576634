#pragma once

#include <functional>

#include "engine/core/color.h"
#include "pipkin/tween/tween_case.h"
#include "puzzle/data/element_position.h"
#include "puzzle/data/tile_data.h"
#include "puzzle/dock/i_slotable.h"
#include "puzzle/input/i_clickable_object.h"

class TileEffect;
namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

/// One tile, from its pool to the board, into the dock and back to its pool.
class TileBehavior : public engine::Component, public IClickableObject, public ISlotable {
 public:
  static constexpr engine::Color kCoveredColor{0.7F, 0.7F, 0.7F, 1};

  static void Describe(engine::Type<TileBehavior>& type);

  /// An initialised tile at full scale. A kind without a pool throws.
  static engine::Ref<TileBehavior> TakeFromPool(const Pipkin::TileKind& kind,
                                                Pipkin::ElementPosition position);

  engine::Ref<engine::SpriteRenderer> iconSpriteRenderer;
  engine::Ref<engine::SpriteRenderer> backgroundSpriteRenderer;
  /// One unit wide at scale 1. Effects are attached below it.
  engine::Ref<engine::Transform> visuals;
  engine::Ref<engine::BoxCollider> boxCollider;

  virtual void Init(Pipkin::TileKind kind, Pipkin::ElementPosition position);

  engine::Ref<engine::SpriteRenderer> IconSpriteRenderer() const { return iconSpriteRenderer; }
  engine::Ref<engine::SpriteRenderer> BackgroundSpriteRenderer() const { return backgroundSpriteRenderer; }
  const Pipkin::TileKind& GetTileData() const { return tileData_; }
  /// It keeps its cell while it is in the dock, so that it can return.
  Pipkin::ElementPosition GetElementPosition() const { return elementPosition_; }
  operator Pipkin::ElementPosition() const { return elementPosition_; }
  int LayerID() const { return elementPosition_.layerId; }
  /// Uncovered.
  bool IsClickable() const { return isClickable_; }
  bool IsSubmitted() const { return isSubmitted_; }
  bool IsBlocked() const { return isBlocked_; }
  /// Whether it would take a tap, given room in the dock.
  bool IsFree() const;
  /// The rule of a tap on it: whether the tap is taken now, or as the short step that runs ends. Its tap,
  /// the board's look and the driver's `free` all ask this. A tile under ice or in a crate takes none.
  bool TakesTap() const;
  bool IsShuffleAllowed() const;
  engine::Ref<TileEffect> Effect() const { return effect_; }

  /// Records the cell and draws in its order. It does not move the tile.
  void SetPosition(Pipkin::ElementPosition position);
  void SetScale(engine::Vec2 size);
  /// True is uncovered.
  void SetState(bool state, bool withAnimation);
  void SetColor(engine::Color color, bool withAnimation);
  /// A blocked tile refuses taps and keeps its state.
  void SetBlockState(bool blocked) { isBlocked_ = blocked; }
  /// A slight shudder, as ice gives when it is hit.
  void Shake();
  void StopShake();

  void OnObjectClicked() override;
  void MarkAsSubmitted();
  void ResetSubmitState();
  void ApplyEffect(engine::Ref<TileEffect> effect);
  void DisableEffect();

  void Clear() override;
  void SubmitMove(engine::Ref<engine::Transform> target, engine::Vec3 scale,
                  Pipkin::SimpleCallback onCompleted) override;
  void SubmitMove(engine::Vec3 position, engine::Vec3 scale, Pipkin::SimpleCallback onCompleted) override;
  void DockShuffleMove(engine::Ref<engine::Transform> target, Pipkin::SimpleCallback onCompleted) override;
  void SetSortingOrder(int order) override;
  bool IsSameType(engine::Ref<ISlotable> other) const override;
  void MatchAnimation(float delay) override;
  int UniqueElementID() const override { return tileData_->GetHashCode(); }
  engine::Transform& RootTransform() const override { return GetTransform(); }
  engine::Transform& VisualsTransform() const override { return *visuals; }

 private:
  /// Shakes it plainly, with the blocked sound: every tap that does not take it shows that it was heard.
  void RefuseTap();
  void Shake(float magnitude, float time);
  void Fly(std::function<engine::Vec3()> destination, engine::Vec3 scale, Pipkin::SimpleCallback onCompleted);
  void Land(const Pipkin::SimpleCallback& onCompleted);
  void PlayHighlight();
  void StopTweens();

  Pipkin::TileKind tileData_;
  Pipkin::ElementPosition elementPosition_;
  engine::Ref<TileEffect> effect_;
  bool isClickable_ = false;
  bool isSubmitted_ = false;
  bool isBlocked_ = false;
  Pipkin::TweenCasePtr shakeTweenCase_;
  Pipkin::TweenCasePtr backgroundColorTweenCase_;
  Pipkin::TweenCasePtr iconColorTweenCase_;
  Pipkin::TweenCasePtr moveTweenCase_;
  Pipkin::TweenCasePtr landingTweenCase_;
  Pipkin::TweenCasePtr vanishTweenCase_;
  Pipkin::TweenCasePtr highlightTweenCase_;
};
