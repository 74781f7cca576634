/*
 * Plays one spoken line. `OnEnter` takes the key of the text, finds and stages the actor, and
 * starts `SayLine`, which waits, lets `GlimSay` say the text, and then fits the dialog to the
 * speaker. The key has to be set first, because `FindActor` and the posing read the line's cells
 * through it. The controller found is kept in `ctrl_` for `DressDialog`, which runs later, and the
 * dialog is kept in a static that all lines share.
 */
#include "narrative/actors/glim_actor_say.h"

#include "engine/core/strings.h"
#include "engine/prelude.h"
#include "flowkit/flow/flowchart.h"
#include "narrative/activities/n_activity_database.h"
#include "narrative/actors/n_actor_activity_controller.h"
#include "narrative/dialogue/registry/narrative_assets.h"
#include "narrative/dialogue/say/glim_say_dialog.h"
#include "narrative/dialogue/text/substitute_text.h"
#include "shell/localization/localization.h"

using engine::Routine;

void GlimActorSay::Describe(engine::Type<GlimActorSay>& type) {
  using Self = GlimActorSay;
  type.Base<GlimSay>()
      .Field("callActorMode", &Self::callActorMode)
      .Field("actorIdVariable", &Self::actorIdVariable)
      .Field("actorActivity", &Self::actorActivity)
      .Field("animType", &Self::animType)
      .Field("animationName", &Self::animationName)
      .Field("animationTrigger", &Self::animationTrigger)
      .Field("faceExpression", &Self::faceExpression)
      .Field("faceExpressionTrigger", &Self::faceExpressionTrigger)
      .Field("transitionCallType", &Self::transitionCallType)
      .Field("transitionAnimation", &Self::transitionAnimation)
      .Field("triggerFeeling", &Self::triggerFeeling)
      .Field("waitForChange", &Self::waitForChange)
      .Field("turnOrientation", &Self::turnOrientation)
      .Field("positionAlign", &Self::positionAlign)
      .Field("textWaitTime", &Self::textWaitTime)
      .Field("hideOther", &Self::hideOther)
      .Field("enableActor", &Self::enableActor)
      .Field("scaleOverride", &Self::scaleOverride)
      .Field("positionOffset", &Self::positionOffset)
      .Field("useScaleOverride", &Self::useScaleOverride)
      .Field("customDialogName", &Self::customDialogName)
      .Field("autoFill", &Self::autoFill)
      .Field("defaultNameVariable", &Self::defaultNameVariable)
      .Field("userNameVariable", &Self::userNameVariable);
}

void GlimActorSay::NewComponent(int actorID, std::string pose, std::string expression, std::string text,
                                std::string transition, PointerSide feeling, ScreenAlign position,
                                ScreenAlign orientation, std::string dialogName) {
  actorActivity = NActivityDatabase::GetActivityById(actorID);
  animationName = std::move(pose);
  faceExpression = std::move(expression);
  storyText = std::move(text);
  transitionAnimation = std::move(transition);
  triggerFeeling = feeling;
  positionAlign = position;
  turnOrientation = orientation;
  customDialogName = std::move(dialogName);
  // With this on, `FindActor` goes by the line's "ActorID" cell and not by `actorActivity`. The
  // pose and expression given here still serve where their cells are empty.
  autoFill = true;
}

std::string GlimActorSay::GetSummary() const {
  return fmt::format("{}{}\"{}\"", autoFill ? "Auto " : "", SummaryPrefix(),
                     SubstituteText::SubstituteVariables(storyText, GetFlowchart()));
}

engine::Color GlimActorSay::GetButtonColor() const {
  // One unknown key among several is enough for red. A text without keys passes, as `all_of` holds
  // for an empty list.
  if (!std::ranges::all_of(SubstituteText::KeysIn(storyText), &Lexiwell::Localization::KeyExist))
    return {1, 0, 0};
  return autoFill ? engine::Color{0.6F, 0.68F, 0.78F} : engine::Color{0.72F, 0.82F, 0.92F};
}

void GlimActorSay::OnEnter() {
  const auto keys = SubstituteText::KeysIn(storyText);
  // When the text has several keys, the first one alone supplies the actor, pose and emotion.
  varCommand_ = keys.empty() ? "" : keys.front();
  ctrl_ = FindActor();
  // A controller of another kind is not staged, but the line is said all the same.
  if (const auto actor = ctrl_.As<NActorActivityController>()) Stage(actor);
  // The handle is kept so that `OnStopExecuting` can end the line during its waits.
  saying_ = StartRoutine(SayLine());
  onActorSay.Invoke();
}

void GlimActorSay::SetLocalSayDialog() {
  if (customDialogName.empty()) return GlimSay::SetLocalSayDialog();
  sayDialog = NarrativeAssets::GetSayDialogue(customDialogName);
}

Routine GlimActorSay::SayLine() {
  const auto previous = Flowkit::SayDialog::ActiveSayDialog;
  // Adds half a second after a narrator's dialog, on top of the line's own wait: with
  // `textWaitTime` at 0.2 the text starts after about 0.7 s.
  if (previous && engine::Contains(previous->Name(), "Narrator")) co_await engine::Seconds{0.5};
  co_await engine::Seconds{textWaitTime};
  // The base is entered here and not in `OnEnter`, so that the text begins only after the waits,
  // with the actor already staged.
  GlimSay::OnEnter();
  auto dressing = DressDialog();
  co_await dressing;
}

Routine GlimActorSay::DressDialog() {
  // A dialog that is now hidden is forgotten, so the search below can find the one in use.
  if (enabledGlimDialog_ && !enabledGlimDialog_->GetObject().ActiveInHierarchy())
    enabledGlimDialog_ = nullptr;
  // Gives a change of dialog two frames to take effect before the search.
  if (waitForChange) {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
  }
  if (!enabledGlimDialog_) enabledGlimDialog_ = engine::FindComponent<GlimSayDialog>();
  // Without a dialog there is nothing to dress; the text has already been handed to `GlimSay`.
  if (!enabledGlimDialog_) co_return;
  const auto actor = ctrl_.As<NActorActivityController>();
  // Called without an actor too, with no color, because the dialog is shared with lines that have
  // one.
  enabledGlimDialog_->SetNameBackgroundColor(actor ? std::optional(actor->characterNarrativeColor)
                                                   : std::nullopt);
  // The side is passed as the enumerator's name, such as "left", so renaming an enumerator changes
  // what the dialog receives.
  enabledGlimDialog_->SetDialogSide(engine::EnumName(triggerFeeling));
  NameSpeaker(*enabledGlimDialog_);
}

void GlimActorSay::NameSpeaker(GlimSayDialog& dialog) const {
  const auto chosen = GetFlowchart().GetVariable<Flowkit::StringVariable>(userNameVariable);
  const auto usual = GetFlowchart().GetVariable<Flowkit::StringVariable>(defaultNameVariable);
  // A user name that is missing or empty gives way to the default one. If that variable does not
  // exist either, the dialog's name is left untouched.
  if (const auto name = chosen && !chosen->Value().empty() ? chosen : usual)
    dialog.SetNameText(name->Value());
}
