/*
 * Links, the support mail and the native dialogs, toasts and pickers are driven here as a player
 * would drive them, inside a sandbox that takes the device's place. Taps, drags and button presses
 * go in through the sandbox. The outcome is read from the URLs its host was asked to open, from
 * the texts in view, or from the values a picker hands to its callback.
 */
#include <gmock/gmock.h>

#include "engine/preferences/preferences.h"
#include "engine/text/label.h"
#include "shell/platform/links/contact_help.h"
#include "shell/platform/links/link_opener.h"
#include "shell/platform/links/out_of_app_popup.h"
#include "shell/platform/native/native_picker.h"
#include "shell/platform/native/native_toast.h"
#include "support/sandbox.h"

namespace {

using engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class OnDevice : public testing::Test {
 protected:
  const std::vector<std::string>& Opened() { return game.GetHost().OpenedUrls(); }

  // The version file ends in a newline, yet the mail's subject must carry 2.5 followed directly by
  // an escaped space, so the line end has to be dropped on the way.
  test::Sandbox game{{.files = {{"text/GameVersion.txt", "2.5\n"}},
                      .settings = R"({"device": {"identifier": "AB-CD", "model": "Paw+ 3", "system": "Kit"},
                                      "support": {"address": "help@cats", "minorsAddress": "kittens@cats"}})"}};
  Ref<engine::SceneObject> events = game.Spawn(R"({"template": "parts/event_system"})");
};

TEST_F(OnDevice, ALinkOpensOnlyWhenATapStartsAndEndsOnIt) {
  const auto opener = game.Spawn<LinkOpener>(R"({"template": "parts/canvas", "children": [{"LinkOpener": {},
      "Label": {"fontSize": 200, "text": "<link=\"https://one\">MMM</link>\n<link=\"https://two\">MMM</link>"}}]})");
  game.RunFrames();
  // This drag ends at the very point where a tap opens the second link further down, so it is its
  // start that disqualifies it.
  game.Drag({270, 420}, {270, 540});
  game.Tap({270, 100});
  EXPECT_THAT(Opened(), IsEmpty());
  game.Tap({270, 540});
  EXPECT_THAT(Opened(), ElementsAre("https://two"));
  EXPECT_TRUE(opener->WasUsed(1));

  const auto label = opener->GetComponent<engine::Label>();
  // The former colour is returned so that the caller can put it back. With the tags left out the
  // text is MMM, a line break and MMM, so index 4 lies in the second link and index 0 in the
  // untouched first.
  const auto before = opener->SetLinkColor(1, opener->usedColor);
  EXPECT_EQ(label->CharacterColor(4), opener->usedColor);
  opener->ResetLinkColor(1, before);
  EXPECT_EQ(label->CharacterColor(4), label->CharacterColor(0));
}

TEST_F(OnDevice, TheSupportMailCarriesTheDeviceAndIsEscaped) {
  ContactHelp::isMinor = [] { return false; };
  engine::Preferences::SetInt("PlayerAge", 16);
  const auto help =
      game.Spawn<ContactHelp>(R"({"rect": {}, "Label": {}, "ContactHelp": {"userIDText": "#"}})");
  game.RunFrames();
  EXPECT_EQ(help->userIDText->text, "ID: ADCB");
  help->SetInquiry(EInquiryHelp::Bug);
  help->SendEmail();
  ASSERT_EQ(Opened().size(), 1U);
  EXPECT_THAT(Opened()[0],
              StartsWith("mailto:help%40cats?subject=Puddlewhisk%20-%20%3a2.5%20-%20BUG&body=The%20next"));
  // Line ends must arrive as the pair %0d%0a, and the plus in "Paw+ 3" as %2b, because a bare plus
  // in a query may be read as a space.
  EXPECT_THAT(
      Opened()[0],
      HasSubstr(
          "sharing.%0d%0a%0d%0aSystem%3a%20Paw%2b%203%20-%20Kit%0d%0aLanguage%3a%20en-US%3a%3aen%3a%3a"));
  EXPECT_THAT(Opened()[0], HasSubstr("Level%3a%20100%20%2b%0d%0aMemory%3a%204096%0d%0a%0d%0aPlease"));
  // The curly apostrophe is one character but three UTF-8 bytes, and every byte is escaped by
  // itself.
  EXPECT_THAT(Opened()[0], HasSubstr("don%e2%80%99t"));
}

TEST_F(OnDevice, AMinorIsAskedFirstWhenThereIsAPopupToAsk) {
  ContactHelp::isMinor = [] { return true; };
  const auto help =
      game.Spawn<ContactHelp>(R"({"ContactHelp": {"popup": "#"}, "OutOfAppPopup": {"panel": "#Panel"},
                                                "children": [{"name": "Panel", "active": false}]})");
  const auto question = help->GetComponent<OutOfAppPopup>();
  game.RunFrames();
  // For a minor, sending merely shows the question; the mail leaves on Accept. With no popup set,
  // as further down, it leaves at once.
  help->SendEmail();
  EXPECT_TRUE(question->panel->ActiveSelf());
  EXPECT_THAT(Opened(), IsEmpty());
  question->Accept();
  EXPECT_THAT(Opened(), ElementsAre(StartsWith("mailto:kittens%40cats?subject=Puddlewhisk%20-%20%3a2.5&")));
  help->popup = nullptr;
  help->SendEmail();
  EXPECT_EQ(Opened().size(), 2U);
}

TEST_F(OnDevice, ADialogsChoiceMayOpenAnotherAndAToastGoesByItself) {
  // The second dialog is opened from inside the first one's callback, so closing the first must
  // not take the second along.
  NativeDialog::Show("Nap?", "It is sunny.",
                     {{"Yes", +[] { NativeDialog::Show("", "Napping", {{"Ok"}}); }}, {"No"}});
  game.TapButton("Yes");
  EXPECT_THAT(game.Look().texts, ElementsAre("Napping", "Ok"));
  game.TapButton("Ok");

  // With the time scale at zero, a toast that counted scaled time would never leave.
  engine::Time::SetTimeScale(0);
  NativeToast::Show("Yawn");
  NativeToast::Show("Purr", NativeToast::Length::Long);
  game.Wait(3);
  EXPECT_THAT(game.Look().texts, ElementsAre("Purr"));
  game.Wait(1);
  EXPECT_THAT(game.Look().texts, IsEmpty());
}

TEST_F(OnDevice, PickersGiveOnlyRealDatesAndTimes) {
  std::vector<int> picked;
  // Up moves the year on to 2029, whose February has 28 days, so the day that started as 31 comes
  // back as 28.
  NativePicker::PickDate(2028, 2, 31, {events, [&](int year, int month, int day) {
                                         picked = {year, month, day};
                                       }});
  game.TapButton("Up");
  game.TapButton("Ok");
  EXPECT_THAT(picked, ElementsAre(2029, 2, 28));
  // Cancel goes first: the size check at the start of the second pass finds the date's three
  // values still there, which proves that cancelling called nobody. Down from hour 0 then wraps to
  // 23 and leaves the minutes alone.
  for (const char* button : {"Cancel", "Ok"}) {
    EXPECT_EQ(picked.size(), 3U);
    NativePicker::PickTime(0, 30, {events, [&](int hour, int minute) { picked = {hour, minute}; }});
    game.TapButton("Down");
    game.TapButton(button);
  }
  EXPECT_THAT(picked, ElementsAre(23, 30));
}

}  // namespace
