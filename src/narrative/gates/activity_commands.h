/*
 * Declares the flowchart commands for appear windows and related activity state. Those that trade
 * a value with a flowchart derive from `ActivityVariableCommand`, which holds the activity id and
 * the variable's key; the two resets need no variable and derive from `Flowkit::Command` directly.
 * Authored fields are made known through `Describe`, and the work happens in `OnEnter`.
 */
#pragma once

#include <string>

#include "flowkit/flow/command.h"
#include "narrative/activities/activity_list.h"

/// How an editor lists one of these commands. All of them let their block go on at once.
struct ActivityCommandInfo {
  std::string_view name;
  std::string_view help;
  std::string_view category = "Glimmerbark/Activity";
};

/// Moves a fact about one activity into a flowchart's variable, or out of it.
class ActivityVariableCommand : public Flowkit::Command {
 public:
  static void Describe(engine::Type<ActivityVariableCommand>& type);

  int activityId = 0;
  /// The variable's key.
  std::string sourceVariable;

 protected:
  // Protected, so that only the derived commands can be created.
  ActivityVariableCommand() = default;
};

// Writes the start of the activity's window to the variable as a date, or the start of the default
// range if no window is set.
class GetActivityStartAppearDate final : public ActivityVariableCommand {
 public:
  static constexpr ActivityCommandInfo kInfo{"Get Activity Start Appear Date",
                                             "Gets the activity start appear date"};

 private:
  void OnEnter() override;
};

// Writes the end of the window, found by the same lookup as the start.
class GetActivityEndAppearDate final : public ActivityVariableCommand {
 public:
  static constexpr ActivityCommandInfo kInfo{"Get Activity End Appear Date",
                                             "Gets the activity end appear date"};

 private:
  void OnEnter() override;
};

// Replaces the start of the window and keeps its end. Setting the same date again still marks the
// window as recently changed.
class SetActivityStartAppearDate final : public ActivityVariableCommand {
 public:
  // `Always` starts the window at the earliest date and `Custom` at the date in the variable.
  // `NeverAgain` moves the start to the latest date and also withdraws the activity's priority in
  // its scene.
  enum class AppearMode { Always, Custom, NeverAgain };

  static constexpr ActivityCommandInfo kInfo{"Set Activity Start Appear Date",
                                             "Sets the activity start appear date"};
  static void Describe(engine::Type<SetActivityStartAppearDate>& type);

  AppearMode mode = AppearMode::Always;
  /// Leaves a note of it in the preferences.
  bool showAlertDialog = true;

 private:
  void OnEnter() override;
};

// Replaces the end of the window and keeps its start.
class SetActivityEndAppearDate final : public ActivityVariableCommand {
 public:
  // Only `Custom` reads the variable, which must then hold a date.
  enum class AppearMode { Always, Custom };

  static constexpr ActivityCommandInfo kInfo{"Set Activity End Appear Date",
                                             "Sets the activity end appear date"};
  static void Describe(engine::Type<SetActivityEndAppearDate>& type);

  AppearMode mode = AppearMode::Always;

 private:
  void OnEnter() override;
};

// The answer is about generated activities, so being in the database is not enough for true.
class CheckIfExistActivity final : public ActivityVariableCommand {
 public:
  static constexpr ActivityCommandInfo kInfo{
      "Check If Exists Activity", "Returns a boolean, true if the activity exists or false if not."};

 private:
  void OnEnter() override;
};

class ResetAppearDate final : public Flowkit::Command {
 public:
  static constexpr ActivityCommandInfo kInfo{"Reset Appear Date", "Remove Set Appear Date on the activity"};
  static void Describe(engine::Type<ResetAppearDate>& type);

  // May name several activities, and each of them loses its window.
  ActivityIds activityId;

 private:
  void OnEnter() override;
};

class ResetOverwrittenWaitActivity final : public Flowkit::Command {
 public:
  static constexpr ActivityCommandInfo kInfo{"Reset Overwrite Wait Activity",
                                             "Remove and resets Wait Activity, use after verifying it is on "
                                             "scene or it will delete any other not just "
                                             "the one from the arc you want."};
  static void Describe(engine::Type<ResetOverwrittenWaitActivity>& type);

  /// For authors only.
  int activityId = 0;

 private:
  void OnEnter() override;
};
