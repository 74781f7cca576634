#pragma once

#include <deque>

#include "engine/assets/asset.h"
#include "pipkin/template/map/map_chunk_behavior.h"
#include "pipkin/tween/tween_case.h"

namespace Pipkin {

/// The offsets are in heights of the view, from its bottom edge.
class MapData final : public engine::Asset {
 public:
  static void Describe(engine::Type<MapData>& type);

  /// Templates, which take turns.
  std::vector<engine::Ref<MapChunkBehavior>> chunks;
  bool adjustForWideScreenes = false;
  /// Where the reached level is when the map opens.
  float currentLevelVerticalOffset = 0;
  /// The highest that the first chunk's bottom edge rests.
  float firstChunkMaxLevelVerticalOffset = 0;
  /// The lowest that the place after the last level rests.
  float lastLevelVerticalOffset = 0;

  engine::Ref<MapChunkBehavior> ChunkFor(int chunkId) const;
};

/// A column of chunks, of which only those in view exist, with a rubber band at either end.
class MapBase : public engine::Component {
 public:
  static void Describe(engine::Type<MapBase>& type);

  engine::Ref<MapData> data;

  // In world units.
  float MapVisibleRectWidth() const { return visibleSize_.x; }
  float MapVisibleRectHeight() const { return visibleSize_.y; }
  engine::Ref<MapChunkBehavior> LowestLoadedChunk() const { return loadedChunks_.at(0); }
  engine::Ref<MapChunkBehavior> HighestLoadedChunk() const {
    return loadedChunks_.at(loadedChunks_.size() - 1);
  }
  static int MaxLevelReached();
  /// Also gives the number of levels up to the end of that chunk.
  int GetLastReachedChunkId(int& totalLevelsCount) const;

  /// The chunks vanish at once, and are destroyed one at a time.
  void Hide();
  /// Moves by the pending drag.
  void ScrollMap();
  /// A fling that starts at `distance` a frame.
  void ContinuousScroll(float distance);
  void BottomRubber();
  void TopRubber(engine::Ref<MapChunkBehavior> chunk);
  /// Stacks the chunks upwards from there.
  void SetChunksPosition(float position);
  void CheckTopChunks();
  /// Also restarts the drag from where the map is now.
  void CheckBottomChunks();

 protected:
  static float PointerY();
  engine::Ref<MapChunkBehavior> CreateChunk(int chunkId, int startLevelCount);
  /// The lowest one that reaches beyond the last level; none while that is out of view.
  engine::Ref<MapChunkBehavior> FinalChunk() const;
  /// Springs back if the map is pulled beyond either end, and says whether it is.
  bool SpringBack();
  void RestartDrag();

  /// The lowest comes first.
  std::deque<engine::Ref<MapChunkBehavior>> loadedChunks_;
  engine::Vec2 visibleSize_{0};
  float mousePressPosY_ = 0;
  float mouseMoveDeltaY_ = 0;
  float currentLowestChunkPosY_ = 0;
  TweenCasePtr rubberCase_;

 private:
  float ResistBottomEnd(float position) const;
  void ResistTopEnd();
  void MoveBy(float distance) { SetChunksPosition(LowestLoadedChunk()->Position() + distance); }
  void FlingStep(float distance);
  void StartRubber(float from, float to, SimpleFloatCallback move);
};

}  // namespace Pipkin
