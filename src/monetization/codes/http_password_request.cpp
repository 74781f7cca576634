/*
 * Redeems a typed code in up to two steps. RedeemCheat splits the text and sends the code to the
 * rewards server; OnSuccess then either raises OnSuccessCheat or passes the code on to the QA
 * server, whose reply OnSuccessNew hands to CheatsManager. These steps are static and carry the
 * code along in their handlers, so nothing about a request is kept in the component. A request
 * that doesn't finish raises OnFailCheat, while a reply that throws is only logged.
 */
#include "monetization/codes/http_password_request.h"

#include "engine/core/encoding.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "foundation/http/http_request_core.h"
#include "foundation/http/reward_response.h"
#include "monetization/servers/server_reply.h"
#include "qa/server/cheat_response.h"

namespace {

using engine::Application;
using engine::Log;
using engine::PercentEncode;
using engine::WebRequest;
using Glimmerbark::Http::HttpRequestCore;

// Works on whole characters rather than bytes, so that ñ counts as one letter. Capitals pass too,
// as each letter is lowered before the search.
bool IsCodeLetter(char32_t letter) {
  return std::u32string_view(U"abcdefghijklmnopqrstuvwxyzñ0123456789-_@").find(engine::ToLower(letter)) !=
         std::u32string_view::npos;
}

template <class Handler>
void Send(engine::HttpRequest request, Handler handler) {
  // Without a core the request is dropped silently: the handler never runs, and neither event is
  // raised.
  const auto core = HttpRequestCore::Instance();
  if (core) core->Send(ServerReply::Limited(std::move(request)), {core, std::move(handler)});
}

HttpRequestCore::Parameters CheatQuery(const std::string& cheat, const std::string& parameters) {
  HttpRequestCore::Parameters query;
  if (engine::Preferences::GetInt(CheatsManager::kRegisteredKey) == 1)
    query["dui"] = Application::GetDevice().identifier;
  query["bundleName"] = Application::Identifier();
  query["version"] = Application::Version();
  query["lrc"] = std::to_string(CheatsManager::GetCheatUses(cheat));
  if (!parameters.empty()) query["params"] = parameters;
  // Encodes all values in one place, so a value that is added after this loop would go out raw.
  for (auto& [key, value] : query) value = PercentEncode(value);
  return query;
}

/// A code of dots alone would otherwise be read as a step up the path.
std::string AsPathSegment(const std::string& cheat) {
  // ".." trims to nothing and becomes "%2E%2E", while "a.b" still has letters and takes the usual
  // encoding.
  return engine::Trim(cheat, ".").empty() ? engine::Replace(cheat, ".", "%2E") : PercentEncode(cheat);
}

void LogUnusable(const std::exception& error, const WebRequest& request) {
  engine::LogError(error.what());
  Log(engine::Excerpt(request.Text()));
}

// Raises the event even when there are no lines to log. The views refer to texts made in the
// caller's statement, so they mustn't be kept after the return.
void Fail(std::initializer_list<std::string_view> logLines) {
  for (const std::string_view line : logLines) Log(line);
  HttpPasswordRequest::OnFailCheat.Invoke(nullptr);
}

}  // namespace

void HttpPasswordRequest::Describe(engine::Type<HttpPasswordRequest>& type) {
  type.Field("_acceptButton", &HttpPasswordRequest::acceptButton_)
      .Field("_inputField", &HttpPasswordRequest::inputField_)
      .Field("_inputFieldUI", &HttpPasswordRequest::inputFieldUI_)
      .Operation("OnButtonClick", &HttpPasswordRequest::OnButtonClick)
      .Operation("SetInputText", &HttpPasswordRequest::SetInputText);
}

void HttpPasswordRequest::OnCreate() {
  if (acceptButton_) acceptButton_->onClick.Add(this, &HttpPasswordRequest::OnButtonClick);
}

std::string HttpPasswordRequest::inputText() const {
  const auto field = inputField_ ? inputField_ : inputFieldUI_;
  return field ? field->Text() : std::string();
}

void HttpPasswordRequest::SetInputText(const std::string& text) {
  if (inputField_) inputField_->SetText(text);
  if (inputFieldUI_) inputFieldUI_->SetText(text);
}

void HttpPasswordRequest::OnButtonClick() {
  if (HttpRequestCore::Instance() && !inputText().empty()) RedeemCheat(inputText());
}

std::string HttpPasswordRequest::RewardsURL() {
  return Application::GetSettings().Text("servers.rewards") + "/api/claimV2/";
}

HttpPasswordRequest::TypedCode HttpPasswordRequest::SplitCode(std::string_view text) {
  // "Teapot 5,x" gives the code "Teapot" and the parameters "5,x", which end at the first line
  // break. "what? 5" stays whole as the code, since the question mark is no code letter.
  const std::string_view code = text.substr(0, text.find_first_of(engine::kWhiteSpace));
  if (!std::ranges::all_of(engine::ToUtf32(code), IsCodeLetter)) return {std::string(text)};
  const std::string_view rest = engine::TrimStart(text.substr(code.size()));
  return {std::string(code), std::string(rest.substr(0, rest.find('\n')))};
}

void HttpPasswordRequest::RedeemCheat(const std::string& code) {
  const TypedCode typed = SplitCode(code);
  std::string parameters;
  CheatsManager::CleanParameters(typed.parameters, parameters);
  // From here on the code is in lower case, so the servers and the listeners get one spelling
  // however it was typed.
  CallSafeCodeCheat(engine::ToLower(typed.code), parameters);
}

void HttpPasswordRequest::CallSafeCodeCheat(const std::string& cheat, const std::string& parameters) {
  engine::WebForm form;
  form.AddField("uuid", Application::GetDevice().identifier)
      .AddField("reward", engine::FormEncode(engine::ToLower(cheat)));
  // The handler copies the code and the parameters, because the caller's strings may be gone when
  // the reply comes.
  Send(form.ToPost(RewardsURL()), [=](const WebRequest& request) { OnSuccess(request, cheat, parameters); });
}

void HttpPasswordRequest::OnSuccess(const WebRequest& request, const std::string& cheat,
                                    const std::string& parameters) try {
  if (!request.IsDone()) return Fail({});
  const std::string code = engine::ToLower(cheat);
  if (engine::IsBlank(request.Text())) {
    Log("Cheats server response invalid");
    Log(engine::Excerpt(request.Text()));
    return CallGlimCheat(code, parameters);
  }
  const auto reply = Glimmerbark::Http::RewardResponseParser::ParseData(ServerReply::Vetted(request.Text()));
  // A missing list sends the code on to the QA server; one that is present but empty still counts
  // as success.
  if (!reply.bundles) return CallGlimCheat(code, parameters);
  Log("Success");
  OnSuccessCheat.Invoke(reply, code);
} catch (const engine::JsonError& error) {
  LogUnusable(error, request);
}

void HttpPasswordRequest::CallGlimCheat(const std::string& cheat, const std::string& parameters) {
  const std::string query = HttpRequestCore::ProcessParameters(CheatQuery(cheat, parameters));
  Send({.url = CheatsManager::Domain() + "/game/redeem/" + AsPathSegment(cheat) + query},
       [cheat](const WebRequest& request) { OnSuccessNew(request, cheat); });
}

// Catches more than OnSuccess does, since the bundle is applied inside the same block and may
// throw something other than a JSON error.
void HttpPasswordRequest::OnSuccessNew(const WebRequest& request, const std::string& cheat) try {
  if (!request.IsDone()) return Fail({"Error: " + request.Error()});
  const auto reply = CheatDefinition::CheatResponseParser::ParseData(ServerReply::Vetted(request.Text()));
  if (!reply) return Fail({"GlimCheats server response invalid", engine::Excerpt(request.Text())});
  // Only 1 is success; any other number raises the failure event.
  if (reply->success != 1) return Fail({"Error : " + engine::Excerpt(request.Text())});
  Log("Success");
  CheatsManager::RedeemJSONCheats(reply->bundle.json, cheat);
} catch (const std::exception& error) {
  LogUnusable(error, request);
}
