/*
 * Turns a level's index into a numbered button whose colours and response follow the player's
 * progress. A click runs through `OnButtonClicked` to the static `OnLevelClicked`, which carries
 * the index, so one listener can serve all the buttons. `Init` picks one of three looks by
 * comparing the index with the level reached, and `SetLook` applies it.
 */
#include "pipkin/template/map/map_level_behavior.h"

#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "pipkin/template/audio/audio_controller.h"
#include "pipkin/template/map/map_linker.h"

namespace Pipkin {

void MapLevelAbstractBehavior::Describe(engine::Type<MapLevelAbstractBehavior>& type) {
  type.Field("button", &MapLevelAbstractBehavior::button)
      .Field("levelNumber", &MapLevelAbstractBehavior::levelNumber);
}

void MapLevelAbstractBehavior::OnCreate() {
  button->onClick.Add(this, &MapLevelAbstractBehavior::OnButtonClicked);
}

void MapLevelAbstractBehavior::Init(int id) {
  levelId_ = id;
  // Ids count from zero and the labels from one, so id 0 reads "1".
  levelNumber->text = std::to_string(id + 1);
}

void MapLevelAbstractBehavior::OnButtonClicked() {
  AudioController::PlaySound(&AudioClips::buttonSound);
  OnLevelClicked.Invoke(levelId_);
}

void MapLevelBehavior::Describe(engine::Type<MapLevelBehavior>& type) {
  type.Base<MapLevelAbstractBehavior>()
      .Field("innerCircle", &MapLevelBehavior::innerCircle)
      .Field("reachedText", &MapLevelBehavior::reachedText)
      .Field("reachedCircle", &MapLevelBehavior::reachedCircle)
      .Field("openedText", &MapLevelBehavior::openedText)
      .Field("openedCircle", &MapLevelBehavior::openedCircle)
      .Field("closedText", &MapLevelBehavior::closedText)
      .Field("closedCircle", &MapLevelBehavior::closedCircle);
}

void MapLevelBehavior::Init(int id) {
  MapLevelAbstractBehavior::Init(id);
  // Equality is settled first, which leaves a plain below or above for the next line. With level 7
  // reached, 7 is current, 6 is open and 8 is closed.
  if (id == MapLinker::MaxLevelReached()) return InitCurrent();
  id < MapLinker::MaxLevelReached() ? InitOpen() : InitClose();
}

void MapLevelBehavior::SetLook(engine::Color text, engine::Color circle, bool isPlayable) {
  levelNumber->color = text;
  innerCircle->color = circle;
  // Set in both directions, so a level that was closed gets its button back when a later `Init`
  // finds it playable.
  button->GetObject().SetActive(isPlayable);
}

}  // namespace Pipkin
