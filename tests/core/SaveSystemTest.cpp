/*
 * Covers the life of the saved progress: creating, saving, loading, resetting and deleting the
 * file, and what happens when the disk fails. InitializeGame loads the file into the single
 * SaveData instance, or writes the defaults when there is none; SaveProgress writes it with a
 * SHA-256 digest, and the next load compares that digest to notice changes. Tests imitate a new
 * start by clearing the instance and initialising again. Disk faults come from static switches in
 * the file classes, so a test has to turn them off again before it relies on the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "GameCoreFixture.h"
#include "core/GameManager.h"
#include "core/JsonHelper.h"
#include "core/SaveData.h"
#include "core/TVK_SaveSystem.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Sha256.h"

using namespace VantrelInteractive::Tavrik;
using platform::FileSystem;
using platform::LogLevel;

namespace {

// Compared as exact text, both to demand the warning after an edit and to rule it out after a read
// or write failure.
constexpr const char* kResetWarning = "Save file modification detected, Resetting your progress !";

// The whole file of a first start, with the digest left empty: the text the digest is taken over.
constexpr const char* kDefaultFileWithoutDigest = R"({
    "MusicVolume": 1.0,
    "SFXVolume": 1.0,
    "Level": 1,
    "Coins": 0,
    "PlayersData": [],
    "VantrelAdsCounter": 0,
    "VantrelAdsConditionalCounter": 0,
    "hashOfSaveData": ""
})";

// Replaces the first match only. A missing match fails the test, so an edit that changes nothing
// cannot pass unnoticed.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class SavedProgress : public game_testing::GameCoreFixture {
protected:
    SavedProgress() { WriteResource("VantrelInteractive/Tavrik/TVKSettings", R"({"EnableLogs": true})"); }
    // The failure switch is static and outlives the fixture, so it is cleared here too, for tests
    // that end early on a failed assertion.
    ~SavedProgress() override { FileSystem::SetReadFailureForTesting(std::nullopt); }

    std::filesystem::path SavePath() const { return dataDir() / "SavedGame.json"; }
    std::string SavedText() const { return FileSystem::ReadText(SavePath()).value_or("<no file>"); }

    /// A later start of the game: the progress is loaded again by the first initialisation.
    void Restart() {
        // Without clearing, InitializeGame would find the progress in place and not read the file
        // again.
        SaveData::ClearInstance();
        GameManager::Instance().InitializeGame();
    }

    /// Progress a player could have, saved as the game saves it.
    void SaveSomeProgress() {
        GameManager::Instance().InitializeGame();
        SaveData& data = *SaveData::Instance();
        data.Level = 4;
        data.Coins = 120;
        data.PlayersData = {PlayerData(true), PlayerData(false)};
        data.VantrelAdsConditionalCounter = 3;
        ASSERT_TRUE(TVK_SaveSystem::SaveProgress());
        // Drops the messages of the initial start and save, so that later counts cover only what
        // the test itself causes.
        log.Clear();
    }
};

}  // namespace

TEST_F(SavedProgress, FirstStartWritesTheDefaultsInKeyOrderWithTheDigestOfTheirText) {
    ASSERT_FALSE(FileSystem::Exists(SavePath()));
    GameManager::Instance().InitializeGame();

    // A file cannot contain the digest of its own final text, so the digest is taken while its
    // field is still empty and filled in afterwards.
    const std::string digest = platform::Sha256::Hex(std::string_view(kDefaultFileWithoutDigest));
    ASSERT_EQ(digest.size(), 64u);
    EXPECT_EQ(SavedText(), Replaced(kDefaultFileWithoutDigest, R"("hashOfSaveData": "")",
                                    R"("hashOfSaveData": ")" + digest + "\""));
    // Even after the digest has been stored in the instance, this text shows the field empty; it
    // is the input of the hash, not a copy of the file.
    EXPECT_EQ(TVK_SaveSystem::SaveObjectJSON(), kDefaultFileWithoutDigest);
    EXPECT_EQ(SaveData::Instance()->hashOfSaveData, digest);
    EXPECT_TRUE(log.Contains("Tavrik: Game save file successfully created at: " + SavePath().string(),
                             LogLevel::Info));
    EXPECT_FALSE(log.Contains("successfully loaded"));
}

TEST_F(SavedProgress, TheDigestIgnoresTheVolumesAndCoversEverythingElse) {
    SaveSomeProgress();
    const std::string digest = SaveData::Instance()->hashOfSaveData;
    SaveData::Instance()->MusicVolume = 0.3f;
    SaveData::Instance()->SFXVolume = 0.0f;
    // HashGenerator hashes the text as it is, so the volumes have to be neutralised in
    // SaveObjectJSON: changing them to 0.3 and 0 must still give the same text and digest.
    EXPECT_EQ(TVK_SaveSystem::HashGenerator(TVK_SaveSystem::SaveObjectJSON()), digest);
    // One flag of one player is enough to change the digest.
    SaveData::Instance()->PlayersData[1].isUnlocked = true;
    EXPECT_NE(TVK_SaveSystem::HashGenerator(TVK_SaveSystem::SaveObjectJSON()), digest);
}

TEST_F(SavedProgress, AnUntouchedFileLoadsBackAsSaved) {
    SaveSomeProgress();
    Restart();
    const SaveData& data = *SaveData::Instance();
    EXPECT_EQ(data.Level, 4);
    EXPECT_EQ(data.Coins, 120);
    ASSERT_EQ(data.PlayersData.size(), 2u);
    EXPECT_TRUE(data.PlayersData[0].isUnlocked);
    EXPECT_FALSE(data.PlayersData[1].isUnlocked);
    EXPECT_EQ(data.VantrelAdsConditionalCounter, 3);
    // Only the file can supply these values, as Restart cleared the instance before loading.
    EXPECT_TRUE(log.Contains("Tavrik: Game save file successfully loaded from: " + SavePath().string()));
    EXPECT_FALSE(log.Contains(kResetWarning));
}

TEST_F(SavedProgress, AFileEditedByHandIsResetToTheDefaultsUnlessOnlyAVolumeChanged) {
    struct Case {
        const char* what;
        std::string from, to;
        bool reset;
    };
    // Each case makes one edit to the saved text, and reset tells whether the load must refuse it.
    // The volume case comes last: SaveSomeProgress does not set the volumes, so its 0.25 would be
    // carried into a following case.
    const Case cases[] = {
        {"coins raised", R"("Coins": 120)", R"("Coins": 99999)", true},
        {"a character unlocked", R"("isUnlocked": false)", R"("isUnlocked": true)", true},
        {"the digest removed", R"(,
    "hashOfSaveData")",
         R"(,
    "removed")",
         true},
        {"the digest in upper case", "\"hashOfSaveData\": \"", "\"hashOfSaveData\": \"ABCDEF", true},
        {"coins of the wrong kind", R"("Coins": 120)", R"("Coins": "plenty")", true},
        {"not JSON any more", R"("Level": 4,)", R"("Level": 4,,)", true},
        {"the music volume lowered", R"("MusicVolume": 1.0)", R"("MusicVolume": 0.25)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveSomeProgress();
        ASSERT_TRUE(FileSystem::WriteText(SavePath(), Replaced(SavedText(), c.from, c.to)));
        Restart();

        const SaveData& data = *SaveData::Instance();
        // SaveSomeProgress cleared the log, so the count belongs to this case alone. An exact 1
        // also rules out a second reset during the same start.
        EXPECT_EQ(log.Count(kResetWarning), c.reset ? 1 : 0);
        // Expected in both branches: a reset start still ends with a successful load, that of the
        // defaults.
        EXPECT_TRUE(log.Contains("Game save file successfully loaded from: "));
        if (c.reset) {
            EXPECT_TRUE(log.Contains(kResetWarning, LogLevel::Warning));
            EXPECT_EQ(data.Level, 1);
            EXPECT_EQ(data.Coins, 0);
            EXPECT_TRUE(data.PlayersData.empty());
            // The reset must reach the disk as well. Otherwise the edited file would be found and
            // reset again at the next start.
            EXPECT_EQ(SavedText(), Replaced(kDefaultFileWithoutDigest, R"("hashOfSaveData": "")",
                                            R"("hashOfSaveData": ")" + data.hashOfSaveData + "\""));
        } else {
            EXPECT_EQ(data.Coins, 120);
            EXPECT_FLOAT_EQ(data.MusicVolume, 0.25f);
        }
        // Leaves no instance behind, so the InitializeGame at the start of the next case reads the
        // file as this case left it.
        SaveData::ClearInstance();
    }
}

TEST_F(SavedProgress, ASaveThatFailsPartWayLeavesThePreviousProgressIntact) {
    SaveSomeProgress();
    const std::string before = SavedText();
    SaveData::Instance()->Coins = 5000;
    // Writing stops after 40 bytes, well before the end of the file. The old content can only
    // survive if the new text does not go straight into the save file.
    platform::AtomicFile::SetFailAfterBytesForTesting(std::size_t{40});
    const bool saved = TVK_SaveSystem::SaveProgress();
    platform::AtomicFile::SetFailAfterBytesForTesting(std::nullopt);

    EXPECT_FALSE(saved);
    log.ExpectError(SavePath().string());
    EXPECT_EQ(SavedText(), before);
    Restart();
    // The 5000 existed only in memory; the restart brings back the 120 of the last complete save.
    EXPECT_EQ(SaveData::Instance()->Coins, 120);
    EXPECT_FALSE(log.Contains(kResetWarning));
}

TEST_F(SavedProgress, AFirstSaveThatFailsIsNotReportedAsCreated) {
    // Fails before the first byte, so the very first save leaves no file at all, not even an empty
    // one.
    platform::AtomicFile::SetFailAfterBytesForTesting(std::size_t{0});
    GameManager::Instance().InitializeGame();
    platform::AtomicFile::SetFailAfterBytesForTesting(std::nullopt);
    log.ExpectError("No space left on device");
    EXPECT_FALSE(log.Contains("successfully created"));
    EXPECT_FALSE(FileSystem::Exists(SavePath()));
    ASSERT_NE(SaveData::Instance(), nullptr) << "the game goes on with the defaults";
    EXPECT_EQ(SaveData::Instance()->Level, 1);
}

TEST_F(SavedProgress, AFileThatCannotBeReadIsKeptWhileTheRunPlaysOnTheDefaults) {
    SaveSomeProgress();
    const std::string before = SavedText();
    FileSystem::SetReadFailureForTesting("Input/output error");
    Restart();
    log.ExpectError("FileSystem: cannot read '" + SavePath().string() + "': Input/output error");
    log.ExpectError("the save file " + SavePath().string() + " cannot be read");
    // A read error must not be treated like a changed file: a reset would write the defaults over
    // progress that may still be intact.
    EXPECT_FALSE(log.Contains(kResetWarning));
    EXPECT_FALSE(log.Contains("successfully loaded"));
    ASSERT_NE(SaveData::Instance(), nullptr);
    EXPECT_EQ(SaveData::Instance()->Coins, 0);

    SaveData::Instance()->Level = 2;
    EXPECT_FALSE(TVK_SaveSystem::SaveProgress()) << "a save would wipe the progress the file may hold";
    log.ExpectError("not saving over " + SavePath().string());
    // SavedText reads through the same FileSystem, so the failure has to be lifted before the file
    // can be compared.
    FileSystem::SetReadFailureForTesting(std::nullopt);
    EXPECT_EQ(SavedText(), before);

    Restart();  // the disk reads again: the progress is back and saves go on
    EXPECT_EQ(SaveData::Instance()->Coins, 120);
    EXPECT_TRUE(TVK_SaveSystem::SaveProgress());
}

TEST_F(SavedProgress, ASaveFileThatCannotBeExaminedIsNotTakenForAMissingOne) {
    // Opening a link that points to itself fails with an error other than "not found". Taking that
    // for a missing file would start a new save in its place.
    std::filesystem::create_symlink(SavePath().filename(), SavePath());  // a link to itself
    GameManager::Instance().InitializeGame();
    log.ExpectError("FileSystem: cannot read '" + SavePath().string() + "'");
    log.ExpectError("the save file " + SavePath().string() + " cannot be read");
    EXPECT_FALSE(log.Contains("successfully created"));
    EXPECT_TRUE(std::filesystem::is_symlink(SavePath())) << "replaced by a new save";
}

TEST_F(SavedProgress, DeletingAFileThatCannotBeReadAllowsSavingAgain) {
    SaveSomeProgress();
    FileSystem::SetReadFailureForTesting("Input/output error");
    Restart();
    log.ExpectError("FileSystem: cannot read '" + SavePath().string() + "': Input/output error");
    log.ExpectError("the save file " + SavePath().string() + " cannot be read");
    // Deleting works while reading still fails, and it lifts the block on saving: with the file
    // gone there is no unread progress left to protect.
    TVK_SaveSystem::DeleteProgress();
    FileSystem::SetReadFailureForTesting(std::nullopt);
    EXPECT_TRUE(TVK_SaveSystem::SaveProgress());
    // The progress in memory is still the defaults that the failed load fell back to, so Coins is
    // 0 and not 120.
    EXPECT_EQ(SaveData::Instance()->Coins, 0);
}

TEST_F(SavedProgress, AHeldInstanceReadsTheNewProgressAfterAReset) {
    SaveSomeProgress();
    // The pointer is kept over ClearInstance on purpose: code holding one must see the new values,
    // so the instance has to stay at the same address.
    SaveData* held = SaveData::Instance();
    // The main menu's reset.
    SaveData::ClearInstance();
    TVK_SaveSystem::DeleteProgress();
    // LoadProgress fills an existing instance and only reports an error without one, so fresh
    // defaults are set first. The file is already deleted by then, so the old 120 coins cannot
    // return.
    SaveData::SetInstance(SaveData{});
    TVK_SaveSystem::LoadProgress();
    EXPECT_EQ(SaveData::Instance(), held);
    EXPECT_EQ(held->Coins, 0);
    EXPECT_TRUE(held->PlayersData.empty());

    // The reset of a tampered file.
    held->Coins = 40;
    ASSERT_TRUE(TVK_SaveSystem::SaveProgress());
    // Changing 40 to 41 leaves the stored digest as it was, so the two no longer match and the
    // restart resets the progress, again in the held object.
    ASSERT_TRUE(FileSystem::WriteText(SavePath(), Replaced(SavedText(), R"("Coins": 40)", R"("Coins": 41)")));
    Restart();
    EXPECT_TRUE(log.Contains(kResetWarning));
    EXPECT_EQ(SaveData::Instance(), held);
    EXPECT_EQ(held->Coins, 0);
}

TEST_F(SavedProgress, WithoutAnInstanceNothingIsWrittenAndTheCallSaysSo) {
    // InitializeGame is never called here, so there is no instance; saving and loading each log
    // one message, which makes the count 2.
    EXPECT_FALSE(TVK_SaveSystem::SaveProgress());
    TVK_SaveSystem::LoadProgress();
    EXPECT_EQ(log.Count("no progress to"), 2);
    log.ExpectError("no progress to");
    EXPECT_FALSE(FileSystem::Exists(SavePath()));
}

TEST_F(SavedProgress, DeleteRemovesTheFileAndIgnoresAMissingOne) {
    SaveSomeProgress();
    TVK_SaveSystem::DeleteProgress();
    EXPECT_FALSE(FileSystem::Exists(SavePath()));
    // The second call finds no file and must treat that as done, not as an error.
    TVK_SaveSystem::DeleteProgress();
    EXPECT_FALSE(log.Contains("", LogLevel::Error));
}

TEST(SaveDigest, IsTheSha256OfTheTextInLowerCaseHex) {
    // A fixed value pins the algorithm and the lower-case form. Changing either would make the
    // digests in existing save files mismatch and reset their progress.
    EXPECT_EQ(TVK_SaveSystem::HashGenerator("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(TVK_SaveSystem::HashGenerator("abc"), TVK_SaveSystem::HashGenerator("abc"));
}

TEST(JsonHelperArrays, WrapTheArrayUnderData) {
    const std::vector<PlayerData> players{PlayerData(true), PlayerData(false)};
    // The default output is compact, and the array is wrapped in an object under "Data". The
    // optional second argument asks for line breaks, and FromJson accepts that form too.
    EXPECT_EQ(JsonHelper::ToJson<PlayerData>(players),
              R"({"Data":[{"isUnlocked":true},{"isUnlocked":false}]})");
    EXPECT_NE(JsonHelper::ToJson<PlayerData>(players, true).find('\n'), std::string::npos);

    const auto read = JsonHelper::FromJson<PlayerData>(JsonHelper::ToJson<PlayerData>(players, true));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_TRUE((*read)[0].isUnlocked);

    // An empty array is a valid result with no elements. It differs from the last two inputs,
    // which give no value: one is not JSON, the other is an array without the "Data" object around
    // it.
    const auto empty = JsonHelper::FromJson<PlayerData>(R"({"Data":[]})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_FALSE(JsonHelper::FromJson<PlayerData>("Sorry, no data"));
    EXPECT_FALSE(JsonHelper::FromJson<PlayerData>("[]"));
}
