/*
 * Exercises Prefs against a real prefs.json in the fixture's temporary folder, covering normal
 * use, malformed content and failing reads and writes. Prefs answers from memory, so a test that
 * wants to know what reached the disk calls Reload first and then reads the values back. Faults
 * are injected through static switches in AtomicFile and FileSystem; tests turn them off again
 * before they check recovery, and the fixture's teardown clears them in case a test stops early.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "StorageFixture.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Prefs.h"

using platform::DataFolder;
using platform::FileSystem;
using platform::LogLevel;
using platform::Prefs;

class PrefsTest : public StorageTest {
protected:
    /// Forgets what is in memory, so the next call reads prefs.json again.
    void Reload() { DataFolder::Set(Folder()); }
    // Changes the file behind the back of Prefs, so values already in memory stay until Reload. A
    // failing ASSERT in here only leaves this helper; the calling test carries on.
    void WritePrefsFile(std::string_view text) {
        ASSERT_TRUE(FileSystem::WriteText(Folder() / "prefs.json", text));
    }
};

TEST_F(PrefsTest, ValuesSurviveAReload) {
    Prefs::SetInt("Level", 4);
    Prefs::SetInt("Coins", 1200);
    Prefs::SetInt("Coins", 1300);
    Prefs::SetInt("Lowest", INT_MIN);
    Prefs::SetInt("Highest", INT_MAX);
    Reload();
    EXPECT_EQ(Prefs::GetInt("Level"), 4);
    EXPECT_EQ(Prefs::GetInt("Coins"), 1300);
    EXPECT_EQ(Prefs::GetInt("Lowest"), INT_MIN);
    EXPECT_EQ(Prefs::GetInt("Highest"), INT_MAX);
    EXPECT_TRUE(Prefs::HasKey("Level"));
    EXPECT_FALSE(Prefs::HasKey("Missing"));
    EXPECT_EQ(Prefs::GetInt("Missing"), 0);
    EXPECT_EQ(Prefs::GetInt("Missing", 7), 7);
}

TEST_F(PrefsTest, SeveralValuesAreWrittenTogetherOrNotAtAll) {
    ASSERT_TRUE(Prefs::SetInts({{"Level", 4}, {"Coins", 1200}}));
    // Breaks off the write after three bytes, so a save that wrote straight into prefs.json would
    // leave it truncated and the old values would be lost.
    platform::AtomicFile::SetFailAfterBytesForTesting(3);
    log.ExpectError("prefs.json");
    EXPECT_FALSE(Prefs::SetInts({{"Level", 5}, {"Coins", 1300}}));
    platform::AtomicFile::SetFailAfterBytesForTesting(std::nullopt);
    Reload();
    EXPECT_EQ(Prefs::GetInt("Level"), 4);
    EXPECT_EQ(Prefs::GetInt("Coins"), 1200);
    EXPECT_TRUE(Prefs::SetInts({{"Level", 5}, {"Coins", 1300}}));
    Reload();
    EXPECT_EQ(Prefs::GetInt("Level"), 5);
    EXPECT_EQ(Prefs::GetInt("Coins"), 1300);
}

TEST_F(PrefsTest, EachDataFolderHasItsOwnPreferences) {
    const auto first = Folder();
    Prefs::SetInt("Level", 4);
    // The second folder lies inside the first, so the fixture's teardown removes both.
    DataFolder::Set(first / "other");
    EXPECT_FALSE(Prefs::HasKey("Level"));
    Prefs::SetInt("Level", 9);
    DataFolder::Set(first);
    EXPECT_EQ(Prefs::GetInt("Level"), 4);
}

TEST_F(PrefsTest, DeletedKeysStayDeletedAfterAReload) {
    Prefs::SetInt("Level", 4);
    Prefs::SetInt("Coins", 1200);
    Prefs::DeleteKey("Level");
    Prefs::DeleteKey("NeverSet");
    EXPECT_FALSE(Prefs::HasKey("Level"));
    EXPECT_EQ(Prefs::GetInt("Level", -1), -1);
    Reload();
    EXPECT_FALSE(Prefs::HasKey("Level"));
    EXPECT_EQ(Prefs::GetInt("Coins"), 1200);

    Prefs::DeleteAll();
    Reload();
    EXPECT_FALSE(Prefs::HasKey("Coins"));
}

TEST_F(PrefsTest, AMalformedFileKeepsItsReadableEntriesAndWarnsAboutTheRest) {
    struct Case {
        std::string content;
        std::map<std::string, int> kept;
        std::vector<std::string> warnings;
    };
    // Text that does not parse as a whole yields nothing, even the Level that stands before the
    // cut in the third case. In a valid object each entry is judged alone: 4294967296 is 2^32,
    // which would become 0 if cut to 32 bits, and -2147483649 is one below INT_MIN, so both are
    // refused with a warning instead of being wrapped or clamped.
    const std::vector<Case> cases{
        {"this is not json", {}, {"not valid JSON"}},
        {"", {}, {"not valid JSON"}},
        {R"({"Level": 3,)", {}, {"not valid JSON"}},
        {"[1, 2]", {}, {"expected an object", "array"}},
        {R"({"Level": 3, "Name": "Ann", "Volume": 0.5, "Huge": 4294967296, "Low": -2147483649,
            "Nested": {"a": 1}, "Flag": true, "Nothing": null, "Coins": -20})",
         {{"Level", 3}, {"Coins", -20}},
         {"'Name'", "'Volume'", "'Huge'", "'Low'", "'Nested'", "'Flag'", "'Nothing'"}},
    };
    for (const auto& [content, kept, warnings] : cases) {
        SCOPED_TRACE(content);
        WritePrefsFile(content);
        Reload();
        // The file is read by the first Prefs call after Reload, not by Reload itself, so clearing
        // here drops older lines without losing the warnings under test.
        log.Clear();
        // INT_MIN as the fallback makes a lost entry differ from every expected value.
        for (const auto& [key, value] : kept) EXPECT_EQ(Prefs::GetInt(key, INT_MIN), value) << key;
        EXPECT_FALSE(Prefs::HasKey("Name"));
        for (const auto& warning : warnings) {
            EXPECT_TRUE(log.Contains(warning, LogLevel::Warning)) << warning;
        }
        for (const auto& line : log.Lines()) EXPECT_NE(line.text.find("prefs.json"), std::string::npos);
    }
}

TEST_F(PrefsTest, TheNextChangeRewritesAMalformedFileWithWhatWasKept) {
    WritePrefsFile(R"({"Level": 3, "Name": "Ann"})");
    Reload();
    Prefs::SetInt("Coins", 5);
    // Drops the warning about Name from the first read, so that one found at the end could only
    // come from the rewritten file.
    log.Clear();
    Reload();
    EXPECT_EQ(Prefs::GetInt("Level"), 3);
    EXPECT_EQ(Prefs::GetInt("Coins"), 5);
    EXPECT_FALSE(Prefs::HasKey("Name"));
    EXPECT_FALSE(log.Contains("Prefs", LogLevel::Warning));
}

TEST_F(PrefsTest, AFailedSaveKeepsThePreviousFile) {
    Prefs::SetInt("Level", 4);
    platform::AtomicFile::SetFailAfterBytesForTesting(3);
    Prefs::SetInt("Level", 5);
    platform::AtomicFile::SetFailAfterBytesForTesting(std::nullopt);
    log.ExpectError("prefs.json");
    Reload();
    EXPECT_EQ(Prefs::GetInt("Level"), 4);
}

TEST_F(PrefsTest, AFailedWriteIsReportedAndTheNextChangeWritesAgain) {
    ASSERT_TRUE(Prefs::SetInt("Level", 4));
    ASSERT_TRUE(Prefs::SetInt("Sound", 1));
    platform::AtomicFile::SetFailAfterBytesForTesting(3);
    log.ExpectError("cannot replace '" + (Folder() / "prefs.json").string() + "'");
    EXPECT_FALSE(Prefs::SetInt("Level", 5));
    EXPECT_FALSE(Prefs::DeleteKey("Sound"));
    // Memory already holds 5 at this point, so comparing with memory alone would wrongly report
    // success; the result has to tell whether the file is up to date.
    EXPECT_FALSE(Prefs::SetInt("Level", 5)) << "the file still holds 4";
    EXPECT_EQ(Prefs::GetInt("Level"), 5) << "this run goes on with the new value";
    platform::AtomicFile::SetFailAfterBytesForTesting(std::nullopt);

    EXPECT_TRUE(Prefs::SetInt("Level", 5)) << "the same value again is written this time";
    Reload();
    EXPECT_EQ(Prefs::GetInt("Level"), 5);
    EXPECT_FALSE(Prefs::HasKey("Sound")) << "the failed deletion is written with it";
}

TEST_F(PrefsTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    ASSERT_TRUE(Prefs::SetInt("ConsentGiven", 1));
    ASSERT_TRUE(Prefs::SetInt("Level", 4));
    const auto before = FileSystem::ReadText(Folder() / "prefs.json");
    // Must be switched on before Reload, so that the next read of the file runs into it.
    FileSystem::SetReadFailureForTesting("Input/output error");
    Reload();
    log.ExpectError("cannot read '" + (Folder() / "prefs.json").string() + "'");
    EXPECT_EQ(Prefs::GetInt("Level", -1), -1);
    log.ExpectError("not writing over '" + (Folder() / "prefs.json").string() + "'");
    EXPECT_FALSE(Prefs::SetInt("Level", 5));
    EXPECT_EQ(Prefs::GetInt("Level"), 5) << "the change lasts for this run";
    FileSystem::SetReadFailureForTesting(std::nullopt);
    // Compared only once the fault is off, because ReadText is subject to it too. Had the refused
    // save gone through, the file would hold Level alone and ConsentGiven would be gone.
    EXPECT_EQ(FileSystem::ReadText(Folder() / "prefs.json"), before);

    Reload();  // the disk reads again
    EXPECT_EQ(Prefs::GetInt("ConsentGiven"), 1);
    EXPECT_TRUE(Prefs::SetInt("Level", 5));
}
