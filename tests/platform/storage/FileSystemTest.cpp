/*
 * Checks that the file helpers keep content exact and report failure both by return value and by a
 * log line with the quoted path. Reads and listings return optionals, which keeps an empty file or
 * folder distinct from a failed call. Every test works inside the fixture's own folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "StorageFixture.h"
#include "platform/storage/FileSystem.h"

using platform::FileSystem;
using platform::LogLevel;
namespace fs = std::filesystem;

using FileSystemTest = StorageTest;

TEST_F(FileSystemTest, TextAndBytesRoundTripExactly) {
    // Mixes both kinds of line ending with a two-byte character, so newline translation or
    // re-encoding would show up.
    const std::string text = "line one\nline two\r\n\xC3\xA9";
    ASSERT_TRUE(FileSystem::WriteText(Folder() / "notes.txt", text));
    EXPECT_EQ(FileSystem::ReadText(Folder() / "notes.txt"), text);

    // Zero bytes at both ends would be lost if the data were ever treated as a C string.
    const std::vector<std::byte> bytes{std::byte{0x00}, std::byte{0xFF}, std::byte{0x0A}, std::byte{0x00}};
    ASSERT_TRUE(FileSystem::WriteBytes(Folder() / "blob.bin", bytes));
    EXPECT_EQ(FileSystem::ReadBytes(Folder() / "blob.bin"), bytes);

    ASSERT_TRUE(FileSystem::WriteText(Folder() / "empty.txt", ""));
    // An empty file reads as an empty string, which is not equal to an empty optional.
    EXPECT_EQ(FileSystem::ReadText(Folder() / "empty.txt"), "");
}

TEST_F(FileSystemTest, FailuresReturnFailureAndLogThePath) {
    const fs::path file = Folder() / "file.txt";
    ASSERT_TRUE(FileSystem::WriteText(file, "x"));
    fs::create_directories(Folder() / "folder");
    // Each call is reduced to a bool that is true on success, so helpers returning bool and
    // helpers returning an optional share one table. The path is the one the log line must quote.
    struct Case {
        std::string what;
        fs::path path;
        std::function<bool()> call;
    };
    // Paths beneath a regular file fail for every user, root included.
    const std::vector<Case> cases{
        {"read a missing file", Folder() / "missing.txt",
         [&] { return FileSystem::ReadText(Folder() / "missing.txt").has_value(); }},
        {"read a folder as bytes", Folder() / "folder",
         [&] { return FileSystem::ReadBytes(Folder() / "folder").has_value(); }},
        {"write beneath a file", file / "child.txt",
         [&] { return FileSystem::WriteText(file / "child.txt", "y"); }},
        {"create a folder where a file is", file, [&] { return FileSystem::CreateDirectories(file); }},
        {"create a folder beneath a file", file / "sub",
         [&] { return FileSystem::CreateDirectories(file / "sub"); }},
        {"delete a folder as a file", Folder() / "folder",
         [&] { return FileSystem::Delete(Folder() / "folder"); }},
        {"delete a file as a folder", file, [&] { return FileSystem::DeleteDirectory(file); }},
        {"list a missing folder", Folder() / "nowhere",
         [&] { return FileSystem::ListFiles(Folder() / "nowhere").has_value(); }},
        {"list a file", file, [&] { return FileSystem::ListDirectories(file).has_value(); }},
    };
    for (const auto& [what, path, call] : cases) {
        // Cleared each time, so a line from an earlier case cannot satisfy this one.
        log.Clear();
        EXPECT_FALSE(call()) << what;
        log.ExpectError("'" + path.string() + "'");
    }
    // The table tried to delete the file as a folder and the folder as a file; both must still be
    // there.
    EXPECT_EQ(FileSystem::ReadText(file), "x");
    EXPECT_TRUE(fs::is_directory(Folder() / "folder"));
}

TEST_F(FileSystemTest, DeletingWhatIsAlreadyGoneSucceedsQuietly) {
    EXPECT_TRUE(FileSystem::Delete(Folder() / "never-written.txt"));
    EXPECT_TRUE(FileSystem::DeleteDirectory(Folder() / "never-made"));
    EXPECT_FALSE(FileSystem::Exists(Folder() / "never-written.txt"));
    // A missing target counts as already deleted, so neither the deletes nor the Exists check may
    // log anything.
    EXPECT_FALSE(log.Contains("FileSystem"));
}

TEST_F(FileSystemTest, FoldersAreCreatedListedAndRemovedWithTheirContent) {
    // Folder b is made before a, and z.json before m.png, so the listings below match only if they
    // are sorted and not in order of creation.
    ASSERT_TRUE(FileSystem::CreateDirectories(Folder() / "projects" / "b" / "deep"));
    ASSERT_TRUE(FileSystem::CreateDirectories(Folder() / "projects" / "a"));
    // The repeat is deliberate: creating a folder that already exists counts as success.
    ASSERT_TRUE(FileSystem::CreateDirectories(Folder() / "projects" / "a"));
    ASSERT_TRUE(FileSystem::WriteText(Folder() / "projects" / "z.json", "{}"));
    ASSERT_TRUE(FileSystem::WriteText(Folder() / "projects" / "m.png", "png"));
    ASSERT_TRUE(FileSystem::WriteText(Folder() / "projects" / "b" / "deep" / "asset.bin", "data"));

    const fs::path projects = Folder() / "projects";
    // Each listing gives full paths of its own kind and stays on one level, so "deep" and
    // asset.bin appear in neither.
    EXPECT_EQ(FileSystem::ListFiles(projects), (std::vector{projects / "m.png", projects / "z.json"}));
    EXPECT_EQ(FileSystem::ListDirectories(projects), (std::vector{projects / "a", projects / "b"}));
    // An empty folder gives an empty list, not a failure.
    EXPECT_EQ(FileSystem::ListFiles(projects / "a"), std::vector<fs::path>{});

    ASSERT_TRUE(FileSystem::Delete(projects / "z.json"));
    EXPECT_FALSE(FileSystem::Exists(projects / "z.json"));
    // Folder b still holds deep/asset.bin, so the delete has to be recursive, yet its sibling a
    // must survive.
    ASSERT_TRUE(FileSystem::DeleteDirectory(projects / "b"));
    EXPECT_FALSE(FileSystem::Exists(projects / "b"));
    EXPECT_TRUE(FileSystem::Exists(projects / "a"));
}
