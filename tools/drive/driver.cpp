/*
 * Runs one line of text as a command and answers in JSON. Execute wraps the line in Arguments, Run
 * finds the command and calls it, and an exception becomes an answer with "ok" false and the
 * error's text. A success is reported after the pending writes have been awaited.
 */
#include "drive/driver.h"

#include "drive/arguments.h"
#include "drive/commands.h"
#include "engine/preferences/preference_system.h"
#include "engine/types/field_json.h"
#include "pipkin/save/save_controller.h"

namespace drive {
namespace {

const Command& FindCommand(std::string_view name) {
  const auto commands = Commands();
  const auto found = std::ranges::find(commands, name, &Command::name);
  if (found != commands.end()) return *found;
  std::vector<std::string_view> names;
  names.reserve(commands.size());
  for (const Command& command : commands) names.push_back(command.name);
  throw std::runtime_error(fmt::format("unknown command \"{}\"; try {}", name, fmt::join(names, ", ")));
}

void Run(const Call& call) {
  // An empty line looks up a command without a name, finds none and so gets the list of names.
  const Command& command = FindCommand(call.arguments.IsEmpty() ? "" : call.arguments.Word());
  try {
    command.run(call);
  } catch (const UsageError&) {
    const auto* blank = command.parameters.empty() ? "" : " ";
    throw std::runtime_error(fmt::format("usage: {}{}{}", command.name, blank, command.parameters));
  } catch (const engine::ContentError&) {
    engine::ReportException({});
  }
  // Simulated seconds pass faster than the disk works, and the caller may read the folder or kill us next.
  engine::PreferenceSystem::Store().AwaitWrites();
  Pipkin::SaveController::AwaitWrites();
  // Covers the error reported above as well as one recorded without reaching that catch.
  if (engine::HasContentFailed()) throw std::runtime_error("a content file is wrong; the log says which");
}

engine::JsonDocument Answer(bool ok) {
  engine::JsonDocument answer;
  answer.Write().BeginObject();
  answer.Write().Member("ok").Bool(ok);
  return answer;
}

}  // namespace

std::string Driver::Execute(std::string_view line) {
  try {
    Arguments arguments(line);
    auto answer = Answer(true);
    Run({controls_, arguments, answer.Write()});
    return answer.ToString();
  } catch (const std::exception& error) {
    // A new document, so that members written before the failure do not reach the caller.
    auto answer = Answer(false);
    answer.Write().Member("error").Text(error.what());
    return answer.ToString();
  }
}

}  // namespace drive
