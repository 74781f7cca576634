#pragma once

#include <string>
#include <string_view>

/// Logs `logPrefix` and the current level's id, and sends the event with that id, also once the game has been
/// finished. Most events go through `VantorCustom_GameController::SendLevelEvent`, which then sends nothing.
void SendLevelEventAlways(std::string_view name, std::string_view logPrefix);

/// Logs the id, and sends it as an event without parameters.
void SendTutorialEvent(const std::string& eventId);
