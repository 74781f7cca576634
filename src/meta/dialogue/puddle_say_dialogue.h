#pragma once

#include "narrative/dialogue/say/glim_say_dialog.h"

class PuddleWritingListener;

enum class CharacterPortraitDirection { Left, Right, Middle };

/// The story's say dialog: a cat who talks while the line is typed, and a picture of what it talks about.
class PuddleSayDialogue final : public GlimSayDialog {
 public:
  static void Describe(engine::Type<PuddleSayDialogue>& type);

  /// None hides the picture's panel.
  void EnableObject(engine::Ref<engine::Sprite> picture);
  void SetPortraitPosition(CharacterPortraitDirection direction);
  /// Plays that state until the line is typed out. An empty key leaves the speaker still.
  void EnableDialogueAnimation(const std::string& key);

  void SetCharacter(engine::Ref<Flowkit::Character> character) override;
  /// The typing keeps its authored volume, on the track that the player's sound switch governs.
  void SetWriterVolume() override {}

 private:
  void OnEnable() override;
  void OnAllWordsWritten();

  /// Shown while the player's own character speaks.
  engine::Ref<engine::SceneObject> mainCharacterDisplay_;
  engine::Ref<engine::SceneObject> objectParent_;
  engine::Ref<engine::Image> objectImage_;
  engine::Ref<engine::Animator> DialogueAnimator_;
  engine::Ref<engine::Image> TrueCharacterImage_;
  engine::Ref<PuddleWritingListener> PuddleWritingListener_;
  engine::Ref<engine::RectTransform> LeftSidePortraitPosition_;
  engine::Ref<engine::RectTransform> RightSidePortraitPosition_;
  engine::Ref<engine::RectTransform> MiddlePortraitPosition_;
};
