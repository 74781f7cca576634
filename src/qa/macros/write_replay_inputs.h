#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
struct Touch;
}
class VirtualKeyBoard;

/// Records what a tester does on the screen as a macro (docs/macros.md).
class WriteReplayInputs : public engine::Component {
 public:
  static void Describe(engine::Type<WriteReplayInputs>& type);
  static engine::Ref<WriteReplayInputs> Instance();

  /// Gives the whole macro after each line.
  static inline engine::Event<const std::string&> OnWritingInputs;

  bool isWriting = false;
  /// False while the overlay is being moved.
  bool IsWriteAllowed = false;

  /// Begins a new macro, a second later.
  void StartRecording();
  void StopRecording();
  /// Uploads nothing: that is the overlay's business.
  void StopRecordingAndUpload() { StopRecording(); }

  /// How long it has been recording: "2:05".
  std::string GetActualTimer() const;

 private:
  void OnFrame() override;

  void BeginMacro();
  void DetectPinch(const engine::Touch& touch);
  void DetectTapOrSwipe(const engine::Touch& touch);
  void DetectInputField();
  void WriteGesture(std::string action, std::initializer_list<engine::Vec2> points);
  void WriteField(const std::string& text);
  void WriteTxt(const std::string& line);

  /// Seconds since the last gesture.
  float actualTime = 0;
  float timer = 0;
  engine::Vec2 startTouchPosition{0}, endTouchPosition{0};
  engine::Vec2 touchZeroStartPos{0}, touchOneStartPos{0}, touchZeroEndPos{0}, touchOneEndPos{0};
  /// Whether the present two fingers have had their line.
  bool isPinch = false;
  /// The touch under way began unseen, so its end is no gesture.
  bool missedPress_ = true;
  std::string sb;
  engine::Ref<VirtualKeyBoard> virtualKeyboard;
  engine::RoutineHandle countdown_;
};
