/*
 * Builds one field for each parameter of a cheat method and runs the method with what the fields
 * hold. Rows share LastPressed, through which a click on one row folds the row unfolded before it.
 * OnSave reads the fields first, then invokes, then puts them back to their start values.
 */
#include "qa/popup/methods/method_ui_element.h"

#include "engine/prelude.h"
#include "qa/cheats/cheat_method_invoker.h"
#include "qa/popup/methods/parameter_ui_element.h"

void MethodUIElement::Describe(engine::Type<MethodUIElement>& type) {
  using Row = MethodUIElement;
  type.Field("title", &Row::title)
      .Field("description", &Row::description)
      .Field("parameterTemplate", &Row::parameterTemplate_)
      .Field("Apply", &Row::Apply)
      .Field("ExtraPanel", &Row::ExtraPanel)
      .Field("MethodsContainer", &Row::MethodsContainer)
      .Operation("OnClick", &Row::OnClick);
}

void MethodUIElement::Initialize(const CheatMethodInfo& method) {
  cheat = method;
  title->text = method.MethodName();
  description->text = method.MethodDescription();
  Apply->onClick.Add(this, &MethodUIElement::OnSave);
  for (const auto& parameter : method.Parameters()) {
    const auto field = Parameters.emplace_back(engine::Instantiate(parameterTemplate_, MethodsContainer));
    // The new field already counts as a child, so ChildCount() - 2 is the place before the last
    // one: with 4 children it goes to index 2 and the last stays at 3.
    field->GetTransform().SetSiblingIndex(MethodsContainer->ChildCount() - 2);
    field->Initialize(parameter.Type(), parameter.Name());
  }
}

void MethodUIElement::OnClick() {
  // Emptied before the comparison, so a click on the unfolded row folds it and leaves none
  // recorded.
  const auto unfolded = std::exchange(LastPressed, nullptr);
  if (unfolded) unfolded->ExtraPanel->SetActive(false);
  if (unfolded == this) return;
  LastPressed = this;
  ExtraPanel->SetActive(true);
  ResetFields();
}

void MethodUIElement::OnSave() {
  std::vector<CheatValue> arguments;
  for (const auto& field : Parameters) arguments.push_back(field->GetObjectValue().value());
  CheatMethodInvoker::Invoke(CheatMethodInvoker::GetInvokeInfo(cheat, arguments));
  ResetFields();
}

void MethodUIElement::ResetFields() {
  for (const auto& field : Parameters) field->ResetValues();
}
