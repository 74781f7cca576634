/*
 * Spells the parts of the format that the writer emits and the reader compares against. As both
 * call the same functions, a change here alters the two together, and files written before it no
 * longer match.
 */
#include "pipkin/save/nrbf/records.h"

namespace Pipkin::nrbf {
namespace {

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, Class = 4 };
enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8, Single = 11, DateTime = 13 };

BinaryType BinaryTypeOf(MemberKind kind) {
  if (kind == MemberKind::Class) return BinaryType::Class;
  return kind == MemberKind::String ? BinaryType::String : BinaryType::Primitive;
}

// What a type needs beyond its BinaryType: one byte for a primitive, nothing for a text, the class
// name and library id for a class.
void PutTypeDetails(std::string& out, const ClassLayout::Member& member, int libraryId) {
  switch (member.kind) {
    case MemberKind::Boolean:
      return Put(out, PrimitiveType::Boolean);
    case MemberKind::Int32:
      return Put(out, PrimitiveType::Int32);
    case MemberKind::Single:
      return Put(out, PrimitiveType::Single);
    case MemberKind::DateTime:
      return Put(out, PrimitiveType::DateTime);
    case MemberKind::String:
      return;
    case MemberKind::Class:
      Put(out, member.className);
      return Put(out, libraryId);
  }
}

}  // namespace

// The length goes seven bits at a time, lowest first; the eighth says that more follow.
void Put(std::string& out, std::string_view text) {
  std::size_t length = text.size();
  // A length of 300 goes as 0xAC 0x02; an empty text is a single 0 byte.
  for (; length >= 0x80; length >>= 7) Put(out, std::uint8_t(length | 0x80));
  Put(out, std::uint8_t(length));
  out += text;
}

std::string ClassDescription(const ClassLayout& layout, int libraryId) {
  std::string out;
  Put(out, layout.name);
  Put(out, int(layout.members.size()));
  // Three passes, because the names, the types and the details each stand together instead of
  // member by member.
  for (const auto& member : layout.members) Put(out, member.name);
  for (const auto& member : layout.members) Put(out, BinaryTypeOf(member.kind));
  for (const auto& member : layout.members) PutTypeDetails(out, member, libraryId);
  Put(out, libraryId);
  return out;
}

std::string ItemDescription(const ClassLayout& layout, int libraryId) {
  std::string out;
  Put(out, BinaryType::Class);
  Put(out, layout.name);
  Put(out, libraryId);
  return out;
}

}  // namespace Pipkin::nrbf
