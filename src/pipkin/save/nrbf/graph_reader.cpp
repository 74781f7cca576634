/*
 * Parses the bytes of a save into an ObjectGraph in a single pass from front to back. Read takes
 * the preamble, then one object after another until MessageEnd; each read cuts its bytes off the
 * front of rest_, and a mismatch ends in Fail, which throws BadStream. References are stored as
 * bare ids and not followed, so one may point to an object further on, and a missing target shows
 * only when InstanceAt or ArrayAt looks it up.
 */
#include <cstring>
#include <set>

#include <fmt/format.h>

#include "pipkin/save/nrbf/records.h"

namespace Pipkin::nrbf {
namespace {

/// Nothing here recurses, and nothing is allocated on the word of a length: a stream costs no more than its
/// size.
class GraphReader {
 public:
  GraphReader(std::string_view bytes, const Library& library)
      : size_(bytes.size()), rest_(bytes), library_(library) {}

  ObjectGraph Read() {
    ReadPreamble();
    for (auto type = Take<RecordType>(); type != RecordType::MessageEnd; type = Take<RecordType>()) {
      const int id = TakeNewId();
      graph_.objects[id] = ReadObject(type, id);
    }
    if (!rest_.empty()) Fail("the end of the file");
    return std::move(graph_);
  }

 private:
  void ReadPreamble() {
    Expect(RecordType::Header, "the header");
    graph_.root = {Take<int>()};
    if (!Skip(kHeaderTail)) Fail("version 1.0");
    Expect(RecordType::Library, "the library");
    libraryId_ = Take<int>();
    if (libraryId_ <= 0 || TakeText() != library_.name) Fail("our own library");
  }

  std::variant<Instance, Array> ReadObject(RecordType type, int id) {
    if (type == RecordType::Array) return ReadArray();
    if (type == RecordType::ClassWithMembersAndTypes) {
      // Kept under this object's id, by which later ClassWithId records refer to the description
      // instead of repeating it.
      return ReadInstance(*(described_[id] = &TakeClass(ClassDescription)));
    }
    if (type != RecordType::ClassWithId) Fail("a class or an array");
    const auto earlier = described_.find(Take<int>());
    if (earlier == described_.end()) Fail("the id of a class that has been described");
    return ReadInstance(*earlier->second);
  }

  Instance ReadInstance(const ClassLayout& layout) {
    Instance instance{&layout};
    for (const auto& member : layout.members) instance.values.push_back(ReadValue(member.kind));
    return instance;
  }

  /// An object may be listed once, for whoever follows the items copies what they lead to.
  Array ReadArray() {
    if (!Skip(kPlainArray)) Fail("an array of one dimension");
    const int length = Take<int>();
    if (length < 0) Fail("a length");
    Array array{&TakeClass(ItemDescription)};
    // The length only bounds the loop; if fewer items follow, ReadReference fails at the first
    // thing that is not a reference.
    for (std::set<int> listed; std::ssize(array.items) < length;) {
      array.items.push_back(ReadReference());
      if (!listed.insert(array.items.back().id).second) Fail("another item");
    }
    return array;
  }

  Value ReadValue(MemberKind kind) {
    if (kind == MemberKind::Boolean) return ReadBoolean();
    if (kind == MemberKind::Int32) return Take<int>();
    if (kind == MemberKind::Single) return Take<float>();
    if (kind == MemberKind::DateTime) return ReadDate();
    if (kind == MemberKind::String) return ReadString();
    return ReadReference();
  }

  bool ReadBoolean() {
    const auto byte = Take<std::uint8_t>();
    if (byte > 1) Fail("true or false");
    return byte == 1;
  }

  engine::DateTime ReadDate() {
    // The top two bits hold the kind and the lower 62 the ticks, so the ticks cannot be negative
    // here. Both are checked before a DateTime is built from them.
    const auto bits = Take<std::uint64_t>();
    const auto kind = engine::DateTimeKind(bits >> kDateKindShift);
    const auto ticks = std::int64_t(bits & ((std::uint64_t{1} << kDateKindShift) - 1));
    if (kind > engine::DateTimeKind::Local || ticks > engine::DateTime::MaxValue().Ticks()) Fail("a date");
    return engine::DateTime(ticks, kind);
  }

  std::string ReadString() {
    Expect(RecordType::ObjectString, "a text");
    // Texts share the id space of the objects. The number is not kept, but a repeat of it fails.
    TakeNewId();
    return std::string(TakeText());
  }

  Reference ReadReference() {
    Expect(RecordType::MemberReference, "a reference");
    return {Take<int>()};
  }

  /// The class whose description, as we would write it, comes next.
  const ClassLayout& TakeClass(std::string (*describe)(const ClassLayout&, int libraryId)) {
    // A class is recognized by comparing its whole description byte for byte, so a member that is
    // renamed, moved or of another type fails. Skip consumes nothing on a mismatch, which lets the
    // next class be tried at the same place.
    for (const ClassLayout* layout : library_.classes) {
      if (Skip(describe(*layout, libraryId_))) return *layout;
    }
    Fail("one of our own classes");
  }

  int TakeNewId() {
    const int id = Take<int>();
    if (id <= 0 || !usedIds_.insert(id).second) Fail("a new id");
    return id;
  }

  std::string_view TakeText() {
    std::uint64_t length = 0;
    // Five bytes of seven bits at most: 0xC8 0x01 gives 72 + 128 = 200. That can reach 35 bits,
    // hence the 64-bit length.
    for (int shift = 0; shift < 32; shift += 7) {
      const auto byte = Take<std::uint8_t>();
      length |= std::uint64_t(byte & 0x7f) << shift;
      if (byte < 0x80) return TakeBytes(length);
    }
    Fail("a length");
  }

  template <class T>
  T Take() {
    T value;
    std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
    return value;
  }

  std::string_view TakeBytes(std::uint64_t count) {
    if (count > rest_.size()) Fail("more bytes");
    return std::exchange(rest_, rest_.substr(count)).substr(0, count);
  }

  bool Skip(std::string_view expected) {
    if (!rest_.starts_with(expected)) return false;
    rest_.remove_prefix(expected.size());
    return true;
  }

  void Expect(RecordType type, std::string_view name) {
    if (Take<RecordType>() != type) Fail(name);
  }

  [[noreturn]] void Fail(std::string_view expected) const {
    // The position counts what has been consumed, so it can lie just after the bytes that did not
    // fit.
    throw BadStream(fmt::format("expected {} near byte {}", expected, size_ - rest_.size()));
  }

  std::size_t size_;
  std::string_view rest_;
  const Library& library_;
  int libraryId_ = 0;
  std::set<int> usedIds_;
  std::map<int, const ClassLayout*> described_;
  ObjectGraph graph_;
};

}  // namespace

// The graph points at the layouts in `library`, and lookups compare them by address, so they have
// to outlive it.
ObjectGraph Read(std::string_view bytes, const Library& library) {
  return GraphReader(bytes, library).Read();
}

}  // namespace Pipkin::nrbf
