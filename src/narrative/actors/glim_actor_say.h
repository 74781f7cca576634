#pragma once

#include "engine/scene/per_world.h"
#include "flowkit/say/say_dialog.h"
#include "narrative/actors/n_stage_controller.h"
#include "narrative/dialogue/say/glim_say.h"

namespace engine {
class Animator;
}

class GlimSayDialog;
class NActivityController;
class NActivityData;
class NActorActivityController;

/// A line that is said by an actor of the current narrative scene, who first takes up a place and a pose.
/// Where there is no such actor the line is still said.
class GlimActorSay : public GlimSay {
 public:
  /// `ByVariable` finds no actor.
  enum class CallActorMode { ManualId, ByVariable };
  enum class ActorAnimPlayType { ByTriggerName, ByStateName };
  enum class PointerSide { none, left, right, center };

  static constexpr std::string_view ActorEnter = "Move_In";
  static constexpr std::string_view ActorExit = "Move_Out";

  // Nothing in the game sets it, so it is the same in every world.
  static inline std::string CurrentStoryName;
  static const std::string& LastStoryName() { return CurrentStoryName; }
  // Its listeners go with their owners.
  static inline engine::Event<> onActorSay;

  static void Describe(engine::Type<GlimActorSay>& type);

  CallActorMode callActorMode = CallActorMode::ManualId;
  engine::Ref<NActivityData> actorActivity;
  /// The key of the variable that holds the actor's id when there is no activity.
  std::string actorIdVariable;
  /// Takes the actor, pose and emotion from the columns "ActorID", "POSE" and "EMOTION" of the line's text.
  bool autoFill = false;
  bool enableActor = true;
  bool hideOther = false;

  ScreenAlign positionAlign = ScreenAlign::None;
  engine::Vec3 positionOffset{0};
  ScreenAlign turnOrientation = ScreenAlign::None;
  bool useScaleOverride = false;
  engine::Vec3 scaleOverride{1};

  ActorAnimPlayType animType = ActorAnimPlayType::ByStateName;
  std::string animationName;
  std::string animationTrigger;
  std::string faceExpression;
  std::string faceExpressionTrigger;
  /// For authors only.
  ActorAnimPlayType transitionCallType = ActorAnimPlayType::ByTriggerName;
  std::string transitionAnimation;

  float textWaitTime = 0;
  std::string customDialogName;
  bool waitForChange = true;
  PointerSide triggerFeeling = PointerSide::none;
  // The keys of the variables that name the speaker; the user's name goes first unless it is empty.
  std::string userNameVariable;
  std::string defaultNameVariable;

  using GlimSay::NewComponent;
  void NewComponent(int actorID, std::string pose, std::string expression, std::string text,
                    std::string transition, PointerSide feeling, ScreenAlign position,
                    ScreenAlign orientation, std::string dialogName);

  std::string GetSummary() const override;
  /// For an editor: red while the line names a text that does not exist.
  engine::Color GetButtonColor() const;

 protected:
  void OnEnter() override;
  void OnStopExecuting() override { saying_.Stop(); }
  void SetLocalSayDialog() override;

 private:
  using Actor = engine::Ref<NActorActivityController>;

  engine::Ref<NActivityController> FindActor() const;
  /// The line's cell in that column when it fills itself in and has one, else `authored`.
  std::string Parameter(std::string_view column, const std::string& authored) const;
  void Stage(Actor actor);
  void Place(NActorActivityController& actor) const;
  void Animate(Actor actor);
  void Pose(engine::Animator& animator) const;
  engine::Routine ShowExpression(Actor actor);

  engine::Routine SayLine();
  engine::Routine DressDialog();
  void NameSpeaker(GlimSayDialog& dialog) const;

  // A `Ref` reads as none once its world has gone, and then the next dialog is looked up.
  static inline engine::Ref<GlimSayDialog> enabledGlimDialog_;
  /// Whether the first entrance of the run is over.
  static inline engine::PerWorld<bool> actorPositionSet_;

  bool actorHasOffset_ = false;
  /// The key of the line's text.
  std::string varCommand_;
  engine::Ref<NActivityController> ctrl_;
  engine::RoutineHandle saying_;
};
