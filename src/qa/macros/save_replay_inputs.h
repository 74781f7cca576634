#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

class VirtualKeyBoard;

/// Holds the macro that was recorded last (docs/macros.md).
class SaveReplayInputs : public engine::Component {
 public:
  static void Describe(engine::Type<SaveReplayInputs>& type);
  static engine::Ref<SaveReplayInputs> Instance();

  /// When the macro got its first line.
  engine::DateTime dateTimeNow;

  /// Throws `std::logic_error` when there is none.
  const std::string& GetCurrentMacro() const;
  bool IsReplayMacroEmpty() const { return replayAsString.empty(); }
  void ClearReplayMacro() { replayAsString.clear(); }
  void WriteReplayMacroAsString(const std::string& text);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  std::string replayAsString;
  /// Its parent is hidden until a tester asks for it.
  engine::Ref<VirtualKeyBoard> virtualKeyBoard;
};
