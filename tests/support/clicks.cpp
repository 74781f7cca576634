/*
 * Collects button names from the shared click event, with a spawned object as the listener's
 * owner.
 */
#include "support/clicks.h"

#include "engine/ui/controls/button.h"

namespace test {

Clicks::Clicks(Sandbox& game) {
  engine::Button::anyClicked.Add(game.Spawn(R"({"name": "Counter"})"),
                                 [this](engine::Button& button) { names.push_back(button.Name()); });
}

}  // namespace test
