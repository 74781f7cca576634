#pragma once

#include "engine/core/date_time.h"
#include "engine/core/guid.h"
#include "engine/types/codec.h"

namespace engine {

/// Read from any text that `DateTime::TryParse` takes; written as "2026-12-20T10:00:00.0000000".
template <>
struct Codec<DateTime> : PlainCodec<DateTime> {
  static void Read(const Reader& in, DateTime& value);
  static void Write(const Writer& out, DateTime value);
};

/// A text such as "1.06:30:00".
template <>
struct Codec<TimeSpan> : PlainCodec<TimeSpan> {
  static void Read(const Reader& in, TimeSpan& value);
  static void Write(const Writer& out, TimeSpan value);
};

template <>
struct Codec<Guid> : PlainCodec<Guid> {
  static void Read(const Reader& in, Guid& value);
  static void Write(const Writer& out, const Guid& value);
};

}  // namespace engine
