#pragma once

#include "engine/core/callback.h"
#include "engine/scene/routine.h"
#include "monetization/crosspromo/cross_promo_data.h"

/// Where the promotion's configuration comes from: the preferences, or else the server.
namespace CrossPromoSource {

/// Calls `activate` at most once: before its first wait when the stored copy is younger than `cacheSeconds`,
/// else when the server has answered well. Only a reply that parses is stored.
engine::Routine Load(int cacheSeconds, engine::Callback<const CrossPromoData&> activate);

// Time stamps in the preferences, in seconds of UTC Unix time.
void StampNow(std::string_view key);
/// None when the stamp is missing, or is none that `StampNow` could have written.
std::optional<std::int64_t> SecondsSince(std::string_view key);

}  // namespace CrossPromoSource
