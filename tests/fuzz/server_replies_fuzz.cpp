// The replies of the servers that the game talks to. The first byte chooses the reader, the rest is the
// reply. Each reader catches what its caller in the game catches; anything else that escapes is a fault.
#include "engine/core/errors.h"
#include "engine/types/field_json.h"
#include "foundation/http/reward_response.h"
#include "monetization/catalogue/glim_game.h"
#include "monetization/codes/net_state.h"
#include "monetization/crosspromo/cross_promo_data.h"
#include "monetization/servers/server_reply.h"
#include "online/cloud/cloud_dictionary.h"
#include "online/users/user.h"
#include "qa/server/cheat_response.h"
#include "qa/server/server_replies.h"
#include "support/fuzz_input.h"

namespace {

using engine::FromJson;
using engine::JsonError;
using ServerReply::Vetted;

// The catch of a function-try-block covers the whole body, so the parsing and the steps after it
// are guarded alike. A type that it does not name goes through to the fuzzer.
void CrossPromotion(std::string_view reply) try {
  auto data = FromJson<CrossPromoData>(Vetted(reply));
  // Either level may be absent from a valid reply, so both are tested before names are dropped.
  if (data.data && data.data->application) data.data->application->DropUnsafeNames();
} catch (const JsonError&) {
}

void Catalogue(std::string_view reply) try {
  std::ignore = FromJson<GlimGames>(Vetted(reply));
} catch (const JsonError&) {
}

void Reward(std::string_view reply) try {
  std::ignore = Glimmerbark::Http::RewardResponseParser::ParseData(Vetted(reply));
} catch (const JsonError&) {
}

void PromoCode(std::string_view reply) try {
  std::ignore = FromJson<NetPromo::Reward>(Vetted(reply));
} catch (const JsonError&) {
}

void Cheat(std::string_view reply) try {
  const auto parsed = CheatDefinition::CheatResponseParser::ParseData(Vetted(reply));
  // The parser can return nothing without throwing, so the result is tested before its bundle is
  // read.
  if (parsed) std::ignore = ServerReply::Abridged(parsed->bundle.json);
} catch (const std::exception&) {
}

void QaResponse(std::string_view reply) try {
  std::ignore = ServerReply::Abridged(FromJson<QaServerClient::Response>(Vetted(reply)).message);
} catch (const std::exception&) {
}

void QaMacro(std::string_view reply) try {
  std::ignore = FromJson<QaServerClient::MacroData>(Vetted(reply)).message.ToString();
} catch (const std::exception&) {
}

void QaSnapshot(std::string_view reply) try {
  const auto record = FromJson<QaServerClient::SnapshotData>(Vetted(reply));
  // The time is still plain text once the JSON has been read, so the date parser is tried on it as
  // a second step.
  std::ignore = engine::DateTime::Parse(record.bundle.creationTime);
} catch (const std::exception&) {
}

/// The user service's reply, read as the client reads every operation's data.
void UserService(std::string_view reply) try {
  const engine::JsonDocument body(reply);
  // A null "errors" counts as none. Otherwise the first item's message is read, and the reader
  // then goes on to the data, so a reply that holds both has both read.
  if (const auto errors = body.Read().Find("errors"); errors && !errors->IsNull()) {
    if (const auto items = errors->Items(); !items.empty()) std::ignore = items[0].Member("message").Text();
  }
  const engine::Reader data = body.Read().Member("data");
  if (!data.IsObject()) data.Expected("an object");
  // A reply without "me" is no error.
  if (const auto me = data.Find("me")) std::ignore = engine::Read<std::optional<User>>(*me);
} catch (const std::runtime_error&) {
}

void CloudSave(std::string_view blob) try {
  std::ignore = CloudDictionary::FromJson(blob).ToDictionary();
} catch (const JsonError&) {
}

// The order and the length of this table decide which reader an input gets. With ten readers the
// byte 13 picks PromoCode (13 % 10 = 3); an eleventh would make it Reward (13 % 11 = 2), so a
// change here sends stored inputs to other readers.
constexpr void (*kReaders[])(std::string_view) = {CrossPromotion, Catalogue,  Reward,  PromoCode,
                                                  Cheat,          QaResponse, QaMacro, QaSnapshot,
                                                  UserService,    CloudSave};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An empty input has no byte to choose by. An input of one byte is valid and gives its reader an
  // empty reply.
  if (size == 0) return 0;
  kReaders[data[0] % std::size(kReaders)](fuzz::Text(data + 1, size - 1));
  return 0;
}
