/*
 * Checks that described types are written to JSON and read back, with exact text, lenient reading
 * of members and strict refusal of the rest. Each type lists its fields in Describe, and that
 * order is the order of the output. JsonError is the one exception expected for bad input.
 */
#include "engine/types/field_json.h"

#include <gmock/gmock.h>
#include <utf8.h>

namespace engine {
namespace {

enum class Flavour { None = -1, Lemon = 2 };

struct Pastry {
  static void Describe(Type<Pastry>& type) { type.Field("weight", &Pastry::weight).Field("at", &Pastry::at); }

  float weight = 0.1F;
  Vec2 at;
};

struct Order : Pastry {
  static void Describe(Type<Order>& type) {
    // Named first so that the inherited fields precede the type's own in the text.
    type.Base<Pastry>()
        .Field("name", &Order::name)
        .Field("flavour", &Order::flavour)
        .Field("ticks", &Order::ticks)
        .Field("count", &Order::count)
        .Field("extras", &Order::extras);
  }
  virtual ~Order() = default;

  std::string name = "bun";
  Flavour flavour = Flavour::Lemon;
  // Needs more than the 53 bits of precision a double has, so a detour through floating point
  // would change its last digit.
  std::int64_t ticks = -8585000000000000001;
  int count = 1;
  std::vector<std::shared_ptr<Pastry>> extras;
};

TEST(FieldJson, WritesBaseFieldsFirstAndReadsThemBackExactly) {
  Order order;
  // The null pointer has to be written as null and keep its place in the list.
  order.extras = {std::make_shared<Pastry>(), nullptr};
  const auto text = ToJson(order);
  EXPECT_EQ(text,
            R"({"weight":0.1,"at":{"x":0.0,"y":0.0},"name":"bun","flavour":2,"ticks":-8585000000000000001,)"
            R"("count":1,"extras":[{"weight":0.1,"at":{"x":0.0,"y":0.0}},null]})");
  // Compared as text, since the structs define no equality.
  EXPECT_EQ(ToJson(FromJson<Order>(text)), text);
}

TEST(FieldJson, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  // A null counts as missing, a number may come as a string, and an enumerator may be given by
  // name although it is written as a number.
  const auto order = FromJson<Order>(R"({"new": 1, "name": null, "count": "7", "flavour": "None"})");
  EXPECT_EQ(order.name, "bun");
  EXPECT_EQ(order.count, 7);
  EXPECT_EQ(EnumName(order.flavour), "None");
}

TEST(FieldJson, RefusesWhatItCannotRead) {
  // 3000000000 exceeds the largest 32-bit int, 2147483647. The long run of brackets would exhaust
  // the stack if nesting were followed without a limit.
  const std::string cases[] = {"",
                               "[]",
                               R"({"count": 3000000000})",
                               R"({"count": 1e300})",
                               R"({"extras": {}})",
                               std::string(100000, '[')};
  for (const auto& text : cases) EXPECT_THROW(FromJson<Order>(text), JsonError) << text.substr(0, 30);
}

TEST(FieldJson, AMalformedTextIsPlacedButNotQuoted) {
  // A damaged file may hold any bytes, and received data secrets.
  const std::pair<std::string, std::string> cases[] = {
      {"\xFF\xFE\x01", "at line 1, column 1: syntax error while parsing value - invalid literal"},
      {"{\n\"token\": \"s3cret\xC3(\"}",
       "at line 2, column 18: syntax error while parsing value - invalid string: ill-formed UTF-8 byte"},
      {R"({"token" "s3cret"})", "unexpected string literal; expected ':'"},
  };
  // The message must be valid UTF-8 even when the input is not, so offending bytes may not be
  // copied into it.
  const auto isUtf8 = [](const std::string& what) { return utf8::is_valid(what.begin(), what.end()); };
  for (const auto& [text, message] : cases) {
    using namespace testing;
    EXPECT_THAT([&] { std::ignore = FromJson<Order>(text); },
                ThrowsMessage<JsonError>(AllOf(HasSubstr(message), Not(HasSubstr("s3cret")), Truly(isUtf8))));
  }
}

}  // namespace
}  // namespace engine
