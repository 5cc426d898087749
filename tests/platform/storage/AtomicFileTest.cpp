/*
 * Checks that replacing a file either puts the whole new content in place or leaves the old file
 * as it was. The tests compare the folder's exact list of names, so a stray temporary fails them
 * as surely as wrong content does. Failures part way are forced through a static setting on
 * AtomicFile, and the clean-up of old temporaries is tested through the process id in their names.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "StorageFixture.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileSystem.h"

using platform::AtomicFile;
using platform::FileSystem;
using platform::LogLevel;

namespace {

// Gives a view, not a copy, so the text must outlive its use. A temporary string passed inside a
// call is fine, as it lives until the full expression ends.
std::span<const std::byte> Bytes(std::string_view text) {
    return std::as_bytes(std::span(text));
}

/// The id of a process that has ended.
pid_t EndedProcess() {
    // The child leaves through _exit so that it runs none of the exit handlers it inherited. The
    // parent then waits for it, because an unreaped child keeps its id and would still look like a
    // process.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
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
    // The new content is 27 bytes long, so the write fails before the first byte, part way, and
    // with 26 written and one to go.
    for (const std::size_t failAfter : {std::size_t{0}, std::size_t{5}, newContent.size() - 1}) {
        SCOPED_TRACE("failing after " + std::to_string(failAfter) + " bytes");
        ASSERT_TRUE(AtomicFile::Replace(file, Bytes(oldContent)));
        log.Clear();
        AtomicFile::SetFailAfterBytesForTesting(failAfter);
        EXPECT_FALSE(AtomicFile::Replace(file, Bytes(newContent)));
        // Turned off before the next round, which begins with a Replace that has to succeed.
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
    // The forced failure is reported as a full disk.
    log.ExpectError("No space left on device");
    EXPECT_TRUE(Entries().empty());
}

TEST_F(AtomicFileTest, TargetsThatCannotBeReplacedFailWithALogLine) {
    // The inner folder makes "taken" non-empty, and the check after the loop shows that the failed
    // rename left it alone.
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

TEST_F(AtomicFileTest, AReplaceRemovesTheTemporariesOfKilledWritesOnly) {
    const std::string ended = std::to_string(EndedProcess());
    // The parent's id stands for another process that is still running.
    const std::string running = std::to_string(::getppid());
    const std::string self = std::to_string(::getpid());
    // A temporary is named with a leading dot, the target's name, ".tmp-", the writer's process id
    // and a number. Leftovers of settings.json go too, although only progress.json is being saved.
    const std::vector<std::string> leftovers{
        ".progress.json.tmp-" + ended + "-0", ".settings.json.tmp-" + ended + "-12",
        ".progress.json.tmp-" + self + "-999999",  // an earlier process that had this id
    };
    // After the running writer come near misses: no process id, no number at the end, no leading
    // dot, and an ordinary file.
    const std::vector<std::string> kept{
        ".progress.json.tmp-" + running + "-3",  // its writer may still be writing
        ".progress.json.tmp-notes",
        ".progress.json.tmp-" + ended + "-x",
        "progress.json.tmp-" + ended + "-1",
        "settings.json",
    };
    for (const auto& names : {leftovers, kept}) {
        for (const auto& name : names) std::ofstream(Folder() / name) << "partial";
    }
    ASSERT_TRUE(AtomicFile::Replace(Folder() / "progress.json", Bytes("saved")));

    std::vector<std::string> expected = kept;
    expected.push_back("progress.json");
    std::ranges::sort(expected);
    EXPECT_EQ(Entries(), expected);
    // One log line for each of the three leftovers.
    EXPECT_EQ(log.Count("left by an interrupted write"), 3);
}

TEST_F(AtomicFileTest, WritesRunningOnOtherThreadsAreNeverTakenForLeftovers) {
    std::atomic<int> failures{0};
    // The data folder is made on first use, by the main thread only; make it before the writers race.
    ASSERT_TRUE(std::filesystem::is_directory(Folder()));
    // Both threads write in one folder under one process id, so each clean-up can meet the other's
    // unfinished temporary. Removing it would make that thread's write fail, which the atomic
    // counter records.
    auto writeMany = [this, &failures](const std::string& name) {
        for (int i = 0; i < 50; ++i) {
            if (!AtomicFile::Replace(Folder() / name, Bytes("content " + std::to_string(i)))) ++failures;
        }
    };
    std::thread other(writeMany, "a.json");
    writeMany("b.json");
    other.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a.json", "b.json"}));
}
