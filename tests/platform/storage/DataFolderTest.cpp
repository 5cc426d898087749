/*
 * Checks where DataFolder puts the game's data, when the folder comes into being and what is
 * logged when it cannot be made. The tests choose a folder through Set, which does not create it
 * yet, and then call Path, which does; DefaultPath is compared under environment variables that
 * ScopedEnvironment changes and restores. The fixture's teardown removes only its own folder, so
 * tests that choose another place delete what they made themselves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "StorageFixture.h"
#include "platform/storage/DataFolder.h"

using platform::DataFolder;
namespace fs = std::filesystem;

namespace {

/// Sets or clears one environment variable for a scope and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before Apply runs, since setenv may invalidate the pointer that
        // getenv returned. A variable that was unset leaves old_ empty, and the destructor then
        // unsets it again.
        if (const char* old = std::getenv(name)) old_ = old;
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        // Asks whether a value is present, not whether it has text: an empty string still sets the
        // variable, while nullopt removes it.
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

using DataFolderTest = StorageTest;

TEST_F(DataFolderTest, TheFolderIsCreatedOnFirstUse) {
    const fs::path nested =
        fs::temp_directory_path() / ("ricochet-datafolder-" + std::to_string(::getpid())) / "a";
    DataFolder::Set(nested);
    EXPECT_FALSE(fs::exists(nested));
    EXPECT_EQ(DataFolder::Path(), nested);
    EXPECT_TRUE(fs::is_directory(nested));
    fs::remove_all(nested.parent_path());
}

TEST_F(DataFolderTest, TheDefaultFollowsTheXdgRules) {
    const fs::path game = fs::path("VantrelInteractive") / "Ricochet";
    struct Case {
        std::optional<std::string> xdgDataHome;
        fs::path expected;
    };
    // Only an absolute XDG_DATA_HOME is taken as it stands; an unset, empty or relative one falls
    // back to .local/share under HOME.
    const std::vector<Case> cases{
        {"/data/xdg", "/data/xdg" / game},
        {std::nullopt, "/home/player/.local/share" / game},
        {"", "/home/player/.local/share" / game},
        {"relative/xdg", "/home/player/.local/share" / game},
    };
    ScopedEnvironment home("HOME", "/home/player");
    for (const auto& [xdgDataHome, expected] : cases) {
        ScopedEnvironment xdg("XDG_DATA_HOME", xdgDataHome);
        EXPECT_EQ(DataFolder::DefaultPath(), expected) << xdgDataHome.value_or("(unset)");
    }
}

TEST_F(DataFolderTest, ARelativeFolderIsAnchoredWhenSet) {
    const fs::path expected = fs::current_path() / ("ricochet-relative-" + std::to_string(::getpid()));
    DataFolder::Set(expected.filename());
    EXPECT_EQ(DataFolder::Path(), expected);
    fs::remove_all(expected);
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeSaysWhyAndThatNothingWillBeKeptOnce) {
    // A regular file where a parent folder should be: no one, root included, can make the folder.
    const fs::path file = fs::temp_directory_path() / ("ricochet-not-a-folder-" + std::to_string(::getpid()));
    std::ofstream(file) << "in the way";
    DataFolder::Set(file / "data");
    log.ExpectError("DataFolder: cannot create");

    DataFolder::Path();
    // The second call meets the same obstacle, and the count of 1 below shows that it adds no
    // second message.
    DataFolder::Path();

    EXPECT_EQ(log.Count("DataFolder: cannot create '" + (file / "data").string() +
                        "': Not a directory; progress and settings will not be kept after this run"),
              1);
    fs::remove(file);
}
