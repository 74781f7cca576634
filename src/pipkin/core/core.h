#pragma once

namespace Pipkin {

namespace Core {

/// Whether the template's ads and purchases are switched on.
bool IsMonetizationActive();

}  // namespace Core

}  // namespace Pipkin
