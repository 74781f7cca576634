#pragma once

#include <optional>

#include "flowkit/say/say_dialog.h"
#include "shell/back_key/back_key.h"

namespace engine {
class Animator;
}

class GlimCharacter;

/// A say dialog that opens and closes by its animator's states "open" and "close". The back key does nothing
/// while it shows.
class GlimSayDialog : public Flowkit::SayDialog, public IBackKeyBlocker {
 public:
  static void Describe(engine::Type<GlimSayDialog>& type);

  // Its listeners go with their owners.
  static inline engine::Event<> onCharacterSetup;

  engine::Ref<engine::Image> characterNameBackground;
  /// Whether each line takes the language's font, in the material `MaterialId`.
  bool setFont = false;
  int MaterialId = 0;
  /// None is the first one on or below its object.
  engine::Ref<engine::Animator> UIAnimator;

  /// The last speaker; none for one of another class.
  engine::Ref<GlimCharacter> GetGlimCharacter() const { return glimCharacter_; }

  void SetCharacter(engine::Ref<Flowkit::Character> character) override;
  void Say(Flowkit::Line line) override;
  bool BlocksBackKey() const override { return IsShowing(); }

  virtual void SetWriterVolume();
  virtual void PlayAnimation(std::string_view state);
  virtual void SetTrigger(std::string_view name);
  virtual void SetBool(std::string_view name, bool value);
  /// "left", "right", or anything else for neither.
  virtual void SetDialogSide(std::string_view side);
  /// An actor's narrative colour; none is the colour that the background was authored with.
  virtual void SetNameBackgroundColor(std::optional<engine::Color> actorColor);

 protected:
  void OnCreate() override;
  void UpdateAlpha() override;
  /// Once its "open" state has played through.
  bool IsWhole() const override;

 private:
  void FindAnimator();
  void Reopen();
  void StepClosing();

  engine::Ref<GlimCharacter> glimCharacter_;
  engine::Color originalColor_ = engine::Color::White();
  /// Seconds spent closing.
  float delta_ = 0;
  int closeHashName_ = 0;
};
