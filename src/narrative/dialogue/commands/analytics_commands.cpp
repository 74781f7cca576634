/*
 * Sends named events from a dialogue through GkAnalyticsAdapter, and the commands that send
 * continue at once without waiting for a result. The Firebase variant builds on the plain one and
 * adds typed parameters.
 */
#include "narrative/dialogue/commands/analytics_commands.h"

#include "engine/core/log.h"
#include "online/analytics/gk_analytics_adapter.h"

void SendMotorAnalitic::Describe(engine::Type<SendMotorAnalitic>& type) {
  type.Base<Command>().Field("eventName", &SendMotorAnalitic::eventName);
}

void SendMotorAnalitic::OnEnter() {
  GkAnalyticsAdapter::SendEvent(eventName.Get(GetFlowchart()));
  Continue();
}

void SendFirebaseAnalitics::Describe(engine::Type<SendFirebaseAnalitics>& type) {
  type.Base<SendMotorAnalitic>()
      .Field("stringParameters", &SendFirebaseAnalitics::stringParameters)
      .Field("intParameters", &SendFirebaseAnalitics::intParameters)
      .Field("floatParameters", &SendFirebaseAnalitics::floatParameters);
}

// The three tables share one set of names, and the first to use a name keeps it: "level" given as
// text and again as a number sends the text and logs an error. Entries without a name are skipped
// silently.
void SendFirebaseAnalitics::OnEnter() {
  EventData data;
  const auto take = [&](const auto& table) {
    for (const auto& [name, value] : table) {
      if (!name.empty() && !data.try_emplace(name, value.Get(GetFlowchart())).second)
        engine::LogError("{}: the parameter \"{}\" is given twice", LogName(), name);
    }
  };
  take(stringParameters);
  take(intParameters);
  take(floatParameters);
  GkAnalyticsAdapter::SendEvent(eventName.Get(GetFlowchart()), data);
  Continue();
}

void SendAdjustAnalitics::Describe(engine::Type<SendAdjustAnalitics>& type) {
  type.Base<Command>()
      .Field("eventName", &SendAdjustAnalitics::eventName)
      .Field("eventGoogleID", &SendAdjustAnalitics::eventGoogleID)
      .Field("eventAppleID", &SendAdjustAnalitics::eventAppleID)
      .Field("partnerParameters", &SendAdjustAnalitics::partnerParameters);
}
