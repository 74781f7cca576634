#pragma once

#include "narrative/dialogue/say/glim_say_dialog.h"

class GlimTypewriterPlayer;

/// A say dialog whose text a `GlimTypewriterPlayer` types. It plays no recordings.
class GlimTypewriterSayDialog final : public GlimSayDialog {
 public:
  static void Describe(engine::Type<GlimTypewriterSayDialog>& type);

  engine::Ref<GlimTypewriterPlayer> textAnimator;

 private:
  void OnCreate() override;
  engine::Routine DoSay(Flowkit::Line line) override;
  void UpdateAlpha() override;
};
