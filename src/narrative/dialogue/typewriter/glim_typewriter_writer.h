#pragma once

#include "flowkit/writer/writer.h"

class GlimTypewriterPlayer;

/// Puts each line there at once, and leaves the typing to its text animator.
class GlimTypewriterWriter final : public Flowkit::Writer {
 public:
  static void Describe(engine::Type<GlimTypewriterWriter>& type);

  engine::Ref<GlimTypewriterPlayer> textAnimator;

  void Write(Flowkit::Line line) override;
  void OnNextLineEvent() override;

 private:
  void OnCreate() override;
  void OnAnyWriterInput();
};
