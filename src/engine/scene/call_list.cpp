/*
 * Reads authored calls from content, copies them with their scene objects and invokes them.
 * Reading settles the operation, target and argument once and fails on a mismatch, so that
 * invoking needs no further type check. Finished lists are shared and constant, which lets an
 * event take a snapshot without copying its calls.
 */
#include "engine/scene/call_list.h"

#include <fmt/format.h>

#include "engine/scene/component.h"

namespace engine {
namespace {

// The type's own operations are searched first, so a type may define a "SetEnabled" of its own.
// The shared one relies on the target being a component, as the cast throws for anything else.
const OperationInfo& RequireOperation(const TypeInfo& type, std::string_view name, const Reader& place) {
  static const OperationInfo kSetEnabled{
      "SetEnabled", &kValueType<bool>, [](Object& self, const void* enabled) {
        dynamic_cast<Component&>(self).SetEnabled(*static_cast<const bool*>(enabled));
      }};
  if (const OperationInfo* operation = type.FindOperation(name)) return *operation;
  if (name != kSetEnabled.name) place.Fail(fmt::format("{} has no operation \"{}\"", type.name, name));
  return kSetEnabled;
}

}  // namespace

Call Call::Read(const Reader& in, const ValueType* offered) {
  if (!in.IsText()) in.AllowOnly({"call", "on", "with"});
  const auto on = in.IsText() ? std::nullopt : in.Find("on");
  const auto with = in.IsText() ? std::nullopt : in.Find("with");
  const Reader named = in.IsText() ? in : in.Member("call");
  const std::string name = named.Text();
  // The last dot splits the name: "A.B.Open" is operation "Open" of type "A.B".
  const auto dot = name.rfind('.');
  if (dot == std::string::npos || !in.IsContent()) named.Expected("\"Type.Operation\"");

  const TypeInfo& type = RequireType(name.substr(0, dot), named);
  Call call;
  call.operation_ = &RequireOperation(type, name.substr(dot + 1), named);
  call.target_ = in.Resolver().Resolve(on ? on->Text() : "#*", type, in);

  const ValueType* parameter = call.operation_->parameter;
  if (with && !parameter) in.Fail(name + " takes no argument");
  // Types are compared by address and never converted: an event that offers an int cannot feed an
  // operation that takes a float. An operation without a parameter suits any offer.
  if (!with && parameter && parameter != offered) in.Fail(name + " needs an argument: give it \"with\"");
  if (with) {
    call.argument_ = parameter->make();
    parameter->read(*with, call.argument_.get());
  }
  return call;
}

// The first line still shares the argument with the original. It is then replaced by a copy made
// through the remap, so that references inside it can follow the copied objects as the target
// does.
Call Call::Copy(const Remap& remap) const {
  Call copy = *this;
  copy.target_ = Ref<Object>::FromId(remap(target_.Id()));
  if (argument_) {
    copy.argument_ = operation_->parameter->make();
    operation_->parameter->copy(argument_.get(), copy.argument_.get(), remap);
  }
  return copy;
}

void Call::Invoke(const void* offered) const {
  if (!target_) return;
  const auto argument = argument_;  // The operation may destroy this call.
  Guarded(target_.Id(), [&] { operation_->invoke(*target_, argument ? argument.get() : offered); });
}

detail::SharedCalls detail::ReadCalls(const Reader& in, const ValueType* offered) {
  std::vector<Call> calls;
  // A single call is read as a list of one.
  for (const Reader& item : in.IsArray() ? in.Items() : std::vector{in})
    calls.push_back(Call::Read(item, offered));
  return std::make_shared<const std::vector<Call>>(std::move(calls));
}

detail::SharedCalls detail::CopyCalls(const SharedCalls& calls, const Remap& remap) {
  if (!calls) return nullptr;
  std::vector<Call> copies;
  for (const Call& call : *calls) copies.push_back(call.Copy(remap));
  return std::make_shared<const std::vector<Call>>(std::move(copies));
}

}  // namespace engine
