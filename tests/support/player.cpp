/*
 * Turns each action of a player into one line of text for Send, and the JSON that comes back into
 * values. Every command here goes through Do, so a refusal throws at once. Waiting for something
 * is a loop of looks and short waits, which TapButton builds on to find a button at rest.
 */
#include "support/player.h"

#include "engine/types/field_json.h"

namespace test {
namespace {

constexpr double kGlance = 0.1;

// A missing value and a null one both give nullopt; an empty text is still a value.
std::optional<std::string> ValueIn(const std::string& answer) {
  const engine::JsonDocument document(answer);
  const auto value = document.Read().Find("value");
  return value && !value->IsNull() ? std::optional(value->Text()) : std::nullopt;
}

std::optional<engine::Vec2> PlaceOfButton(const drive::View& view, std::string_view nameOrText) {
  for (const drive::ButtonView& button : view.buttons) {
    if (button.name == nameOrText || button.text == nameOrText) return engine::Vec2(button.x, button.y);
  }
  return std::nullopt;
}

}  // namespace

std::string Player::Do(const std::string& line) {
  std::string answer = Send(line);
  // Compares the raw start of the answer, so "ok" must be its first field, written without spaces.
  if (!answer.starts_with(R"({"ok":true)")) throw std::runtime_error(line + ": " + answer);
  return answer;
}

void Player::Wait(double seconds) { Do(fmt::format("wait {}", seconds)); }

drive::View Player::WaitUntil(const std::function<bool(const drive::View&)>& condition, double limit,
                              std::source_location caller) {
  // Counts only the waits it asks for, not the time that looking takes. The condition is checked
  // before the first wait, so a limit of 0 still looks once.
  for (double waited = 0; waited <= limit; waited += kGlance) {
    if (drive::View view = Look(); condition(view)) return view;
    Wait(kGlance);
  }
  throw std::runtime_error(fmt::format("Waited {} s in vain for what {}:{} asks, and now see {}", limit,
                                       std::filesystem::path(caller.file_name()).filename().string(),
                                       caller.line(), Do("look")));
}

void Player::Tap(engine::Vec2 pixel) { Do(fmt::format("tap {} {}", pixel.x, pixel.y)); }

void Player::TapButton(std::string_view nameOrText) {
  // A button that bobs or pulses never stands quite still.
  constexpr float kRestingPixels = 4;
  std::optional<engine::Vec2> place;
  try {
    WaitUntil([&](const drive::View& view) {
      // Swaps in the new place and compares it with that of the look before. Even a still button
      // therefore needs two looks, 0.1 s apart, and one that vanishes between them starts over.
      const auto before = std::exchange(place, PlaceOfButton(view, nameOrText));
      return place && before && glm::distance(*place, *before) <= kRestingPixels;
    });
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("No button \"{}\". {}", nameOrText, error.what()));
  }
  // Set by the look that met the condition, so it is never empty here.
  Tap(*place);
}

void Player::Drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
  Do(fmt::format("drag {} {} {} {} {}", from.x, from.y, to.x, to.y, seconds));
}

void Player::Wheel(float steps) { Do(fmt::format("wheel {}", steps)); }

void Player::Key(engine::Key key) { Do("key " + engine::EnumName(key)); }

void Player::Type(std::string_view text) { Do(fmt::format("type {}", text)); }

drive::View Player::Look() { return engine::FromJson<drive::View>(Do("look")); }

void Player::Shot(const std::filesystem::path& file) { Do("shot " + file.string()); }

std::optional<std::string> Player::Saved(std::string_view variable) {
  return ValueIn(Do(fmt::format("saved {}", variable)));
}

std::optional<std::string> Player::Pref(std::string_view key) {
  return ValueIn(Do(fmt::format("pref {}", key)));
}

void Player::Set(std::string_view variable, std::string_view text) {
  Do(fmt::format("set {} {}", variable, text));
}

std::vector<AnalyticsEvent> Player::Events() {
  const engine::JsonDocument answer(Do("events"));
  std::vector<AnalyticsEvent> events;
  for (const engine::Reader& item : answer.Read().Member("events").Items()) {
    // The reference is used only until the next emplace_back, which may move the vector's
    // elements.
    AnalyticsEvent& event = events.emplace_back(AnalyticsEvent{item.Member("name").Text()});
    for (const auto& [name, value] : item.Member("params").Members()) event.params[name] = value.Text();
  }
  return events;
}

}  // namespace test
