/*
 * Dresses the story's say dialog for one line: the speaker's name and portrait place, the picture
 * of what is talked about, and the talking state. The say command sets picture, position and
 * character first and starts the animation last. When the writing listener reports that the line
 * is typed out, the animator gets its "Quiet" trigger, which ends the talking.
 */
#include "meta/dialogue/puddle_say_dialogue.h"

#include "engine/animation/machines/animator.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "foundation/save/save_manager.h"
#include "meta/dialogue/puddle_writing_listener.h"
#include "narrative/dialogue/characters/glim_character.h"

namespace {

constexpr std::string_view kQuiet = "Quiet";

}  // namespace

void PuddleSayDialogue::Describe(engine::Type<PuddleSayDialogue>& type) {
  type.Base<GlimSayDialog>()
      .Field("mainCharacterDisplay", &PuddleSayDialogue::mainCharacterDisplay_)
      .Field("objectParent", &PuddleSayDialogue::objectParent_)
      .Field("objectImage", &PuddleSayDialogue::objectImage_)
      .Field("_DialogueAnimator", &PuddleSayDialogue::DialogueAnimator_)
      .Field("_TrueCharacterImage", &PuddleSayDialogue::TrueCharacterImage_)
      .Field("_PuddleWritingListener", &PuddleSayDialogue::PuddleWritingListener_)
      .Field("_LeftSidePortraitPosition", &PuddleSayDialogue::LeftSidePortraitPosition_)
      .Field("_RightSidePortraitPosition", &PuddleSayDialogue::RightSidePortraitPosition_)
      .Field("_MiddlePortraitPosition", &PuddleSayDialogue::MiddlePortraitPosition_);
}

void PuddleSayDialogue::EnableObject(engine::Ref<engine::Sprite> picture) {
  // With no picture the image keeps its last sprite, as the panel around it is hidden by the next
  // step.
  if (picture) objectImage_->sprite = picture;
  objectParent_->SetActive(static_cast<bool>(picture));
}

void PuddleSayDialogue::SetPortraitPosition(CharacterPortraitDirection direction) {
  // The order must match the enum, since the direction is used as the index: Left is 0, Right is 1
  // and Middle is 2.
  const std::array anchors{LeftSidePortraitPosition_, RightSidePortraitPosition_, MiddlePortraitPosition_};
  const auto side = static_cast<std::size_t>(direction);
  // A value without an anchor, such as 3, leaves the portrait where it was.
  if (side < anchors.size()) TrueCharacterImage_->GetTransform().SetPosition(anchors[side]->Position());
}

void PuddleSayDialogue::EnableDialogueAnimation(const std::string& key) {
  DialogueAnimator_->SetEnabled(!key.empty());
  if (key.empty()) return;
  // A still speaker's line has left the trigger set.
  DialogueAnimator_->ResetTrigger(kQuiet);
  DialogueAnimator_->Play(key);
}

void PuddleSayDialogue::SetCharacter(engine::Ref<Flowkit::Character> character) {
  // This compares the authored nameText, not the name the player chose, so a new name does not
  // affect it.
  mainCharacterDisplay_->SetActive(character && character->nameText == "PlayerName");
  if (const auto named = character.As<GlimCharacter>(); named && named->isSaveManagerValue) {
    // The saved name is written into the character itself, and before the base call, so that the
    // base already finds it there.
    named->characterNameText = SaveManager::GetPersistentVariable("Names", named->nameText, std::string());
  }
  GlimSayDialog::SetCharacter(character);
}

void PuddleSayDialogue::OnEnable() {
  GuardTaps();
  RenderThroughCamera();
  PuddleWritingListener_->OnAllWordsWrittenEvent.Add(this, &PuddleSayDialogue::OnAllWordsWritten);
}

void PuddleSayDialogue::OnAllWordsWritten() { DialogueAnimator_->SetTrigger(kQuiet); }
