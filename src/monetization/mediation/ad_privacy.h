#pragma once

#include <string>

namespace services {
class AdMediation;
}

/// Tells the mediation, and each ad network behind it, whether the player is a minor and has consented.
void SendAdPrivacy(services::AdMediation& mediation, bool minor);

/// Random digits in groups of 4, 4, 12 and 8.
std::string NewAdUserId();
