/*
 * Turns file system errors into return values, using the std::error_code overloads in place of
 * exceptions. A read passes through ReadWhole, which logs the reason that ReadInto hands back,
 * while both writes go to AtomicFile::Replace, which logs its own failures. Deleting and listing
 * have one helper each, told by the caller which kind of entry it wants. The one piece of state
 * kept between calls is the read fault set for tests.
 */
#include "platform/storage/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// Returns false so that a caller can log and give up in one return statement.
bool Fail(std::string_view action, const fs::path& path, const std::string& reason) {
    Log::Error("FileSystem: cannot " + std::string(action) + " '" + path.string() + "': " + reason);
    return false;
}

std::optional<std::string>& ReadFailure() {
    static std::optional<std::string> reason;
    return reason;
}

// Fills the buffer with the whole file; returns why it could not, or nothing.
template <class Buffer>
std::optional<std::string> ReadInto(const fs::path& path, Buffer& buffer) {
    std::error_code error;
    const auto status = fs::status(path, error);
    // Tested before the error code, which can be set for a missing path as well.
    if (status.type() == fs::file_type::not_found) return "no such file";
    if (error) return error.message();
    if (!fs::is_regular_file(status)) return "not a regular file";
    // Placed after the checks above, so a missing file or a folder still gives its real reason
    // while the test fault is on.
    if (ReadFailure()) return *ReadFailure();
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::generic_category().message(errno);
    const auto size = fs::file_size(path, error);
    if (error) return error.message();
    buffer.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
    // A short read sets only the eof and fail bits, so it passes here: with 100 bytes measured and
    // 60 delivered, gcount() cuts the buffer to 60.
    if (in.bad()) return "read error";
    // A file that shrank since its size was taken keeps only what was there.
    buffer.resize(static_cast<std::size_t>(in.gcount()));
    return std::nullopt;
}

template <class Buffer>
std::optional<Buffer> ReadWhole(const fs::path& path) {
    Buffer buffer;
    if (const auto reason = ReadInto(path, buffer)) {
        Fail("read", path, *reason);
        return std::nullopt;
    }
    return buffer;
}

bool RemoveExisting(std::string_view action, const fs::path& path, bool wantDirectory) {
    std::error_code error;
    // Looks at a link itself, not at its target: a link to a folder does not count as a directory,
    // so Delete removes just the link and DeleteDirectory refuses it.
    const auto status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) return true;
    if (error) return Fail(action, path, error.message());
    if (fs::is_directory(status) != wantDirectory) {
        return Fail(action, path, wantDirectory ? "not a directory" : "is a directory");
    }
    fs::remove_all(path, error);
    return error ? Fail(action, path, error.message()) : true;
}

std::optional<std::vector<fs::path>> List(const fs::path& dir,
                                          const std::function<bool(const fs::directory_entry&)>& wanted) {
    std::error_code error;
    fs::directory_iterator it(dir, error);
    std::vector<fs::path> paths;
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        if (wanted(*it)) paths.push_back(it->path());
    }
    // An error part-way drops the paths collected so far, so an empty list means that nothing
    // matched.
    if (error) {
        Fail("list", dir, error.message());
        return std::nullopt;
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

bool FileSystem::Exists(const fs::path& path) {
    std::error_code error;
    const bool exists = fs::exists(path, error);
    return error ? Fail("examine", path, error.message()) : exists;
}

bool FileSystem::IsMissing(const fs::path& path) {
    std::error_code error;
    // Unlike Exists, this does not follow links: for a link whose target is gone, both return
    // false.
    return fs::symlink_status(path, error).type() == fs::file_type::not_found;
}

std::optional<std::string> FileSystem::ReadText(const fs::path& path) {
    return ReadWhole<std::string>(path);
}

std::optional<std::vector<std::byte>> FileSystem::ReadBytes(const fs::path& path) {
    return ReadWhole<std::vector<std::byte>>(path);
}

bool FileSystem::WriteText(const fs::path& path, std::string_view text) {
    return AtomicFile::Replace(path, std::as_bytes(std::span(text.data(), text.size())));
}

bool FileSystem::WriteBytes(const fs::path& path, std::span<const std::byte> bytes) {
    return AtomicFile::Replace(path, bytes);
}

bool FileSystem::Delete(const fs::path& path) {
    return RemoveExisting("delete file", path, false);
}

bool FileSystem::CreateDirectories(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) return Fail("create directory", path, error.message());
    return fs::is_directory(path, error) ? true : Fail("create directory", path, "a file is in the way");
}

bool FileSystem::DeleteDirectory(const fs::path& path) {
    return RemoveExisting("delete directory", path, true);
}

std::optional<std::vector<fs::path>> FileSystem::ListFiles(const fs::path& dir) {
    return List(dir, [](const fs::directory_entry& entry) {
        // An entry that cannot be examined is left out without failing the listing; a link to a
        // regular file is listed.
        std::error_code error;
        return entry.is_regular_file(error);
    });
}

std::optional<std::vector<fs::path>> FileSystem::ListDirectories(const fs::path& dir) {
    return List(dir, [](const fs::directory_entry& entry) {
        std::error_code error;
        return entry.is_directory(error);
    });
}

void FileSystem::SetReadFailureForTesting(std::optional<std::string> reason) {
    ReadFailure() = std::move(reason);
}

}  // namespace platform
