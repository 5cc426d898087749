#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"
#include "support/LogCapture.h"

/// Points the data folder at a fresh temporary folder for each test (not created yet: DataFolder makes it
/// on first use) and removes it afterwards, with the log captured and no write fault left switched on.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("ricochet-storage-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder_);
        platform::DataFolder::Set(folder_);
    }
    void TearDown() override {
        platform::AtomicFile::SetFailAfterBytesForTesting(std::nullopt);
        platform::FileSystem::SetReadFailureForTesting(std::nullopt);
        std::filesystem::remove_all(folder_);
    }

    /// The test's data folder, created by this call.
    std::filesystem::path Folder() const { return platform::DataFolder::Path(); }
    /// Names of everything directly in the data folder, to spot leftovers.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            names.push_back(entry.path().filename().string());
        }
        std::ranges::sort(names);
        return names;
    }

    testing_support::LogCapture log;

private:
    std::filesystem::path folder_;
};
