#include "services/local/service_screen.h"

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/text/label.h"

namespace services {

void ServiceScreen::Describe(engine::Type<ServiceScreen>& type) {
  type.Field("backKeyDeclines", &ServiceScreen::backKeyDeclines).Operation("Choose", &ServiceScreen::Choose);
}

namespace {

engine::Ref<ServiceScreen> Load(std::string_view name) {
  return engine::Assets::Load<ServiceScreen>(fmt::format("services/{}", name));
}

}  // namespace

engine::Ref<ServiceScreen> ServiceScreen::Show(std::string_view name, engine::Callback<bool> answered) {
  const auto screen = engine::Instantiate(Load(name));
  engine::KeepAcrossScenes(screen->GetObject());
  screen->answered_ = std::move(answered);
  return screen;
}

void ServiceScreen::Prepare(std::string_view name) { Load(name); }

void ServiceScreen::SetText(std::string_view labelName, std::string text) const {
  Find<engine::Label>(labelName)->text = std::move(text);
}

void ServiceScreen::Choose(bool yes) {
  GetObject().SetActive(false);
  engine::Destroy(GetObject());
  std::exchange(answered_, {})(yes);
}

void ServiceScreen::OnLateFrame() {
  if (backKeyDeclines && engine::Input::KeyPressed(engine::Key::Escape)) Choose(false);
}

}  // namespace services
