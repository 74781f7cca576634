#pragma once

#include <string>

namespace backend {

class Site;

// One file for each of the maker's servers.
void AddPromotionRoutes(Site& site);
void AddQaRoutes(Site& site);
void AddRewardsRoutes(Site& site);
void AddUserRoutes(Site& site);
void AddWebRoutes(Site& site);

void AddAllRoutes(Site& site);

/// The text of a settings file that sends the game to `origin` for all of them.
std::string SettingsFor(const std::string& origin);

}  // namespace backend
