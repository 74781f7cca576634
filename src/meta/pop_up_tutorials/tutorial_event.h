#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/event.h"
#include "pipkin/tween/tween_case_collection.h"

enum class PopUpTutorialID { Hint, AlmostFull, Shuffle, Undo, ExtraSlot };

/// One pop-up tutorial, and the rule for when it shows. Once dismissed, it never shows again.
class TutorialEvent : public engine::Asset {
 public:
  static void Describe(engine::Type<TutorialEvent>& type);

  PopUpTutorialID EventID = PopUpTutorialID::Hint;
  /// Its flag in the save collection "Tutorial".
  std::string SaveTutorialKey;
  /// A text key.
  std::string TutorialDescriptionKey;
  /// A level index.
  int MinimumLevel = 0;

  /// When its moment has come.
  engine::Event<PopUpTutorialID> TriggerEvent;

  /// As a level starts: begins afresh to watch for its moment, if the player has come so far and has not seen
  /// it.
  void Init();
  /// Stops watching, and drops what was still to come.
  void Finish();
  /// Whether what it tells of is still so, asked again as it is about to show: its moment may have passed
  /// while it waited for the player to rest.
  virtual bool StillHolds() const { return true; }

 protected:
  void Trigger() { TriggerEvent.Invoke(EventID); }
  /// Unless it has finished by then.
  void After(float seconds, Pipkin::SimpleCallback callback);

 private:
  virtual void Watch() = 0;
  void OnTutorialButtonClicked(PopUpTutorialID id);

  Pipkin::TweenCaseCollection delayedCalls_;
};

/// Shows once a tile has landed in a dock with few slots left.
class AlmostFullTutorialEvent final : public TutorialEvent {
 public:
  static void Describe(engine::Type<AlmostFullTutorialEvent>& type);

  int SlotsAvailableToTrigger = 5;

  /// While the dock has no more free slots than that.
  bool StillHolds() const override;

 private:
  void Watch() override;
  void OnElementAdded();
  void CheckSlots();
};

/// Shows a while after the level has started.
class PowerUpTutorialEvent final : public TutorialEvent {
 public:
  static void Describe(engine::Type<PowerUpTutorialEvent>& type);

  /// In seconds; enough for the board to appear.
  int Delay = 2;

 private:
  void Watch() override;
};

/// Shows as soon as there is a move to undo.
class UndoTutorialEvent final : public TutorialEvent {
 public:
  static void Describe(engine::Type<UndoTutorialEvent>& type) { type.Base<TutorialEvent>(); }

 private:
  void Watch() override;
};
