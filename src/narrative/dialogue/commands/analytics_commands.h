#pragma once

#include "flowkit/variables/variable_data.h"
#include "foundation/authoring/flowchart_dictionaries.h"

/// Sends an event without parameters.
class SendMotorAnalitic : public Flowkit::Command {
 public:
  static void Describe(engine::Type<SendMotorAnalitic>& type);

  Flowkit::StringData eventName;

  std::string GetSummary() const override { return eventName.GetDescription(); }

 protected:
  void OnEnter() override;
};

/// Sends an event with the parameters of three tables. No name may be in two of them.
class SendFirebaseAnalitics final : public SendMotorAnalitic {
 public:
  static void Describe(engine::Type<SendFirebaseAnalitics>& type);

  StringVariablesDictionary stringParameters;
  IntVariablesDictionary intParameters;
  FloatVariablesDictionary floatParameters;

 private:
  void OnEnter() override;
};

/// An event for an attribution partner that the game does not have. It only continues.
class SendAdjustAnalitics final : public Flowkit::Command {
 public:
  static void Describe(engine::Type<SendAdjustAnalitics>& type);

  Flowkit::StringData eventName;
  Flowkit::StringData eventGoogleID;
  Flowkit::StringData eventAppleID;
  StringVariablesDictionary partnerParameters;
};
