/*
 * Stores dates, time spans and GUIDs as JSON texts, with one shared helper that parses a text or
 * reports what was expected.
 */
#include "engine/types/library_codecs.h"

namespace engine {
namespace {

template <class T>
T ReadText(const Reader& in, std::string_view expected) {
  const std::optional<T> value = T::TryParse(in.Text());
  // `Expected` never returns, so past this line there is a value.
  if (!value) in.Expected(expected);
  return *value;
}

}  // namespace

void Codec<DateTime>::Read(const Reader& in, DateTime& value) { value = ReadText<DateTime>(in, "a date"); }
void Codec<DateTime>::Write(const Writer& out, DateTime value) {
  // The pattern has seven digits for the fraction and no part for a time zone.
  out.Text(value.ToString("yyyy-MM-ddTHH:mm:ss.fffffff"));
}

void Codec<TimeSpan>::Read(const Reader& in, TimeSpan& value) {
  value = ReadText<TimeSpan>(in, "a time span");
}
void Codec<TimeSpan>::Write(const Writer& out, TimeSpan value) { out.Text(value.ToString()); }

void Codec<Guid>::Read(const Reader& in, Guid& value) { value = ReadText<Guid>(in, "a GUID"); }
void Codec<Guid>::Write(const Writer& out, const Guid& value) { out.Text(value.ToString()); }

}  // namespace engine
