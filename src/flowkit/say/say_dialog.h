#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "flowkit/writer/line.h"

namespace engine {
class Canvas;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace Flowkit {

class Character;
class Writer;

/// Shows who speaks and what they say. Its object also has a `Writer` and a `CanvasGroup`. One dialog serves
/// every flowchart, so a line can outlive the command that said it.
class SayDialog : public engine::Component {
 public:
  static void Describe(engine::Type<SayDialog>& type);

  static constexpr std::string_view kDefaultKey = "_DefaultSay_";

  /// Whether it has come up all the way.
  virtual bool IsWhole() const { return Alpha() >= 1; }

  // The game sets these two once, for every world.
  static inline engine::Ref<SayDialog> (*provider)(const std::string& key) = nullptr;
  static inline std::string (*nameTranslator)(const std::string& name) = nullptr;

  /// The one that a line or its character last asked for by name; it may be a template. It reads as none once
  /// its world has gone.
  static inline engine::Ref<SayDialog> ActiveSayDialog;

  /// The name of the character's own dialog, else `kDefaultKey`.
  static std::string KeyFor(engine::Ref<Character> character);
  /// What the provider has under that key; without a provider, the first dialog in the scenes.
  static engine::Ref<SayDialog> For(engine::Ref<Character> character);

  float fadeDuration = 0.25F;
  bool closeOtherDialogs = false;
  engine::Ref<engine::Canvas> dialogCanvas;
  engine::Ref<engine::Label> storyText;
  // The rest are optional.
  engine::Ref<engine::Label> nameText;
  /// Shown while there is a name.
  engine::Ref<engine::SceneObject> namePlate;
  engine::Ref<engine::Image> characterImage;
  /// Shown while the line waits for a tap.
  engine::Ref<engine::SceneObject> continueIndicator;

  engine::Ref<Writer> GetWriter() const;
  /// Whether the player can see it.
  bool IsShowing() const;
  void SetActive(bool active) { GetObject().SetActive(active); }

  /// Shows its name and clears the portrait. None is a narrator.
  virtual void SetCharacter(engine::Ref<Character> character);
  void SetCharacterImage(engine::Ref<engine::Sprite> portrait);
  void SetCharacterName(const std::string& name, engine::Color color);
  void SetNameText(const std::string& name);

  virtual void Say(Line line);
  void SetFadeWhenDone(bool fade) { fadeWhenDone_ = fade; }
  void ResetWriter();

 protected:
  void OnEnable() override;
  /// Until it is whole, and a while after, a dialog that came up by itself takes no tap. A dialog that
  /// overrides `OnEnable` calls this from it.
  void GuardTaps();
  /// The tap that ended it and the quick one after press nothing beneath it, also when it goes without
  /// fading.
  void OnDisable() override;
  void OnLateFrame() override;
  virtual engine::Routine DoSay(Line line);
  virtual void UpdateAlpha();

  /// Makes the canvas a camera's; false, with an error, when there is no canvas.
  bool RenderThroughCamera();
  /// Closes the others if it should, and activates this one.
  void OpenFor(const Line& line);
  /// Once a frame: 1, or 0 when it has been idle for a moment and is to fade when done.
  float StepTargetAlpha(bool busy);
  float Alpha() const;
  /// A dialog that cannot be seen lets taps through.
  void SetAlpha(float alpha);

 private:
  bool fadeWhenDone_ = true;
  float fadeCoolDownTimer_ = 0;
  /// From the moment it is done until it is needed again or goes.
  bool closing_ = false;
};

}  // namespace Flowkit
