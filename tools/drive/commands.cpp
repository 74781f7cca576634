/*
 * Holds the commands that a line can call, as a table of names, parameter hints and functions. A
 * function takes its words from the call's arguments, then acts through the controls or on the
 * saved data, and those with something to report add members to the answer. A UsageError is left
 * for the caller, which has the hint at hand to explain it.
 */
#include "drive/commands.h"

#include <nlohmann/json.hpp>

#include "drive/arguments.h"
#include "drive/controls.h"
#include "drive/inspection.h"
#include "engine/host/headless/headless_host.h"
#include "engine/types/field_json.h"

namespace drive {
namespace {

constexpr double kMostWheelSteps = 100;
// A hundred leap years in seconds. The last factor makes the product a double, as it would not fit
// in a 32-bit int.
constexpr double kLongestClockLeap = 100 * 366 * 24 * 3600.0;

void Wait(const Call& call) {
  const double seconds = call.arguments.Seconds();
  call.arguments.End();
  call.controls.Wait(seconds);
}

void Tap(const Call& call) {
  const auto pixel = call.arguments.Pixel();
  call.arguments.End();
  call.controls.Tap(pixel);
}

void Drag(const Call& call) {
  const auto from = call.arguments.Pixel();
  const auto to = call.arguments.Pixel();
  const double seconds = call.arguments.Seconds();
  call.arguments.End();
  call.controls.Drag(from, to, seconds);
}

void Wheel(const Call& call) {
  const double steps = call.arguments.Number(-kMostWheelSteps, kMostWheelSteps);
  call.arguments.End();
  call.controls.Wheel(float(steps));
}

void Press(const Call& call) {
  const std::string name = call.arguments.Name();
  const auto key = engine::ParseEnum<engine::Key>(name);
  // None parses as a name but is no key to press. The error is not a UsageError, so its message
  // can quote the name.
  if (!key || key == engine::Key::None) throw std::runtime_error(fmt::format("unknown key \"{}\"", name));
  call.controls.Press(*key);
}

void Type(const Call& call) { call.controls.Type(call.arguments.Name()); }

void Shot(const Call& call) { call.controls.Shot(call.arguments.Name()); }

void Look(const Call& call) {
  call.arguments.End();
  engine::JsonDocument view;
  // The view gets a document of its own, whose members are then merged into the answer beside
  // those already there.
  engine::Codec<View>::Write(view.Write(), LookAtGame());
  call.answer.Raw().update(view.Read().Raw());
}

void AnswerValue(const Call& call, const std::optional<std::string>& value) {
  const auto out = call.answer.Member("value");
  // Null tells a missing value from an empty text.
  value ? out.Text(*value) : out.Null();
}

/// "Collection/Name" in two.
std::pair<std::string, std::string> VariableName(const std::string& path) {
  // The first slash divides, so "A/b/c" gives "A" and "b/c".
  const auto slash = path.find('/');
  if (slash == std::string::npos) throw UsageError();
  return {path.substr(0, slash), path.substr(slash + 1)};
}

void Saved(const Call& call) {
  const auto [collection, name] = VariableName(call.arguments.Name());
  AnswerValue(call, ReadSaved(collection, name));
}

void Set(const Call& call) {
  // The path has to be one word here because the text follows it. The text may hold blanks or be
  // empty.
  const auto [collection, name] = VariableName(call.arguments.Word());
  WriteSaved(collection, name, call.arguments.Rest());
}

void Pref(const Call& call) { AnswerValue(call, ReadPreference(call.arguments.Name())); }

void Events(const Call& call) {
  call.arguments.End();
  const auto events = call.answer.Member("events");
  events.BeginArray();
  AppendNewEvents(events);
}

// The state is a template argument because the table holds plain function pointers, which cannot
// carry a value.
template <bool Paused>
void SetPaused(const Call& call) {
  call.arguments.End();
  call.controls.SetPaused(Paused);
}

void Network(const Call& call) {
  const std::string state = call.arguments.Name();
  if (state != "on" && state != "off") throw UsageError();
  call.controls.GetHost().Net().SetReachable(state == "on");
}

void Clock(const Call& call) {
  const double seconds = call.arguments.Number(-kLongestClockLeap, kLongestClockLeap);
  call.arguments.End();
  // Moves the clock without running a frame, and backwards for a negative number.
  call.controls.GetHost().GetClock().Advance(engine::TimeSpan::FromSeconds(seconds));
}

void Quit(const Call& call) {
  call.arguments.End();
  call.controls.GetHost().RequestQuit();
}

constexpr Command kCommands[] = {
    {"wait", "SECONDS", &Wait},
    {"tap", "X Y", &Tap},
    {"drag", "X0 Y0 X1 Y1 SECONDS", &Drag},
    {"wheel", "STEPS", &Wheel},
    {"key", "NAME", &Press},
    {"type", "TEXT", &Type},
    {"look", "", &Look},
    {"shot", "FILE", &Shot},
    {"saved", "Collection/Name", &Saved},
    {"set", "Collection/Name TEXT", &Set},
    {"pref", "KEY", &Pref},
    {"events", "", &Events},
    {"pause", "", &SetPaused<true>},
    {"resume", "", &SetPaused<false>},
    {"network", "on|off", &Network},
    {"clock", "+SECONDS", &Clock},
    {"quit", "", &Quit},
};

}  // namespace

std::span<const Command> Commands() { return kCommands; }

}  // namespace drive
