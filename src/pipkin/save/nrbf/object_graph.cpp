/*
 * Looks up objects by reference and members by name, the checked way from a parsed graph to its
 * values.
 */
#include "pipkin/save/nrbf/object_graph.h"

#include <algorithm>

#include <fmt/format.h>

namespace Pipkin::nrbf {
namespace {

template <class Record>
const Record& Find(const ObjectGraph& graph, Reference reference, const ClassLayout& layout) {
  const auto found = graph.objects.find(reference.id);
  const Record* record = found == graph.objects.end() ? nullptr : std::get_if<Record>(&found->second);
  // Layouts are compared by address, so the caller has to pass the same object that the graph was
  // read with.
  if (record && record->layout == &layout) return *record;
  throw BadStream(fmt::format("the id {} does not lead to {}", reference.id, layout.name));
}

}  // namespace

const Value& Instance::At(std::string_view member) const {
  const auto& members = layout->members;
  // An unknown name gives the index past the last member, and at() throws `std::out_of_range`.
  return values.at(std::ranges::find(members, member, &ClassLayout::Member::name) - members.begin());
}

const Instance& ObjectGraph::InstanceAt(Reference reference, const ClassLayout& layout) const {
  return Find<Instance>(*this, reference, layout);
}

const Array& ObjectGraph::ArrayAt(Reference reference, const ClassLayout& itemLayout) const {
  return Find<Array>(*this, reference, itemLayout);
}

}  // namespace Pipkin::nrbf
