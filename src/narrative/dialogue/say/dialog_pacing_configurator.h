#pragma once

#include "flowkit/say/say_dialog.h"
#include "flowkit/writer/dialog_input.h"

/// On a say dialog's object, it hears of each line before that is said, and may set the pace for it.
class DialogPacingConfigurator : public engine::Component {
 public:
  virtual void ConfigurePacing(const std::string& text) = 0;

 protected:
  void OnCreate() override {
    sayDialog = GetComponent<Flowkit::SayDialog>();
    dialogInput = GetComponentInChildren<Flowkit::DialogInput>();
    writer = GetComponent<Flowkit::Writer>();
  }

  engine::Ref<Flowkit::SayDialog> sayDialog;
  engine::Ref<Flowkit::DialogInput> dialogInput;
  engine::Ref<Flowkit::Writer> writer;
};
