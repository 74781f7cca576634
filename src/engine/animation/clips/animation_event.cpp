/*
 * Turns a written event into a receiver type, an operation and a decoded argument, and later finds
 * a component to call it on. Everything is looked up while reading, so Send only searches for the
 * object.
 */
#include "engine/animation/clips/animation_event.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

void ReadOperation(const Reader& in, AnimationEvent& event) {
  const std::string call = in.Text();
  // The last dot parts type from operation, so a type name may itself hold dots.
  const std::size_t dot = call.rfind('.');
  if (dot == call.npos) in.Expected("Type.Operation");
  event.receiver = &RequireType(call.substr(0, dot), in);
  event.operation = event.receiver->FindOperation(call.substr(dot + 1));
  if (!event.operation) in.Expected("an operation of " + event.receiver->name);
}

}  // namespace

void AnimationEvent::Send(SceneObject& object) const {
  // The search below includes inactive objects and comes first; what is above counts only if it
  // finds nothing.
  Object* target = Object::WithId(object.FindBelow(receiver->cast, Inactive::Include));
  if (!target) target = Object::WithId(object.FindAbove(receiver->cast));
  if (!target)
    return LogError("{}: no {} hears the event {}", object.LogName(), receiver->name, operation->name);
  Guarded(target->Id(), [&] { operation->invoke(*target, argument.get()); });
}

void Codec<AnimationEvent>::Read(const Reader& in, AnimationEvent& event) {
  const auto parts = in.Items();
  if (parts.size() < 2) in.Expected("[time, \"Type.Operation\"]");
  event.time = engine::Read<float>(parts[0]);
  ReadOperation(parts[1], event);
  const ValueType* parameter = event.operation->parameter;
  if (parts.size() != (parameter ? 3 : 2)) in.Expected(parameter ? "one argument" : "no argument");
  if (!parameter) return;
  // Decoded once into storage that the event shares, and every Send passes that same pointer.
  event.argument = parameter->make();
  parameter->read(parts[2], event.argument.get());
}

}  // namespace engine
