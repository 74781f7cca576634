/*
 * Loads assets and objects from JSON texts held by a sandbox and checks what the content turns
 * into: shared assets, deep copies, template instances, error messages and streamed handles. The
 * small types at the top describe their fields by name, which is how the JSON reaches them. Most
 * tests use the same few fixture files, in which a cake names a recipe, two recipes name each
 * other and one template contains itself.
 */
#include <gmock/gmock.h>

#include "engine/assets/streaming.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Topping {
  // Cherry has no description of its own and takes this one over, so "target" can be set on it
  // too.
  static void Describe(Type<Topping>& type) { type.Field("target", &Topping::target); }
  // Makes the type polymorphic, so that a Cherry can be held, recognised and destroyed through a
  // pointer to Topping.
  virtual ~Topping() = default;

  Ref<SceneObject> target;
};

struct Cherry : Topping {};

struct Recipe : Asset {
  static void Describe(Type<Recipe>& type) { type.Field("next", &Recipe::next).Field("cake", &Recipe::cake); }

  // The first and second recipes point at each other through this field, so loading must cope with
  // a reference to an asset that is still being read.
  Ref<Recipe> next;
  Ref<SceneObject> cake;
};

struct Cake : Component {
  static void Describe(Type<Cake>& type) {
    type.Field("slices", &Cake::slices)
        .Field("recipe", &Cake::recipe)
        .Field("toppings", &Cake::toppings)
        .Field("onCut", &Cake::onCut)
        .Operation("Add", &Cake::Add);
  }
  // Callable from content as "Cake.Add". The call list passes it either the invoked value or the
  // fixed one given in "with".
  void Add(int count) { slices += count; }

  int slices = 0;
  Ref<Recipe> recipe;
  std::vector<std::unique_ptr<Topping>> toppings;
  CallList<int> onCut;
};

// Of the two cake types the fixture registers this one, yet content names "Cake" as well, so
// registering a type has to make its base known too.
struct Tart : Cake {};

namespace bakery {
struct Loaf : Asset {
  static void Describe(Type<Loaf>& type) { type.Field("grams", &Loaf::grams); }
  int grams = 0;
};
struct Bun : Component {
  static void Describe(Type<Bun>& type) { type.Field("seeds", &Bun::seeds); }
  int seeds = 0;
};
}  // namespace bakery

/// Records that share their last names with the asset `Loaf` and the component `Bun`.
struct Pantry {
  struct Loaf {
    static void Describe(Type<Loaf>& type) { type.Field("flour", &Loaf::flour); }
    int flour = 0;
  };
  struct Bun {
    static void Describe(Type<Bun>& type) { type.Field("eggs", &Bun::eggs); }
    int eggs = 0;
  };
};

class Content : public testing::Test {
 protected:
  Content() {
    Register<Cherry>();
    Register<Recipe>();
    Register<Tart>();
  }

  // Invoking the cake's list with 1 adds 1 through its first call and 100 through its second,
  // which finds the root object by the name "#cake". Starting from 8 slices that makes 109.
  test::Sandbox game{
      {.files = {
           {"templates/fixture/cake.json", R"({
        "Cake": {"slices": 8, "recipe": "fixture/first", "toppings": [{"$type": "Cherry", "target": "#Candle"}],
                 "onCut": ["Cake.Add", {"call": "Cake.Add", "on": "#cake", "with": 100}]},
        "children": [{"name": "Plate", "children": [{"name": "Candle"}]}]})"},
           {"templates/fixture/loop.json", R"({"children": [{"template": "fixture/loop"}]})"},
           {"config/fixture/first.json", R"({"$type": "Recipe", "next": "fixture/second"})"},
           {"config/fixture/second.json",
            R"({"$type": "Recipe", "next": "fixture/first", "cake": "fixture/cake"})"},
           {"config/fixture/spare/third.json", R"({"$type": "Recipe", "next": {"$name": "inner"}})"},
       }}};
};

TEST_F(Content, AssetsAreSharedAndMayFormCycles) {
  const auto cake = Assets::Load<Cake>("fixture/cake");
  // Following the ring twice must lead back to the very same asset, not to a second reading of its
  // file.
  EXPECT_EQ(cake->recipe->next->next, Assets::Load<Recipe>("fixture/first"));
  EXPECT_EQ(cake->recipe->next->cake, &cake->GetObject());
  // A loaded template is an object that exists but is not active in the scene.
  EXPECT_FALSE(cake->GetObject().ActiveInHierarchy());
  // Asking for the wrong type gives an empty reference, just as asking for a path that does not
  // exist does.
  EXPECT_FALSE(Assets::Load<Cake>("fixture/first"));
  EXPECT_FALSE(Assets::Load<Cake>("fixture/none"));
  EXPECT_EQ(Assets::LoadAll<Recipe>("fixture/spare").at(0)->next->Name(), "inner");
}

// A record describes itself once it is first read, so another type of the same last name is no reason for
// content that names an asset or a component to mean something else.
TEST(ContentNames, ANameThatARecordSharesStillMeansTheAssetOrComponent) {
  Register<bakery::Loaf>();
  Register<bakery::Bun>();
  // The records are described after the registrations, so a lookup in which the latest type of a
  // name wins would pick them and fail below.
  TypeOf<Pantry::Loaf>();
  TypeOf<Pantry::Bun>();
  test::Sandbox game{{.files = {{"config/fixture/rye.json", R"({"$type": "Loaf", "grams": 500})"}}}};
  EXPECT_EQ(Assets::Load<bakery::Loaf>("fixture/rye")->grams, 500);
  EXPECT_EQ(game.Spawn(R"({"Bun": {"seeds": 3}})")->GetComponent<bakery::Bun>()->seeds, 3);
}

TEST_F(Content, ACopyIsDeepAndPointsIntoItself) {
  const auto original = Assets::Load<Cake>("fixture/cake");
  const auto copy = Instantiate(original);
  EXPECT_EQ(copy->Name(), "cake(Clone)");
  // The recipe is an asset and stays shared, while toppings are copied, keep their derived type
  // and point at the candle inside the copy.
  EXPECT_EQ(copy->recipe, original->recipe);
  EXPECT_TRUE(dynamic_cast<Cherry*>(copy->toppings.at(0).get()));
  EXPECT_EQ(copy->toppings[0]->target->LogName(), "cake(Clone)/Plate/Candle");

  copy->onCut.Invoke(1);
  // Both calls must act on the copy, including the one that named the root object, though the copy
  // has another name: 8 + 1 + 100 = 109.
  EXPECT_EQ(copy->slices, 109);
  EXPECT_EQ(original->slices, 8);
}

TEST_F(Content, InstancesOverrideTheirTemplateAndKeepTheirOwnReferences) {
  const auto table = game.Spawn(R"({"name": "Table", "children": [
      {"name": "Left", "template": "fixture/cake", "Cake": {"slices": 2}},
      {"name": "Right", "template": "fixture/cake", "Tart": {"$replaces": "Cake"},
       "overrides": {"Plate/Candle": {"active": false, "children": [{"name": "Flame"}]}}}]})");
  const auto cakes = table->GetComponentsInChildren<Cake>();
  // The lines below index into the list, so a wrong count has to stop the test here.
  ASSERT_EQ(cakes.size(), 2);
  cakes[1]->onCut.Invoke(1);
  EXPECT_EQ(cakes[0]->slices, 2);
  // The Tart that replaces the Cake keeps the template's slices and calls, so it also gets from 8
  // to 109, while the left cake keeps its own 2.
  EXPECT_EQ(cakes[1].As<Tart>()->slices, 109);
  // Switching off the right candle must not show on the left, which proves that each topping
  // points into its own instance.
  EXPECT_TRUE(cakes[0]->toppings[0]->target->ActiveSelf());
  EXPECT_FALSE(cakes[1]->toppings[0]->target->ActiveSelf());
  EXPECT_TRUE(table->GetTransform().Find("Right/Plate/Candle/Flame"));
}

TEST_F(Content, AMistakeIsReportedWithItsPlace) {
  // Pairs a faulty text with a part of the message it must cause. The first case checks the whole
  // place: source, path of the object, component and field.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": "A", "children": [{"name": "B", "Cake": {"slices": 1.5}}]})",
       "text: A/B: Cake.slices: expected a whole number, found 1.5"},
      {R"({"Cake": {"slice": 1}})", "Cake has no field \"slice\"; its fields are: slices, recipe"},
      {R"({"Pie": {}})", "no type \"Pie\""},
      {R"({"size": 1})", "size: an object has no such member"},
      {R"({"Cake": {"recipe": "fixture/none"}})", "there is no asset \"fixture/none\""},
      {R"({"Cake": {"recipe": "fixture/cake"}})", "is not a Recipe"},
      {R"({"Cake": {"onCut": "Cake.Eat"}})", "Cake has no operation \"Eat\""},
      {R"({"Cake": {"onCut": "SceneObject.SetActive"}})", "needs an argument"},
      {R"({"Cake": {"toppings": [{"target": "#X"}]}, "children": [{"name": "X"}, {"name": "X"}]})",
       "could be"},
      {R"({"template": "fixture/cake", "overrides": {"Fork": {}}})", "0 objects are named \"Fork\""},
      {R"({"template": "fixture/loop"})",
       "templates/fixture/loop.json: loop: the template \"fixture/loop\" contains"},
  };
  for (const auto& [json, message] : cases) {
    EXPECT_THAT([&] { game.Spawn(json); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

TEST_F(Content, AStreamedAssetArrivesLaterAndGoesWithItsLastHandle) {
  const auto byKey = StreamAsset("fixture/spare/third");
  const auto byLabel = StreamLabel("spare");
  const auto missing = StreamAsset("fixture/none");
  // Even a load of small files does not finish within the call that begins it; the frame below
  // completes all three.
  EXPECT_FALSE(byKey->IsDone());
  game.RunFrames();
  const auto recipe = byKey->Result<Recipe>();
  EXPECT_THAT(byLabel->Results<Recipe>(), ElementsAre(recipe));
  EXPECT_TRUE(missing->IsDone() && !missing->Succeeded());

  byKey->Release();
  // Releasing a handle twice must count once. Otherwise the second call would take away the hold
  // that the label's handle still has, and the recipe would be gone too early.
  byKey->Release();
  EXPECT_TRUE(recipe);
  byLabel->Release();
  // The local reference does not keep the asset alive, so it turns empty with the last release.
  EXPECT_FALSE(recipe);
}

}  // namespace
}  // namespace engine
