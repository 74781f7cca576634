#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "pipkin/save/nrbf/object_graph.h"

// The spelling that the reader and the writer share.
namespace Pipkin::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie in memory");

enum class RecordType : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  ClassWithMembersAndTypes = 5,
  ObjectString = 6,
  Array = 7,
  MemberReference = 9,
  MessageEnd = 11,
  Library = 12,
};

/// A date is its ticks, with its kind above them.
inline constexpr int kDateKindShift = 62;

/// The end of the header: no header id, version 1.0.
inline constexpr std::string_view kHeaderTail{"\xff\xff\xff\xff\1\0\0\0\0\0\0\0", 12};

/// An array's type and rank: one dimension, counted from 0.
inline constexpr std::string_view kPlainArray{"\0\1\0\0\0", 5};

/// Appends each value's bytes. A text goes with its length.
template <class T>
requires std::is_scalar_v<T>
void Put(std::string& out, T value) { out.append(reinterpret_cast<const char*>(&value), sizeof value); }
void Put(std::string& out, std::string_view text);

/// What follows the id in a class's first record: its name, its members with their types, and its library.
std::string ClassDescription(const ClassLayout& layout, int libraryId);

/// What follows an array's length: the type of its items.
std::string ItemDescription(const ClassLayout& layout, int libraryId);

}  // namespace Pipkin::nrbf
