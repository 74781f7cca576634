#include "services/services_types.h"

#include "services/consent/local/consent_form.h"
#include "services/store/product_catalog.h"

namespace services {

void RegisterServicesTypes() {
  engine::Register<ConsentForm>();
  engine::Register<ProductCatalog>();
}

}  // namespace services
