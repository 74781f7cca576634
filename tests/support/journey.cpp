/*
 * Runs the game as a child process and talks to it line by line, one answer for each line sent.
 * The child's log is copied into this process after each exchange and at its end, so the test's
 * own capture sees it.
 */
#include "support/journey.h"

#include <gtest/gtest.h>

namespace test {
namespace {

// Strips the prefix and logs at the matching level: "error: x" becomes the error "x".
void LogAgain(std::string_view line) {
  constexpr std::string_view kError = "error: ";
  constexpr std::string_view kWarning = "warning: ";
  if (line.starts_with(kError)) return engine::LogError(line.substr(kError.size()));
  if (line.starts_with(kWarning)) return engine::LogWarning(line.substr(kWarning.size()));
  engine::Log(line);
}

}  // namespace

Journey::Journey(JourneyOptions options) : options(std::move(options)) { Restart(); }

Journey::~Journey() { Quit(); }

void Journey::Quit() {
  if (!process_) return;
  EXPECT_EQ(process_->Wait(), 0) << "The game's exit status";
  RelayLog();
  process_.reset();
}

void Journey::Kill() {
  // The log must be fetched before the process object goes. Unlike Quit, this checks no exit
  // status.
  RelayLog();
  process_.reset();
}

void Journey::Restart() {
  Quit();
  // The content folder is made anew from the present options once the old game has quit, while
  // `folder_` stays and carries the saves over.
  const auto& content = content_.emplace().WriteAll(options.files);
  folder_.Write("settings.json", options.settings);
  std::vector<std::string> words{
      BuiltProgram("puddlewhisk-drive"), "--data-dir", DataFolder(), "--content", content, "--settings",
      folder_.Path() / "settings.json"};
  words.insert(words.end(), options.arguments.begin(), options.arguments.end());
  process_.emplace(words);
}

std::string Journey::Send(const std::string& line) {
  process_.value().WriteLine(line);
  std::optional<std::string> answer;
  try {
    answer = process_->ReadLine();
  } catch (const std::runtime_error& error) {
    RelayLog();
    throw std::runtime_error(fmt::format("The game hung on \"{}\". {}", line, error.what()));
  }
  // Relayed before the answer is checked, so a game that died still leaves its last messages.
  RelayLog();
  if (!answer) throw std::runtime_error("The game ended before it answered: " + line);
  return *answer;
}

void Journey::RelayLog() {
  for (const std::string& line : process_.value().TakeLog()) LogAgain(line);
}

}  // namespace test
