#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

struct SlotTable {
  std::vector<Slot> slots{1};  // The first stays empty: it is where the default id points.
  std::vector<std::uint32_t> unused;
};

// Never destroyed, because static objects may outlive it otherwise.
SlotTable& Table() {
  static auto& table = *new SlotTable;
  return table;
}

}  // namespace

Object::Object() {
  auto& [slots, unused] = Table();
  if (unused.empty()) {
    unused.push_back(static_cast<std::uint32_t>(slots.size()));
    slots.emplace_back();
  }
  id_ = {unused.back(), slots[unused.back()].generation};
  unused.pop_back();
  slots[id_.slot].object = this;
}

Object::~Object() { Expire(); }

Object* Object::WithId(ObjectId id) {
  const Slot& slot = Table().slots[id.slot];
  return slot.generation == id.generation ? slot.object : nullptr;
}

std::string Object::LogName() const { return "an object outside the scene"; }

void Object::Expire() {
  if (!WithId(id_)) return;
  Table().slots[id_.slot] = {nullptr, id_.generation + 1};
  Table().unused.push_back(id_.slot);
}

}  // namespace engine
