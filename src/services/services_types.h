#pragma once

namespace services {

void RegisterServicesTypes();

}  // namespace services
