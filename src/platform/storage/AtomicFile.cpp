#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#include "platform/log/Log.h"

namespace platform {
namespace {

std::optional<std::size_t>& FailAfterBytes() {
    static std::optional<std::size_t> limit;
    return limit;
}

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

// The temporary sits in the target's folder so the final rename never crosses file systems.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.parent_path() / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                                   "-" + std::to_string(counter++));
}

/// The temporary file of one replacement: closed and removed on every path that does not commit it.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) {
        // O_EXCL: a stale temporary left by an earlier crash with the same name is never written through.
        constexpr int kAttempts = 8;
        for (int attempt = 0; attempt < kAttempts && fd_ < 0; ++attempt) {
            path_ = TemporaryPathFor(target);
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) openError_ = errno;
    }
    ~TemporaryFile() {
        Close();
        if (!committed_ && openError_ == 0) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int OpenError() const { return openError_; }
    int Descriptor() const { return fd_; }
    const std::filesystem::path& Path() const { return path_; }

    /// Returns 0 or the errno of a failed close, which can carry a delayed write error.
    int Close() {
        if (fd_ < 0) return 0;
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }
    void Commit() { committed_ = true; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    int openError_ = 0;
    bool committed_ = false;
};

// Returns 0 or an errno value; the test fault reports ENOSPC after writing its share for real.
int WriteAll(int fd, std::span<const std::byte> bytes) {
    const std::size_t allowed = std::min(bytes.size(), FailAfterBytes().value_or(bytes.size()));
    std::size_t written = 0;
    while (written < allowed) {
        const ssize_t count = ::write(fd, bytes.data() + written, allowed - written);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno;
        written += static_cast<std::size_t>(count);
    }
    return allowed < bytes.size() ? ENOSPC : 0;
}

int FlushAndClose(TemporaryFile& file) {
    if (::fsync(file.Descriptor()) != 0) return errno;
    return file.Close();
}

// Makes the rename itself durable; the new content is already in place, so a failure here only warns.
void SyncFolder(const std::filesystem::path& target) {
    const auto folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int error = fd < 0 ? errno : (::fsync(fd) == 0 ? 0 : errno);
    if (fd >= 0) ::close(fd);
    if (error != 0 && error != EINVAL) {
        Log::Warning("AtomicFile: replaced '" + target.string() +
                     "' but could not flush its folder: " + ErrorText(error));
    }
}

}  // namespace

bool AtomicFile::Replace(const std::filesystem::path& path, std::span<const std::byte> bytes) {
    auto fail = [&path](std::string_view step, int error) {
        Log::Error("AtomicFile: cannot replace '" + path.string() + "': " + std::string(step) + ": " +
                   ErrorText(error));
        return false;
    };
    if (!path.has_filename()) return fail("no file name", EINVAL);
    TemporaryFile temporary(path);
    if (temporary.OpenError() != 0) return fail("create temporary file", temporary.OpenError());
    if (const int error = WriteAll(temporary.Descriptor(), bytes)) return fail("write", error);
    if (const int error = FlushAndClose(temporary)) return fail("flush", error);
    if (::rename(temporary.Path().c_str(), path.c_str()) != 0) return fail("rename", errno);
    temporary.Commit();
    SyncFolder(path);
    return true;
}

void AtomicFile::SetFailAfterBytesForTesting(std::optional<std::size_t> bytes) {
    FailAfterBytes() = bytes;
}

}  // namespace platform
