/*
 * Sets JSON values through a pointer into the document: the plain calls replace the value itself,
 * while Append and Member hand out writers for values nested in it.
 */
#include "engine/types/writer.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace engine {

void Writer::Null() const { *json_ = nullptr; }
void Writer::Bool(bool value) const { *json_ = value; }
void Writer::Integer(std::int64_t value) const { *json_ = value; }
void Writer::Number(double value) const { *json_ = value; }
void Writer::Text(std::string_view value) const { *json_ = value; }

void Writer::Reference(ObjectId target) const {
  const Object* object = namesReferences_ ? Object::WithId(target) : nullptr;
  // An id that no longer finds an object gives null too.
  object ? Text(object->LogName()) : Null();
}

void Writer::Number(float value) const {
  char digits[32];
  const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  // Parsing the float's shortest digits as a double gives the double nearest to them, which prints
  // just as short.
  double widened = value;
  std::from_chars(digits, end, widened);
  Number(widened);
}

void Writer::BeginArray() const { *json_ = Json::array(); }
// A further Append may move the array's elements, which leaves an earlier inner writer pointing at
// freed memory.
Writer Writer::Append() const { return Writer(json_->emplace_back(), namesReferences_); }
void Writer::BeginObject() const { *json_ = Json::object(); }
Writer Writer::Member(std::string_view name) const {
  return Writer((*json_)[std::string(name)], namesReferences_);
}

}  // namespace engine
