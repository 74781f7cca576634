/*
 * Brings a launched game to an uncovered "MainGame" by polling its view and answering prompts as
 * they turn up, in whatever order that is. Saved values are written first, and the log is sorted
 * out last.
 */
#include "support/boot.h"

#include "support/tips.h"

namespace test {
namespace {

/// From the merge into "MainGame" until the wipe lets taps through.
constexpr double kLastOfTheWipe = 0.2;

bool Offers(const drive::View& view, std::string_view button) {
  return std::ranges::count(view.buttons, button, &drive::ButtonView::name) > 0;
}

void AnswerAnyPrompt(Player& player, const drive::View& view, const BootOptions& options) {
  if (Offers(view, "Accept")) player.TapButton("Accept");
  if (Offers(view, "Allow")) player.TapButton(options.allowPersonalisedAds ? "Allow" : "Refuse");
  // A button named "0" means the number pad is up; an age of 30 is typed as "3", "0", then "OK".
  if (!Offers(view, "0")) return;
  for (const char digit : std::to_string(options.age)) player.TapButton(std::string(1, digit));
  player.TapButton("OK");
}

}  // namespace

drive::View Boot(Player& player, LogCapture& log, const BootOptions& options) {
  // Runs before the saved values are written, so those win where both set the same variable.
  if (!options.saved.empty() && !options.withTips) SkipTips(player);
  for (const auto& [variable, text] : options.saved) player.Set(variable, text);
  player.WaitUntil([&](const drive::View& view) {
    if (view.scene == "MainGame") return true;
    AnswerAnyPrompt(player, view, options);
    return false;
  });
  player.Wait(kLastOfTheWipe);
  for (const std::string& error : log.TakeErrors()) {
    // TakeErrors emptied the log, so the other errors are logged again to remain visible to the
    // test.
    if (error != "DEBUG MODE IS SET TO False") engine::LogError(error);
  }
  return player.Look();
}

}  // namespace test
