#pragma once

#include "flowkit/writer/typewriter_player.h"

/// A typewriter that keeps track of the line it belongs to.
class GlimTypewriterPlayer final : public Flowkit::TypewriterPlayer {
 public:
  bool TypewriterStarted() const { return typewriterStarted_; }
  bool TypewriterFinished() const { return typewriterFinished_; }
  /// From the start of a line until the reset, and so also while the whole text stands there.
  bool IsTyping() const { return isTyping_; }

  void OnStartFlowkitTypewriter() {
    typewriterStarted_ = isTyping_ = true;
    typewriterFinished_ = false;
  }

  void ResetTypewriter() { typewriterStarted_ = isTyping_ = false; }

 private:
  void OnCreate() override {
    TypewriterPlayer::OnCreate();
    onTextShowed.Add(this, [this] { typewriterFinished_ = true; });
  }

  bool typewriterStarted_ = false;
  bool typewriterFinished_ = false;
  bool isTyping_ = false;
};
