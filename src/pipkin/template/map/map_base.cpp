/*
 * Moves a column of level chunks under a drag, a fling or a spring, and creates or destroys chunks
 * as they enter or leave view. ScrollMap is the main path: it places the column at its starting
 * position plus the pending move, holds it at both ends, then fills and trims it. The loaded
 * chunks have consecutive ids from low to high, and scrolling needs at least one. A fling and a
 * spring share rubberCase_, so starting one kills the other.
 */
#include "pipkin/template/map/map_base.h"

#include "engine/core/motion.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/render/cameras/camera.h"
#include "pipkin/template/map/map_linker.h"
#include "pipkin/tween/tween.h"

namespace Pipkin {

namespace {

/// How far the map can be pulled beyond an end.
constexpr float kStretch = 0.1F;
/// How far out of view a chunk gets before it is destroyed.
constexpr float kKeepMargin = 0.05F;
constexpr float kRubberSeconds = 0.3F;
constexpr float kLongestFlingDistance = 0.1F;
constexpr double kSecondsBetweenDestructions = 0.5;

float SineOut(float t) { return Ease::Interpolate(t, Ease::Type::SineOut); }

}  // namespace

void MapData::Describe(engine::Type<MapData>& type) {
  type.Field("chunks", &MapData::chunks)
      .Field("adjustForWideScreenes", &MapData::adjustForWideScreenes)
      .Field("currentLevelVerticalOffset", &MapData::currentLevelVerticalOffset)
      .Field("firstChunkMaxLevelVerticalOffset", &MapData::firstChunkMaxLevelVerticalOffset)
      .Field("lastLevelVerticalOffset", &MapData::lastLevelVerticalOffset);
}

engine::Ref<MapChunkBehavior> MapData::ChunkFor(int chunkId) const {
  if (chunks.empty()) throw std::out_of_range("The map has no chunks");
  // Ids go round the templates: with three of them, id 7 uses the one at index 1. An id must not
  // be negative, as the remainder is unsigned.
  return chunks[chunkId % chunks.size()];
}

void MapBase::Describe(engine::Type<MapBase>& type) { type.Field("data", &MapBase::data); }

int MapBase::MaxLevelReached() { return MapLinker::MaxLevelReached(); }

float MapBase::PointerY() {
  return engine::Input::PointerPosition().y / float(engine::Camera::Main()->PixelSize().y);
}

// Levels count from 0. With 10 in each chunk and level 10 reached, the total goes to 10, which
// does not pass it, then to 20, so the chunk is 1. The result is -1 if the reached level is
// negative. At least one template must have levels, or the total never gets past the reached one.
int MapBase::GetLastReachedChunkId(int& totalLevelsCount) const {
  int chunkId = -1;
  for (totalLevelsCount = 0; totalLevelsCount <= MaxLevelReached();)
    totalLevelsCount += data->ChunkFor(++chunkId)->LevelsCount();
  return chunkId;
}

engine::Ref<MapChunkBehavior> MapBase::CreateChunk(int chunkId, int startLevelCount) {
  const auto chunk = engine::Instantiate(data->ChunkFor(chunkId), GetTransform());
  chunk->SetMap(this);
  chunk->Init(chunkId, startLevelCount);
  return chunk;
}

void MapBase::Hide() {
  SetEnabled(false);
  // A running step would ask for the lowest chunk, and that throws once the column is empty.
  KillActive(rubberCase_);
  // Three chunks go after 0, 0.5 and 1 second, the highest first.
  for (double delay = 0; !loadedChunks_.empty(); delay += kSecondsBetweenDestructions) {
    engine::SceneObject& chunk = HighestLoadedChunk()->GetObject();
    chunk.SetActive(false);
    engine::Destroy(chunk, delay);
    loadedChunks_.pop_back();
  }
}

engine::Ref<MapChunkBehavior> MapBase::FinalChunk() const {
  const auto found =
      std::ranges::find_if(loadedChunks_, [](auto chunk) { return chunk->HasDisabledLevels(); });
  return found == loadedChunks_.end() ? nullptr : *found;
}

void MapBase::SetChunksPosition(float position) {
  for (const auto chunk : loadedChunks_) {
    chunk->SetPosition(position);
    position = chunk->Top();
  }
}

void MapBase::ScrollMap() {
  // The bottom limit can be worked out before the chunks move, but the top one needs them in
  // place. CheckBottomChunks comes last because it resets the move that both limits read.
  SetChunksPosition(ResistBottomEnd(currentLowestChunkPosY_ + mouseMoveDeltaY_));
  ResistTopEnd();
  CheckTopChunks();
  CheckBottomChunks();
}

float MapBase::ResistBottomEnd(float position) const {
  const float limit = data->firstChunkMaxLevelVerticalOffset;
  // Only chunk 0 has nothing below it, so above any other chunk the column moves freely.
  if (LowestLoadedChunk()->ChunkId() != 0 || position <= limit) return position;
  // The clamp bounds the pull whatever the blend gives: with a limit of 0.2 the bottom edge stays
  // between 0.2 and 0.3.
  return std::clamp(engine::Lerp(position, limit + SineOut(position - limit), mouseMoveDeltaY_), limit,
                    limit + kStretch);
}

void MapBase::ResistTopEnd() {
  const auto chunk = FinalChunk();
  const float limit = data->lastLevelVerticalOffset;
  if (!chunk || chunk->FirstDisabledLevelPostion() > limit) return;
  const float end = chunk->FirstDisabledLevelPostion();
  const float resisted = engine::Lerp(end, limit + SineOut(limit - end), std::abs(mouseMoveDeltaY_));
  // The whole column is shifted by what the end lacks. With a limit of 0.8, an end at 0.5 and a
  // move of 0.1, the blend gives about 0.58, the clamp lifts it to 0.7, and the chunks move up by
  // 0.2.
  MoveBy(std::clamp(resisted, limit - kStretch, limit) - end);
}

void MapBase::CheckTopChunks() {
  // A chunk is created once its bottom edge would be at 1 or lower, but destroyed only above 1.05,
  // so small moves back and forth do not rebuild it. One chunk is kept in any case.
  while (loadedChunks_.size() > 1 && HighestLoadedChunk()->Position() > 1 + kKeepMargin) {
    engine::Destroy(HighestLoadedChunk()->GetObject());
    loadedChunks_.pop_back();
  }
  while (HighestLoadedChunk()->Top() <= 1) {
    const MapChunkBehavior& below = *HighestLoadedChunk();
    // The new chunk's levels go on from the one below: a start of 20 with 10 levels gives 30. The
    // reference is to the chunk itself and not to a slot in the deque, so it outlasts the push.
    loadedChunks_.push_back(CreateChunk(below.ChunkId() + 1, below.StartLevelCount() + below.LevelsCount()));
    HighestLoadedChunk()->SetPosition(below.Top());
  }
}

void MapBase::CheckBottomChunks() {
  while (loadedChunks_.size() > 1 && LowestLoadedChunk()->Top() < -kKeepMargin) {
    engine::Destroy(LowestLoadedChunk()->GetObject());
    loadedChunks_.pop_front();
  }
  while (LowestLoadedChunk()->Position() >= 0 && LowestLoadedChunk()->ChunkId() > 0) {
    const MapChunkBehavior& above = *LowestLoadedChunk();
    const int chunkId = above.ChunkId() - 1;
    loadedChunks_.push_front(
        CreateChunk(chunkId, above.StartLevelCount() - data->ChunkFor(chunkId)->LevelsCount()));
    // The new chunk's top has to meet the bottom of the one above, so its height is needed and it
    // is placed only after it is created.
    LowestLoadedChunk()->SetPosition(above.Position() - LowestLoadedChunk()->AdjustedHeight());
  }
  // The lowest chunk may now be another one, and the pending move has been applied. Keeping the
  // old start would misplace the column, and keeping the move would apply it twice.
  RestartDrag();
}

void MapBase::RestartDrag() {
  mousePressPosY_ = PointerY();
  mouseMoveDeltaY_ = 0;
  currentLowestChunkPosY_ = LowestLoadedChunk()->Position();
}

void MapBase::ContinuousScroll(float distance) {
  KillActive(rubberCase_);
  // A fling of 0.1 or more lasts one second, and a shorter one less in proportion: 0.05 takes half
  // a second.
  const float seconds = std::min(std::abs(distance / kLongestFlingDistance), 1.0F);
  rubberCase_ = Tween::DoFloat(distance, 0, seconds, {this, &MapBase::FlingStep})
                    ->SetEasing(Ease::Type::SineOut)
                    ->OnComplete({this, &MapBase::SpringBack});
}

void MapBase::FlingStep(float distance) {
  const float before = LowestLoadedChunk()->Position();
  // ScrollMap leaves the pending move at zero, so each step adds just its own distance.
  mouseMoveDeltaY_ += distance;
  ScrollMap();
  // A step that leaves the lowest chunk in place has met an end or faded out, so the fling need
  // not run on.
  if (engine::Approximately(before, LowestLoadedChunk()->Position())) CompleteActive(rubberCase_);
}

bool MapBase::SpringBack() {
  const auto lowest = LowestLoadedChunk();
  // The bottom is looked at first, so it wins if the column is beyond both ends.
  if (lowest->ChunkId() == 0 && lowest->Position() > data->firstChunkMaxLevelVerticalOffset) {
    BottomRubber();
    return true;
  }
  const auto chunk = FinalChunk();
  if (!chunk || chunk->FirstDisabledLevelPostion() > data->lastLevelVerticalOffset) return false;
  TopRubber(chunk);
  return true;
}

void MapBase::BottomRubber() {
  StartRubber(LowestLoadedChunk()->Position(), data->firstChunkMaxLevelVerticalOffset,
              {this, &MapBase::SetChunksPosition});
}

void MapBase::TopRubber(engine::Ref<MapChunkBehavior> chunk) {
  // The tween gives a place for the end of the levels, not for the lowest chunk. The distance is
  // worked out afresh at each step, since the checks may have changed which chunk is lowest.
  StartRubber(chunk->FirstDisabledLevelPostion(), data->lastLevelVerticalOffset,
              {chunk, [this, chunk](float end) { MoveBy(end - chunk->FirstDisabledLevelPostion()); }});
}

void MapBase::StartRubber(float from, float to, SimpleFloatCallback move) {
  KillActive(rubberCase_);
  // Springing back can bring a missing chunk into view, as a drag can.
  const auto step = [this, move = std::move(move)](float position) {
    move(position);
    CheckTopChunks();
    CheckBottomChunks();
  };
  rubberCase_ = Tween::DoFloat(from, to, kRubberSeconds, {this, step})->SetEasing(Ease::Type::QuadOut);
}

}  // namespace Pipkin
