#include "pipkin/core/core.h"

#include "pipkin/template/monetization/monetization.h"

namespace Pipkin {

bool Core::IsMonetizationActive() { return Monetization::IsActive(); }

}  // namespace Pipkin
