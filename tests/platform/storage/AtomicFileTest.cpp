#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StorageFixture.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileSystem.h"

using platform::AtomicFile;
using platform::FileSystem;
using platform::LogLevel;

namespace {

std::span<const std::byte> Bytes(std::string_view text) {
    return std::as_bytes(std::span(text));
}

}  // namespace

using AtomicFileTest = StorageTest;

TEST_F(AtomicFileTest, ReplacesTheContentAndLeavesNothingElse) {
    const auto file = Folder() / "progress.json";
    ASSERT_TRUE(AtomicFile::Replace(file, Bytes("first")));
    ASSERT_TRUE(AtomicFile::Replace(file, Bytes("second, longer")));
    EXPECT_EQ(FileSystem::ReadText(file), "second, longer");
    EXPECT_EQ(Entries(), std::vector<std::string>{"progress.json"});
}

TEST_F(AtomicFileTest, AWriteFailingPartWayKeepsTheOldFileAndRemovesTheTemporary) {
    const std::string oldContent = R"({"Level": 7})";
    const std::string newContent = R"({"Level": 8, "Coins": 1200})";
    const auto file = Folder() / "progress.json";
    for (const std::size_t failAfter : {std::size_t{0}, std::size_t{5}, newContent.size() - 1}) {
        SCOPED_TRACE("failing after " + std::to_string(failAfter) + " bytes");
        ASSERT_TRUE(AtomicFile::Replace(file, Bytes(oldContent)));
        log.Clear();
        AtomicFile::SetFailAfterBytesForTesting(failAfter);
        EXPECT_FALSE(AtomicFile::Replace(file, Bytes(newContent)));
        AtomicFile::SetFailAfterBytesForTesting(std::nullopt);
        EXPECT_EQ(FileSystem::ReadText(file), oldContent);
        EXPECT_EQ(Entries(), std::vector<std::string>{"progress.json"});
        log.ExpectError(file.string());
    }
}

TEST_F(AtomicFileTest, AFailedFirstSaveLeavesNoFileAtAll) {
    const auto file = Folder() / "progress.json";
    AtomicFile::SetFailAfterBytesForTesting(2);
    EXPECT_FALSE(AtomicFile::Replace(file, Bytes("content")));
    log.ExpectError("No space left on device");
    EXPECT_TRUE(Entries().empty());
}

TEST_F(AtomicFileTest, TargetsThatCannotBeReplacedFailWithALogLine) {
    std::filesystem::create_directories(Folder() / "taken" / "inside");
    const std::vector<std::filesystem::path> targets{
        Folder() / "missing-folder" / "file.json",  // the temporary cannot be created
        Folder() / "taken",                         // the rename cannot replace a folder
    };
    for (const auto& target : targets) {
        log.Clear();
        EXPECT_FALSE(AtomicFile::Replace(target, Bytes("content"))) << target;
        log.ExpectError("'" + target.string() + "'");
    }
    EXPECT_TRUE(std::filesystem::is_directory(Folder() / "taken" / "inside"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"taken"});
}
