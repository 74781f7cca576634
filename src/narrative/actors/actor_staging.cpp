/*
 * Finds the actor of a line and prepares it before the line is said: switch it on, start its
 * transition, place it, pose it. The face layers are held back until the end of the frame, when
 * `ShowExpression` raises them. Until a first entrance is over, an entering actor also spends that
 * frame far off stage; `actorHasOffset_` tells `ShowExpression` to bring it back, and
 * `actorPositionSet_`, shared by all lines of a world, ends the practice. `Place` has to run
 * before `Animate`, because it may set the position outright and would wipe out that offset.
 */
#include "engine/animation/machines/animator.h"
#include "engine/core/number_parse.h"
#include "engine/core/strings.h"
#include "flowkit/flow/flowchart.h"
#include "narrative/activities/n_activity_data.h"
#include "narrative/activities/n_activity_database.h"
#include "narrative/actors/glim_actor_say.h"
#include "narrative/actors/n_actor_activity_controller.h"
#include "narrative/dialogue/characters/glim_character.h"
#include "narrative/scenes/n_game_manager.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "shell/localization/localization.h"

using engine::Ref;
using engine::Vec3;

namespace {

/// Hides an entering actor for the frame in which its animator has yet to pose it.
constexpr Vec3 kOffStage{100};

void Shift(engine::Component& actor, Vec3 offset) {
  actor.GetTransform().SetPosition(actor.GetTransform().Position() + offset);
}

void SetExpressionWeight(engine::Animator& animator, float weight) {
  for (const int layer : {1, 2}) animator.SetLayerWeight(layer, weight);
}

void HideActorsBut(Ref<NActivityController> speaker) {
  // Needs a current scene. `Stage` can rely on one, since `FindActor` gives no actor without it.
  const auto present = NSceneManager::CurrentScene()->GeneratedActivityControllers();
  for (const auto other : present) {
    if (other && other != speaker && other->data->Type() == NActivityType::Actor)
      other->GetObject().SetActive(false);
  }
}

}  // namespace

std::string GlimActorSay::Parameter(std::string_view column, const std::string& authored) const {
  const std::string cell =
      autoFill ? Lexiwell::Localization::GetCommand(varCommand_, column).value_or("") : "";
  return cell.empty() ? authored : cell;
}

Ref<NActivityController> GlimActorSay::FindActor() const {
  if (callActorMode != CallActorMode::ManualId || !NSceneManager::CurrentScene()) return nullptr;
  const auto activity =
      autoFill ? NActivityDatabase::GetActivityById(engine::ParseNumber<int>(Parameter("ActorID", "")))
               : actorActivity;
  // Once an activity is known its id decides. If that actor has not been generated the result is
  // none, and the variable is not asked.
  if (activity) return NSceneManager::FindGeneratedActivity(activity->Id());
  const auto id = GetFlowchart().GetVariable<Flowkit::IntegerVariable>(actorIdVariable);
  return id ? NSceneManager::FindGeneratedActivity(id->Value()) : nullptr;
}

void GlimActorSay::Stage(Actor actor) {
  actor->GetObject().SetActive(enableActor);
  if (!transitionAnimation.empty()) {
    actor->DoFadeAnimation(transitionAnimation,
                           fmt::format("{}:{}-CharacterEnter", GetFlowchart().Name(), ParentBlock().Name()));
  }
  // From here on the line speaks as the actor's own character, where it has one.
  if (actor->character) character = actor->character;
  Place(*actor);
  if (actor->characterAnimator) Animate(actor);
  if (hideOther) HideActorsBut(actor);
}

void GlimActorSay::Place(NActorActivityController& actor) const {
  Vec3 scale = actor.GetTransform().LocalScale();
  // Mirrors from the original scale, not the current one, so facing right twice does not flip the
  // actor back. An original x of 0.8 becomes 0.8 for left and -0.8 for right.
  if (turnOrientation == ScreenAlign::Left) scale = {actor.OriginalScale().x, actor.OriginalScale().y, 1};
  if (turnOrientation == ScreenAlign::Right) scale = {-actor.OriginalScale().x, actor.OriginalScale().y, 1};
  if (const auto stage = NGameManager::StageController(); stage && positionAlign != ScreenAlign::None) {
    actor.GetTransform().SetPosition(stage->GetStagePosition(positionAlign));
    // An absolute point discards the actor's own scale and its mirroring. With -0.8 from above and
    // a point scale of 0.5, x ends at -0.4 normally, but at 0.5 on an absolute point.
    if (stage->IsPointUsingAbsoluteScale(positionAlign)) scale = Vec3(1);
    scale *= stage->GetStagePositionScale(positionAlign);
  }
  actor.GetTransform().SetLocalScale(useScaleOverride ? scaleOverride : scale);
  // Added last, so that it counts from the stage point instead of being overwritten by it.
  Shift(actor, positionOffset);
}

void GlimActorSay::Animate(Actor actor) {
  // Any transition whose name lacks "Out" counts as an entrance: "Move_In" does, "Move_Out" does
  // not.
  const bool entering = !transitionAnimation.empty() && !engine::Contains(transitionAnimation, "Out");
  if (entering && !actorHasOffset_ && !*actorPositionSet_) {
    actorHasOffset_ = true;
    Shift(*actor, kOffStage);
  }
  // Lowered before posing, so the face does not show until the pose has had its frame.
  SetExpressionWeight(*actor->characterAnimator, 0);
  Pose(*actor->characterAnimator);
  // Not tied to `saying_`, so stopping the line does not leave the actor off stage.
  StartRoutine(ShowExpression(actor));
}

void GlimActorSay::Pose(engine::Animator& animator) const {
  if (animType == ActorAnimPlayType::ByTriggerName) {
    // Triggers come straight from the authored fields. The line's cells are consulted only for the
    // state names below.
    for (const std::string& trigger : {animationTrigger, faceExpressionTrigger}) {
      if (!trigger.empty()) animator.SetTrigger(trigger);
    }
    return;
  }
  for (const std::string& state : {Parameter("POSE", animationName), Parameter("EMOTION", faceExpression)}) {
    if (!state.empty()) animator.Play(state);
  }
}

engine::Routine GlimActorSay::ShowExpression(Actor actor) {
  co_await engine::EndOfFrame{};
  // Cleared before the actor is checked, so the flag does not stay set when the actor has vanished
  // during the wait.
  const bool offStage = std::exchange(actorHasOffset_, false);
  if (!actor) co_return;
  SetExpressionWeight(*actor->characterAnimator, 1);
  if (!offStage) co_return;
  // Undoes the shift by subtraction, which keeps any movement made in the meantime; going back to
  // a stored position would lose it.
  Shift(*actor, -kOffStage);
  *actorPositionSet_ = true;
}
