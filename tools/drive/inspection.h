#pragma once

#include <optional>
#include <string>

#include "drive/view.h"

// All that the driver knows about the game itself.
namespace drive {

View LookAtGame();

std::optional<std::string> ReadPreference(const std::string& key);

std::optional<std::string> ReadSaved(const std::string& collection, const std::string& name);
void WriteSaved(const std::string& collection, const std::string& name, const std::string& text);

/// Appends the analytics events delivered since the last call, each as {"name": ..., "params": {...}}.
void AppendNewEvents(const engine::Writer& events);

}  // namespace drive
