/*
 * Turns an ObjectGraph into bytes in the order that Read expects: header, library, the objects by
 * rising id, and the end mark. GraphWriter appends to out_ and gives it away at the end, so one
 * writer serves for one graph.
 */
#include "pipkin/save/nrbf/records.h"

namespace Pipkin::nrbf {
namespace {

class GraphWriter {
 public:
  /// The library and the texts take the ids after those of the objects.
  explicit GraphWriter(int lastObjectId) : libraryId_(lastObjectId + 1), lastId_(libraryId_) {}

  std::string Write(const ObjectGraph& graph, const Library& library) {
    BeginRecord(RecordType::Header, graph.root.id);
    out_ += kHeaderTail;
    BeginRecord(RecordType::Library, libraryId_);
    Put(out_, library.name);
    for (const auto& entry : graph.objects) {
      std::visit([&](const auto& object) { WriteObject(entry.first, object); }, entry.second);
    }
    Put(out_, RecordType::MessageEnd);
    return std::move(out_);
  }

 private:
  void BeginRecord(RecordType type, int id) {
    Put(out_, type);
    Put(out_, id);
  }

  void WriteObject(int id, const Instance& instance) {
    // try_emplace keeps the first id for a class. If objects 5, 6 and 7 share a layout, 5 carries
    // the description, and 6 and 7 only name 5.
    const auto [described, isFirst] = firstOfClass_.try_emplace(instance.layout, id);
    if (isFirst) {
      BeginRecord(RecordType::ClassWithMembersAndTypes, id);
      out_ += ClassDescription(*instance.layout, libraryId_);
    } else {
      BeginRecord(RecordType::ClassWithId, id);
      Put(out_, described->second);
    }
    // Values go out without the names of their members, so they must stand in layout order and
    // match its kinds.
    for (const Value& value : instance.values) std::visit([&](const auto& held) { WriteValue(held); }, value);
  }

  void WriteObject(int id, const Array& array) {
    BeginRecord(RecordType::Array, id);
    out_ += kPlainArray;
    Put(out_, int(array.items.size()));
    out_ += ItemDescription(*array.layout, libraryId_);
    for (const Reference item : array.items) WriteValue(item);
  }

  template <class Primitive>
  void WriteValue(Primitive value) {
    Put(out_, value);
  }

  void WriteValue(engine::DateTime date) {
    Put(out_, std::uint64_t(date.Kind()) << kDateKindShift | date.Ticks());
  }

  void WriteValue(Reference reference) { BeginRecord(RecordType::MemberReference, reference.id); }

  // Each text is a record with an id of its own: after objects up to 6, the library has 7 and the
  // first text 8.
  void WriteValue(const std::string& text) {
    BeginRecord(RecordType::ObjectString, ++lastId_);
    Put(out_, text);
  }

  std::string out_;
  int libraryId_;
  int lastId_;
  std::map<const ClassLayout*, int> firstOfClass_;
};

}  // namespace

std::string Write(const ObjectGraph& graph, const Library& library) {
  // The map is sorted, so its last key is the highest id in use.
  return GraphWriter(graph.objects.empty() ? 0 : graph.objects.rbegin()->first).Write(graph, library);
}

}  // namespace Pipkin::nrbf
