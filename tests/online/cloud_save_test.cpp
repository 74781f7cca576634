/*
 * Runs CloudManager's upload, download and conflict handling against a back end that keeps one
 * text in memory. The fixture installs that back end and a signed-in player, and it records each
 * upload status. A sign-in downloads the cloud's text and compares it with the device's save; if
 * both date and values differ, the player is asked which to keep. Until that is settled, uploading
 * stays barred, so neither save overwrites the other unasked.
 */
#include <gmock/gmock.h>

#include "engine/preferences/preferences.h"
#include "engine/types/field_json.h"
#include "foundation/save/save_manager.h"
#include "online/cloud/cloud_data.h"
#include "online/cloud/cloud_manager.h"
#include "online/cloud/google/google_authentication_manager.h"
#include "online/cloud/views/cloud_data_view.h"
#include "online/firebase/firebase_manager.h"
#include "online/sign_in/auth_view_controller.h"
#include "support/regular.h"

namespace {

using engine::Callback;
using test::Offers;
using test::Shows;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A back end that works.
struct Locker : GoogleAuthenticationManager {
  // Both overrides call back before they return, so the tests see the outcome without running
  // frames for it.
  void UploadData(const std::string& rawData, Callback<CloudUploadStatus> done) override {
    blob = rawData;
    done(CloudUploadStatus::UploadSuccess);
  }
  void DownloadData(Callback<CloudDownloadStatus> done) override {
    // The callback carries only a status, so the text has to be in currentUser.raw before it is
    // called.
    CloudManager::Instance()->currentUser.raw = blob;
    done(CloudDownloadStatus::DownloadSuccess);
  }

  std::string blob;
};

class CloudSave : public testing::Test {
 protected:
  CloudSave() {
    // The manager takes ownership here. The fixture's pointer serves to look at the blob and must
    // not be deleted.
    GlimAuthenticationManager::Instance()->GoogleAuthenticationManager.reset(locker);
    engine::Preferences::SetString("AuthProvider", "google.com");
    cloud->currentUser.uid = "player-1";
    engine::FindComponent<AuthViewController>()->SwitchToCloudDataView();
    CloudManager::OnUploadStatusChanged.Add(cloud,
                                            [this](CloudUploadStatus status) { uploads.push_back(status); });
  }

  /// Leaves a save with that many Coins in the cloud, and a fresh one on the device.
  void UploadFromAnotherDevice(const std::string& coins) {
    // The backup is made before the coins change and restored after the upload, so the cloud keeps
    // the new amount while the device returns to its fresh state. Errors and statuses from this
    // preparation are then dropped, so the tests count only their own.
    SaveManager::Serialize();
    const std::string fresh = SaveManager::MakeBackup();
    game.Set("Currencies/Coins", coins);
    cloud->UploadDataToCloud();
    ASSERT_TRUE(SaveManager::RestoreBackup(fresh));
    game.log.TakeErrors();
    uploads.clear();
  }

  /// Whether the player is then asked to choose.
  bool SignIn() {
    // A session checks its save once, so the mark is cleared first; otherwise the login would find
    // no conflict.
    cloud->SetSaveChecked(false);
    FirebaseManager::Instance()->RaiseEventOnLoginSuccess();
    game.RunFrames();
    // True only if that message is the single error logged. Taking the errors also empties the log
    // for the next sign-in.
    return testing::Value(game.log.TakeErrors(), ElementsAre(HasSubstr("Data does not match")));
  }

  // Members are built in the order of declaration, so the world has to come first:
  // CloudManager::Instance() below needs it.
  test::Sandbox game{{.scene = "Account"}};
  engine::Ref<CloudManager> cloud = CloudManager::Instance();
  Locker* locker = new Locker;
  std::vector<CloudUploadStatus> uploads;
};

TEST_F(CloudSave, AnUploadHoldsEachRecordOnceWithTheLatestValues) {
  // No check has cleared uploading yet, so this is denied, while the direct UploadDataToCloud
  // below still goes through.
  cloud->UploadLocalSave();
  EXPECT_THAT(uploads, ElementsAre(CloudUploadStatus::UploadDenied));
  // The record is initialized once before the upload, and the blob must still hold just two
  // entries, not doubled ones.
  cloud->GetCloudData()->Initialize();
  game.Set("Currencies/Coins", "4321");
  cloud->UploadDataToCloud();

  const auto entries = CloudDictionary::FromJson(locker->blob).keyValueList;
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[1].Key + entries[1].Value, R"(CloudAvatarData{"avatarDatas":[]})");
  EXPECT_THAT(entries[0].Value, HasSubstr(R"("value":"4321","icon":null,"lexiwellID":"Cloud_Coins"})"));
  const auto record = cloud->GetCloudData();
  EXPECT_THAT(record->saveManagerData, AllOf(HasSubstr("4321"), HasSubstr(record->saveGUID)));
  EXPECT_EQ(record->date, std::to_string(engine::DateTime::Now().Ticks()));
  EXPECT_EQ(game.Saved("System/CloudID"), "player-1");
}

TEST_F(CloudSave, OnlyDifferentValuesOfDifferentDatesAreAConflict) {
  cloud->UploadDataToCloud();
  game.Set("Currencies/Coins", "7");
  EXPECT_FALSE(SignIn()) << "the same date";
  game.Set("System/SaveDate", "2026-01-01 00:00:00.0000000");
  // 100 is the amount of a fresh save and so the one uploaded above. The dates now differ but the
  // values agree, which settles the check and allows uploading.
  game.Set("Currencies/Coins", "100");
  EXPECT_FALSE(SignIn()) << "the same values";
  EXPECT_TRUE(cloud->CanUpload());
  game.Set("Currencies/Coins", "7");
  cloud->DownloadDataFromCloud();
  EXPECT_TRUE(cloud->CanUpload()) << "one check a session";
  // Leaving and returning clears the mark, so the next sign-in compares again. By now both the
  // date and the coins differ, and the player is asked.
  game.Do("pause");
  game.Do("resume");
  EXPECT_FALSE(cloud->SaveChecked());
  EXPECT_TRUE(SignIn());
}

TEST_F(CloudSave, AFreshDeviceIsAskedAndMayKeepTheCloudsSave) {
  UploadFromAnotherDevice("4321");
  ASSERT_TRUE(SignIn());
  // Uploading stays barred while the choice is open, so the fresh save with 100 coins cannot
  // replace the one with 4321.
  EXPECT_FALSE(cloud->CanUpload());
  EXPECT_TRUE(cloud->areDifferentAccounts);
  EXPECT_THAT(game.Look(), AllOf(Shows("x4321 Coins"), Shows("x100 Coins")));
  game.TapButton("KeepCloudButton");
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Restore"));
  EXPECT_EQ(game.Saved("Currencies/Coins"), "4321");
  EXPECT_THAT(game.Look(), AllOf(Shows("x4321 Coins"), Offers("UploadButton")));
}

TEST_F(CloudSave, KeepingTheLocalSaveUploadsIt) {
  UploadFromAnotherDevice("4321");
  ASSERT_TRUE(SignIn());
  game.TapButton("KeepLocalButton");
  EXPECT_THAT(uploads, ElementsAre(CloudUploadStatus::UploadSuccess));
  // The record is a string inside the blob's JSON, so the quotes around its values are escaped
  // there.
  EXPECT_THAT(locker->blob, Not(HasSubstr(R"(\"4321\")")));
  EXPECT_FALSE(SignIn());
}

TEST_F(CloudSave, ADamagedDownloadHarmsNeitherSave) {
  const auto blobOf = [](std::string record) {
    return engine::ToJson(CloudDictionary({{"CloudData", record}}));
  };
  // The blobs are a text cut short, a record that is a list, and a record whose entries are null
  // and a number. None leads to a question, and none allows an upload over the cloud's save.
  for (const std::string& blob :
       {std::string("{\"keyValueList\":[{"), blobOf("[1]"), blobOf(R"({"cloudDatas":[null,7]})")}) {
    locker->blob = blob;
    EXPECT_FALSE(SignIn()) << blob;
    EXPECT_FALSE(cloud->CanUpload()) << blob;
  }
  // This record can be read far enough to show 9 coins and ask, but its saveManagerData is broken.
  // Choosing it therefore restores nothing: the device keeps its 100 coins and uploading stays
  // barred.
  locker->blob =
      blobOf(R"({"date":"x","saveManagerData":"{","cloudDatas":[null,{"value":"9"},{},{},{},{}]})");
  ASSERT_TRUE(SignIn());
  EXPECT_THAT(game.Look(), Shows("x9 Coins"));
  game.TapButton("KeepCloudButton");
  game.log.TakeErrors();
  EXPECT_EQ(game.Saved("Currencies/Coins"), "100");
  EXPECT_FALSE(cloud->CanUpload());
}

TEST_F(CloudSave, WithoutABackEndNothingHappens) {
  for (const std::string provider : {"apple.com", ""}) {
    engine::Preferences::SetString("AuthProvider", provider);
    cloud->DownloadDataFromCloud();
    cloud->UploadDataToCloud();
    cloud->DeleteUser();
    // An empty provider logs one error for each of the three calls, while "apple.com" passes
    // silently.
    EXPECT_EQ(game.log.TakeErrors().size(), provider.empty() ? 3 : 0);
  }
  EXPECT_FALSE(cloud->CanUpload() || CloudManager::SaveDate().saved());
  EXPECT_EQ(locker->blob, "");
}

}  // namespace
