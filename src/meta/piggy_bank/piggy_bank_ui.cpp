/*
 * Runs the window that reveals and credits a saved debt of Coins. SetRewardData stores the debt
 * from outside, and PayOut is the one place here that turns it into currency. Opening the window
 * resets its look and starts a wait, then a tween sequence swaps the piggy for the coins and ends
 * in Pay, which shows the buttons. A button press hides the reward and leaves for the next level
 * or the menu.
 */
#include "meta/piggy_bank/piggy_bank_ui.h"

#include "engine/animation/tweens/tweens.h"
#include "engine/core/random.h"
#include "engine/prelude.h"
#include "engine/render/materials/material.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "foundation/save/save_manager.h"
#include "meta/chapters/chapters_manager.h"
#include "meta/levels/world_level_controller.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "puzzle/windows/reward_flight.h"
#include "shell/currency/currency_manager.h"
#include "shell/localization/localization.h"
#include "shell/windows/menu_controller.h"

using namespace engine;
using namespace VantorFramework;
using Game = CustomManagers::VantorCustom_GameController;

namespace {

constexpr const char* kCollection = "Chapters";
constexpr const char* kCoinsToGive = "PiggyBankCoinsToGive";
constexpr double kSuspenseSeconds = 1.5;
constexpr std::array kDialogKeys{"LuckyCat_Dialog_1", "LuckyCat_Dialog_2", "LuckyCat_Dialog_3",
                                 "LuckyCat_Dialog_4", "LuckyCat_Dialog_5"};

std::string RandomDialog() {
  return Lexiwell::Localization::Get(kDialogKeys[Random::Range(0, static_cast<int>(kDialogKeys.size()))]);
}

void SendRevealEvent() {
  const std::string id = ChaptersManager::Instance->CurrentLevelId();
  Game::SendLevelEvent("StartReceivePiggyBankAnim",
                       "Send StartReceivePiggyBankAnim event: " + id + ", level id: ");
}

/// Credits what the piggy bank owes, and gives the amount.
int PayOut() {
  // A missing entry reads as 0, which counts as nothing owed.
  const int coins = SaveManager::GetPersistentVariable(kCollection, kCoinsToGive, 0);
  if (coins <= 0) return 0;
  // The debt is cleared as part of the payment, so a second call pays nothing: with 50 stored, the
  // first call credits and returns 50, the next returns 0.
  PiggyBankUI::SetRewardData(0);
  CurrencyManager::Instance()->AddCurrency(coins, CurrencyType::Coins);
  return coins;
}

}  // namespace

void PiggyBankUI::Describe(Type<PiggyBankUI>& type) {
  type.Base<ChoiceWindow>()
      .Field("NekoContainer", &PiggyBankUI::nekoContainer_)
      .Field("NextLevelButton", &PiggyBankUI::nextLevelButton_)
      .Field("GoToWorldButton", &PiggyBankUI::goToWorldButton_)
      .Field("CoinsContainer", &PiggyBankUI::coinsContainer_)
      .Field("CoinsCounter", &PiggyBankUI::coinsCounter_)
      .Field("piggyObject", &PiggyBankUI::piggyObject_)
      .Field("coinObject", &PiggyBankUI::coinObject_)
      .Field("CoinsText", &PiggyBankUI::coinsText_)
      .Field("DialogText", &PiggyBankUI::dialogText_)
      .Field("flashImage", &PiggyBankUI::flashImage_)
      .Field("piggyMat", &PiggyBankUI::piggyMat_)
      .Field("matFloat", &PiggyBankUI::matFloat_)
      .Field("matUpTime", &PiggyBankUI::matUpTime_)
      .Field("imgUpTime", &PiggyBankUI::imgUpTime_)
      .Field("intervalValue", &PiggyBankUI::intervalValue_)
      .Field("imgDownTime", &PiggyBankUI::imgDownTime_)
      .Field("matDownTime", &PiggyBankUI::matDownTime_)
      .Field("coinsScaleTime", &PiggyBankUI::coinsScaleTime_)
      .Field("coinFlight", &PiggyBankUI::coinFlight_)
      .Operation("OnNextLevelButtonClicked", &PiggyBankUI::OnNextLevelButtonClicked)
      .Operation("OnGoToWorldButtonClicked", &PiggyBankUI::OnGoToWorldButtonClicked);
}

// Replaces the stored amount and does not add to it: 50 set over an unpaid 30 leaves 50. PayOut
// passes 0 to mark the debt as settled.
void PiggyBankUI::SetRewardData(int coins) {
  SaveManager::SetPersistentVariable(kCollection, kCoinsToGive, coins);
}

// Settles without any animation what is still stored when the component starts, so Pay later finds
// just what was set after that.
void PiggyBankUI::OnStart() { PayOut(); }

void PiggyBankUI::OnOpened() {
  for (const auto object : {nekoContainer_, piggyObject_}) object->SetActive(true);
  // The buttons stay hidden until Pay, so no choice can be made here before the coins are
  // credited.
  for (const auto object : {nextLevelButton_, goToWorldButton_, coinsContainer_}) object->SetActive(false);
  if (dialogText_) dialogText_->text = RandomDialog();
  coinsText_->text.clear();
  // Scaled to nothing so that the sequence has something to grow: it brings the coin up to 1.
  coinObject_->GetTransform().SetLocalScale(Vec3(0));
  coinFlight_->Prepare();
  // A reveal that OnDisable killed midway can leave the glow and the flash partly on.
  ClearGlow();
  Log("SHOW WINDOW AND START SHOW REWARDS ANIMATION");
  // If the window opens again within the wait, the earlier call is dropped and one reveal follows,
  // not two.
  suspense_.Stop();
  suspense_ = CallAfter(kSuspenseSeconds, {this, &PiggyBankUI::StartShowRewardsAnimation});
}

void PiggyBankUI::ClearGlow() {
  piggyMat_->SetFloat(matFloat_, 0);
  flashImage_->color.a = 0;
}

void PiggyBankUI::StartShowRewardsAnimation() {
  Log("StartShowRewardsAnimation");
  reveal_.Kill();
  SendRevealEvent();
  ClearGlow();
  const Ref<Graphic> flash = flashImage_;
  // The steps run one after another. With the default times the glow is full at 0.35 s, the flash
  // at 0.5 s, the piggy is swapped at 0.85 s, the flash is gone at 1.1 s, the coin starts to grow
  // at 1.35 s and is full size at 1.6 s, and Pay runs at 1.95 s. The interval after the fade
  // reuses the fade's own time, so changing that time moves the coin by twice as much.
  reveal_ =
      Tweens::NewSequence(this)
          .Append(Tweens::MaterialFloat(piggyMat_, matFloat_, 1, matUpTime_))
          .Append(Tweens::Fade(flash, 1, imgUpTime_))
          .AppendInterval(intervalValue_)
          .AppendCallback({this, &PiggyBankUI::BreakPiggy})
          .Append(Tweens::Fade(flash, 0, imgDownTime_))
          .AppendInterval(imgDownTime_)
          .Append(Tweens::Scale(coinObject_->GetTransform(), 1.0F, coinsScaleTime_).SetEase(Ease::OutBack))
          .Append(Tweens::MaterialFloat(piggyMat_, matFloat_, 0, matDownTime_))
          .OnComplete({this, &PiggyBankUI::Pay});
}

// Runs while the flash is at full strength, which covers the swap.
void PiggyBankUI::BreakPiggy() {
  piggyObject_->SetActive(false);
  coinsContainer_->SetActive(true);
}

void PiggyBankUI::Pay() {
  ShowChoices();
  // PayOut clears the debt, so its result is the one chance to learn the amount. With nothing owed
  // the text reads "+0".
  coinsText_->text = "+" + std::to_string(PayOut());
  coinFlight_->Launch();
}

// Serves both the end of the reveal and a return to this window. On a return it has to bring back
// what a button press hid, hence the coins container, which is already on after a reveal.
void PiggyBankUI::ShowChoices() {
  const int levelIndex = ChaptersManager::Instance->CurrentLevelIndex();
  goToWorldButton_->SetActive(WorldLevelController::Instance->CanShowWorld(levelIndex));
  nextLevelButton_->SetActive(true);
  coinsContainer_->SetActive(true);
}

void PiggyBankUI::LeaveTheReward() {
  coinFlight_->Prepare();
  for (const auto object : {coinsContainer_, coinsCounter_}) object->SetActive(false);
}

void PiggyBankUI::OnNextLevelButtonClicked() {
  // The pressed button goes first, so it cannot be pressed again while the window closes.
  nextLevelButton_->SetActive(false);
  LeaveTheReward();
  SendClickEvent("ClickNextLevel");
  // The next level is passed on as a function, so CloseAnd and not this method decides when it
  // starts.
  CloseAnd(&Game::PlayNextLevel);
}

void PiggyBankUI::OnGoToWorldButtonClicked() {
  SendClickGoToWorldEvent();
  goToWorldButton_->SetActive(false);
  LeaveTheReward();
  MenuController::Instance()->GoBack();
  Game::ReturnToMenu(false);
}
