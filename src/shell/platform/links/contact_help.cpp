/*
 * Builds a `mailto:` link from a support address, a subject and a body of device facts, and has
 * the system open it. `SendEmail` goes straight to `SendMailTo` for an adult; for a minor it first
 * shows a popup that is handed `SendMailTo` as its callback. `OnStart` reads the version that the
 * subject carries, so it has to run before a mail is written.
 */
#include "shell/platform/links/contact_help.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "engine/text/any_label.h"
#include "shell/localization/language_detect.h"
#include "shell/localization/localization.h"
#include "shell/platform/links/out_of_app_popup.h"

namespace {

using engine::Application;
using engine::Preferences;

// Only picks the sign behind the battery level in `Body`: 15 gives '-', 16 gives '+'. The address
// and the popup go by `isMinor` instead.
constexpr int kYoungestAdultAge = 16;
constexpr const char* kBodyPreamble =
    "The next information will help us understand your issue. You can delete any information that you "
    "don't feel comfortable sharing.";

std::string SupportAddress() {
  const engine::Settings& settings = Application::GetSettings();
  return ContactHelp::isMinor() ? settings.Text("support.minorsAddress", "families@puddlewhisk.example")
                                : settings.Text("support.address", "support@puddlewhisk.example");
}

/// Deals the identifier's characters out in another order, without its hyphens.
std::string Obscure(std::string identifier) {
  // Each step takes the character at `step % size` and removes it, so the rest closes up. "abcd"
  // gives a, then c from "bcd", b from "bd" and last d: "acbd". A hyphen is dropped but still uses
  // up a step. The same identifier always gives the same text.
  std::string obscured;
  for (size_t step = 0; !identifier.empty(); ++step) {
    const size_t position = step % identifier.size();
    if (identifier[position] != '-') obscured += identifier[position];
    identifier.erase(position, 1);
  }
  return obscured;
}

std::string Escape(std::string_view text) {
  constexpr std::string_view kReserved = " @&;:<=>?\"'/\\!#%+$,{}|^[]`";
  std::string escaped;
  // Works on bytes, not characters: a space becomes %20, and a two-byte "é" becomes %c3%a9. The
  // byte must be unsigned, or those above 0x7F would be negative and not print as two hex digits.
  // '%' is itself reserved, so a percent sign in the text survives decoding.
  for (const unsigned char byte : text) {
    const bool plain = byte >= 0x20 && byte <= 0x7E && kReserved.find(char(byte)) == kReserved.npos;
    escaped += plain ? std::string(1, char(byte)) : fmt::format("%{:02x}", byte);
  }
  return escaped;
}

std::string Body() {
  const engine::Device& device = Application::GetDevice();
  const std::string lines[] = {
      kBodyPreamble,
      "",
      fmt::format("System: {} - {}", device.model, device.operatingSystem),
      fmt::format("Language: {}::{}::{}", Lexiwell::LanguageDetect::GetISODevice(),
                  Lexiwell::LanguageDetect::GetISODetected(),
                  Preferences::GetAsText("Lexiwell.SelectedLanguage").value_or("")),
      fmt::format("Battery Level: {} {}", engine::ToText(device.batteryLevel * 100),
                  Preferences::GetInt("PlayerAge") < kYoungestAdultAge ? '-' : '+'),
      fmt::format("Memory: {}", device.memoryMegabytes),
      "",
      "Please make sure to check your Spam folder in case you don’t hear from us soon."};
  // Mail bodies break lines with CR LF, which `Escape` later writes as %0d%0a.
  return engine::Join(lines, "\r\n");
}

}  // namespace

void ContactHelp::Describe(engine::Type<ContactHelp>& type) {
  type.Field("userIDText", &ContactHelp::userIDText)
      .Field("gameVersionText", &ContactHelp::gameVersionText)
      .Field("mailTitle", &ContactHelp::mailTitle)
      .Field("popup", &ContactHelp::popup)
      .Field("outAppPopupRoute", &ContactHelp::outAppPopupRoute)
      .Field("outAppMessage", &ContactHelp::outAppMessage)
      .Field("outAppTitle", &ContactHelp::outAppTitle)
      .Operation("SetInquiry", &ContactHelp::SetInquiry)
      .Operation("SendEmail", &ContactHelp::SendEmail);
}

void ContactHelp::OnEnable() {
  // Asked again at each enabling, so the title follows a change of `isMinor` once the object is
  // enabled anew.
  if (mailTitle) mailTitle->text = SupportAddress();
}

void ContactHelp::OnStart() {
  // Without the asset the version stays empty, and so do its label and its place in the subject.
  if (const auto version = engine::Assets::Load<engine::TextAsset>("GameVersion"))
    versionToShow_ = engine::Trim(version->text);
  // Shown in the label only; the mail does not contain it.
  userID_ = Obscure(Application::GetDevice().identifier);
  if (userIDText) userIDText->text = "ID: " + userID_;
  if (gameVersionText) gameVersionText->text = versionToShow_;
}

void ContactHelp::SendEmail() { isMinor() ? ShowOutAppPopup() : SendMailTo(); }

void ContactHelp::CreatePopup() {
  // Leaves `popup` empty without a route or a message, and `ShowOutAppPopup` then writes the mail
  // directly.
  if (outAppPopupRoute.empty() || outAppMessage.empty()) return;
  if (const auto original = engine::Assets::Load<engine::SceneObject>(outAppPopupRoute))
    popup = engine::Instantiate(original);
}

void ContactHelp::ShowOutAppPopup() {
  // A popup that was made once is used again on later calls.
  if (!popup) CreatePopup();
  if (!popup) return SendMailTo();
  const engine::Callback<> send(this, &ContactHelp::SendMailTo);
  // `IOutAppMessage` comes first, so a popup with both components gets the texts and is activated
  // here. A popup with neither cannot ask, so the mail opens without a question.
  if (const auto message = popup->GetComponent<IOutAppMessage>()) {
    message->SetMessageSimple(Lexiwell::Localization::Get(outAppMessage), send,
                              Lexiwell::Localization::Get(outAppTitle));
    popup->SetActive(true);
  } else if (const auto question = popup->GetComponent<OutOfAppPopup>()) {
    question->Show(send);
  } else {
    SendMailTo();
  }
}

void ContactHelp::SendMailTo() {
  // With product "Game", version "1.4" and a `Bug` inquiry this gives "Game - :1.4 - BUG"; with
  // `None` the last part is left out.
  std::string subject = Application::ProductName() + " - :" + versionToShow_;
  if (inquiryType_ != EInquiryHelp::None) subject += " - " + engine::ToUpper(engine::EnumName(inquiryType_));
  // The parts are escaped one by one, so that the '?', '&' and '=' between them keep their meaning
  // in the link.
  Application::OpenUrl(
      fmt::format("mailto:{}?subject={}&body={}", Escape(SupportAddress()), Escape(subject), Escape(Body())));
}
