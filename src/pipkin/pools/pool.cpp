/*
 * Both `Create` overloads end in `MakeRegistered`, which builds the pool and then runs `Init`. A
 * pool that `Init` refuses is still returned, not null, but gives no copies.
 */
#include "pipkin/pools/pool.h"

namespace Pipkin {

void Pool::Describe(engine::Type<Pool>& type) {
  type.Base<PoolBase>().Field("templateObject", &Pool::templateObject_);
}

std::shared_ptr<Pool> Pool::Create(ObjectRef original, engine::Ref<engine::Transform> container) {
  return Create(original, NameOf(original), container);
}

std::shared_ptr<Pool> Pool::Create(ObjectRef original, std::string name,
                                   engine::Ref<engine::Transform> container) {
  return MakeRegistered<Pool>(original, std::move(name), container);
}

}  // namespace Pipkin
