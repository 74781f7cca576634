#pragma once

namespace Flowkit {

void RegisterFlowkitTypes();

}  // namespace Flowkit
