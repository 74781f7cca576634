/*
 * Drives the controls of a gallery scene with simulated taps, drags, keys and wheel turns, and
 * checks their values, events and looks. Record collects what an event reports, so the lists show
 * which changes were announced and in what order. Many steps depend on the state left by the one
 * before, so their order matters. Display positions have y pointing down, while a scroll view's
 * content has it pointing up.
 */
#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/screen_reader.h"
#include "engine/ui/ui_sandbox.h"

namespace engine {
namespace {

using test::Record;
using testing::Contains;
using testing::ElementsAre;

struct Gallery : testing::Test, test::UiSandbox {
  Gallery() : UiSandbox({.scene = "UiGallery"}) { RunFrames(2); }

  // Grows as the content moves up towards its end; 0 is the start, and negative values lie before
  // it.
  static float Scrolled() { return Get<ScrollView>("Treats").content->AnchoredPosition().y; }
};

TEST_F(Gallery, TogglesReportTapsAndCodeAndAGroupKeepsOneOn) {
  std::vector<bool> music, tea;
  Toggle& toggle = Get<Toggle>("Music");
  Record(toggle.onValueChanged, music);
  Record(Get<Toggle>("Tea").onValueChanged, tea);
  const float knobWhenOn = toggle.knob->Position().x;
  TapOn("Music");
  RunSeconds(0.3);
  // The knob travels over time, so the position is read after the pause.
  EXPECT_FLOAT_EQ(toggle.knob->Position().x, knobWhenOn - 38);
  toggle.SetIsOn(false);
  toggle.SetIsOn(true);
  toggle.SetIsOnWithoutNotify(false);
  // The tap reports false. Setting false again changes nothing and so reports nothing, and the
  // silent setter is left out too.
  EXPECT_THAT(music, ElementsAre(false, true));

  TapOn("Milk");
  TapOn("Milk");
  // Tea hears once that it was switched off by its group. The second tap on Milk cannot turn Milk
  // off, as the group would be left with none.
  EXPECT_THAT(tea, ElementsAre(false));
  EXPECT_EQ(Get<ToggleGroup>("Choices").ActiveToggle()->Name(), "Milk");
}

TEST_F(Gallery, ASliderFollowsTheFingerWithinItsRange) {
  std::vector<float> values;
  Slider& slider = Get<Slider>("Volume");
  // Range and rounding are set before recording starts, so any change they cause stays out of the
  // list.
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  Record(slider.onValueChanged, values);
  Drag(PixelOf("Volume"), {539, 100}, kFrame);
  slider.SetValue(12);
  slider.SetValue(2.4F);
  RunFrames();
  // The press at the centre gives 5 and the end of the drag 10. Then 12 is clamped to the 10
  // already held and reports nothing, and 2.4 is rounded to 2.
  EXPECT_THAT(values, ElementsAre(5, 10, 2));
  EXPECT_FLOAT_EQ(slider.fill->fillAmount, 0.2F);
}

TEST_F(Gallery, AnInputFieldIsEditedWhileSelected) {
  std::vector<std::string> ended;
  InputField& field = Get<InputField>("Name");
  Record(field.onEndEdit, ended);
  Type("lost");
  EXPECT_THAT(VisibleTexts(), Contains("Name your cat"));
  TapOn("Name");
  Type("<b>Niña");
  // Puts the caret between ñ and a, so that Backspace removes the ñ and the paste fills its place.
  // The pasted line break is dropped.
  Key(Key::Left);
  Key(Key::Backspace);
  Application::SetClipboard("n\n");
  Input::Post(Keystroke{.key = Key::V, .control = true});
  Key(Key::Return);
  Type("lost");
  EXPECT_THAT(VisibleTexts(), testing::AllOf(Contains("<b>Nina"), testing::Not(Contains("Name your cat"))));

  field.contentType = ContentType::Password;
  field.SetText("añ");
  TapOn("Name");
  Type("o");
  TapOn("Play");
  // The display hides the password, while onEndEdit hands over the real text.
  EXPECT_THAT(VisibleTexts(), Contains("•••"));
  EXPECT_THAT(ended, ElementsAre("<b>Nina", "año"));
}

TEST_F(Gallery, TheCaretStaysInSightInALongText) {
  TapOn("Name");
  Type(std::string(80, 'm'));
  // The text slides under the caret, which stops 178 to the right of the centre; Home brings it to
  // the same distance on the left.
  EXPECT_NEAR(PixelOf("Caret").x, PixelOf("Name").x + 178, 3);
  Key(Key::Home);
  EXPECT_NEAR(PixelOf("Caret").x, PixelOf("Name").x - 178, 3);
}

TEST(TextBuffer, TakesOnlyWhatItsRulesAllow) {
  using enum ContentType;
  // A minus sign is kept in first place only, and a second point or @ is dropped. The limit of 3
  // counts characters, not bytes, and 0 sets none. Line breaks survive only with the third rule
  // on, where a carriage return is still removed.
  const std::tuple<TextRules, const char*, const char*> cases[] = {
      {{IntegerNumber}, "-1a-2.5", "-125"},
      {{DecimalNumber}, "1.2.3-", "1.23"},
      {{Pin}, "-12 x3", "123"},
      {{Alphanumeric}, "a_b 9ñ", "ab9"},
      {{EmailAddress}, "a b@c@d.es", "ab@cd.es"},
      {{Standard, 3}, "ñandú", "ñan"},
      {{Standard}, "a\n\tb\xff", "ab\uFFFD"},
      {{Standard, 0, true}, "a\r\nb", "a\nb"},
  };
  for (const auto& [rules, typed, kept] : cases) {
    TextBuffer buffer("", 0);
    buffer.Insert(typed, rules);
    EXPECT_EQ(buffer.Text(), kept);
  }
}

TEST_F(Gallery, ADropdownListsItsOptionsOverEverythingElse) {
  std::vector<int> values;
  Dropdown& dropdown = Get<Dropdown>("Flavour");
  Record(dropdown.onValueChanged, values);
  TapOn("Flavour");
  TapOn("Lemon");
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(dropdown.captionText->text, "Lemon");

  TapOn("Flavour");
  // A tap outside the open list just closes it, so the toggle underneath must stay off.
  TapOn("Haptics");
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_FALSE(Get<Toggle>("Haptics").IsOn());

  // Clamped to the last option, which is reported as 7.
  dropdown.SetValue(99);
  dropdown.Rectangle().SetAnchoredPosition({0, -380});
  // Drawn last among its siblings, the moved dropdown cannot be covered by one of them when
  // tapped.
  dropdown.GetTransform().SetAsLastSibling();
  TapOn("Flavour");
  EXPECT_LT(PixelOf("Sardine").y, PixelOf("Flavour").y) << "without room below, it opens upwards";
  TapOn("Cherry");
  EXPECT_THAT(values, ElementsAre(2, 7, 6));
}

TEST_F(Gallery, AFlickOnAButtonScrollsCoastsAndSettlesAtTheEnd) {
  ScrollView& view = Get<ScrollView>("Treats");
  Get<Button>("Donuts").onClick.Add([] { ADD_FAILURE() << "a drag clicked"; });
  EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1);
  Drag(PixelOf("Donuts"), PixelOf("Donuts") - Vec2(0, 70), 0.1);
  // The finger alone does not reach the end; the speed left at release does the rest during the
  // next two seconds.
  EXPECT_LT(Scrolled(), 200);
  RunSeconds(2);
  EXPECT_NEAR(view.VerticalNormalizedPosition(), 0, 1e-4);
  EXPECT_EQ(view.velocity, Vec2(0));
}

TEST_F(Gallery, ATapOnCoastingContentOnlyStopsIt) {
  int clicks = 0;
  // The lambda refers to a local variable and belongs to no object, so it is marked as unowned;
  // clicks has to outlive every tap here.
  Get<Button>("Donuts").onClick.Add(Callback<>::Unowned([&clicks] { ++clicks; }));
  Get<ScrollView>("Treats").velocity = {0, 600};
  TapOn("Donuts");
  RunSeconds(0.5);
  EXPECT_EQ(clicks, 0);
  // Half a second at 600 units per second would carry the content far beyond 1.
  EXPECT_LT(Scrolled(), 1);
  TapOn("Donuts");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Gallery, AScrollViewStretchesPastItsEndUnlessClamped) {
  const Vec2 start = PixelOf("Treats");
  for (const auto movement : {ScrollView::MovementType::Elastic, ScrollView::MovementType::Clamped}) {
    Get<ScrollView>("Treats").movementType = movement;
    Drag(start, start + Vec2(0, 200));
    // One comparison covers both modes: elastic content must go beyond -20, clamped content must
    // not.
    EXPECT_EQ(Scrolled() < -20, movement == ScrollView::MovementType::Elastic);
    EXPECT_GT(Scrolled(), -200);
    RunSeconds(1);
    // The content has to be back at its start, as the second pass begins from there.
    EXPECT_NEAR(Scrolled(), 0, 0.01F);
  }
}

TEST_F(Gallery, TheWheelAndTheScrollbarMoveTheContentAndShortContentHasNoBar) {
  ScrollView& view = Get<ScrollView>("Treats");
  TapOn("Treats");
  Wheel(-1);
  EXPECT_NEAR(Scrolled(), view.scrollSensitivity, 0.01F);
  // Five notches back are more than the one taken forward, so the content must stop at its start.
  Wheel(5);
  EXPECT_NEAR(Scrolled(), 0, 0.01F);

  const auto bar = view.GetTransform().Find("Scrollbar").As<RectTransform>();
  const Vec2 onBar = Screen::ToDisplay(ScreenCenterOf(*bar));
  Drag(onBar, onBar + Vec2(0, 200));
  EXPECT_NEAR(view.VerticalNormalizedPosition(), 0, 1e-4);

  // What remains is shorter than the view, so the content returns to the start and the bar is
  // hidden.
  for (const auto name : {"Pies", "Buns"}) Get(name).GetObject().SetActive(false);
  RunSeconds(1);
  EXPECT_NEAR(Scrolled(), 0, 0.01F);
  EXPECT_FALSE(bar->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace engine
