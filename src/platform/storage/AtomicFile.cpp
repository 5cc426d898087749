#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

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

constexpr std::string_view kTemporaryMark = ".tmp-";

std::filesystem::path FolderOf(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// The temporary sits in the target's folder so the final rename never crosses file systems.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.parent_path() / ("." + target.filename().string() + std::string(kTemporaryMark) +
                                   std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

/// The temporaries of the replacements running in this process, on any thread: never leftovers. Kept by
/// file name, which the process id and counter make unique in this process.
class InFlight {
public:
    static void Add(const std::filesystem::path& path) {
        const std::lock_guard lock(mutex_);
        names_.insert(path.filename().string());
    }
    static void Remove(const std::filesystem::path& path) {
        const std::lock_guard lock(mutex_);
        names_.erase(path.filename().string());
    }
    static bool Contains(const std::filesystem::path& path) {
        const std::lock_guard lock(mutex_);
        return names_.contains(path.filename().string());
    }

private:
    static inline std::mutex mutex_;
    static inline std::set<std::string> names_;
};

/// The process that made a temporary named ".<target>.tmp-<pid>-<n>", or none for any other name.
std::optional<pid_t> WriterOf(std::string_view name) {
    const auto mark = name.rfind(kTemporaryMark);
    if (!name.starts_with('.') || mark == std::string_view::npos || mark < 2) return std::nullopt;
    const std::string_view rest = name.substr(mark + kTemporaryMark.size());
    const auto dash = rest.find('-');
    if (dash == std::string_view::npos || dash + 1 == rest.size()) return std::nullopt;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
    if (error != std::errc{} || end != rest.data() + dash || pid <= 0) return std::nullopt;
    const bool counted = std::all_of(rest.begin() + static_cast<std::ptrdiff_t>(dash) + 1, rest.end(),
                                     [](char c) { return c >= '0' && c <= '9'; });
    return counted ? std::optional(pid) : std::nullopt;
}

// A writer that is still alive (or that we may not signal, so cannot tell) may still be writing.
bool IsLeftover(const std::filesystem::path& path) {
    const std::optional<pid_t> writer = WriterOf(path.filename().string());
    if (!writer) return false;
    if (*writer == ::getpid()) return !InFlight::Contains(path);
    return ::kill(*writer, 0) != 0 && errno == ESRCH;
}

// Temporaries of writes killed before their rename: nothing else ever removes them.
void RemoveLeftovers(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code notRegular;
        if (!it->is_regular_file(notRegular) || !IsLeftover(it->path())) continue;
        if (::unlink(it->path().c_str()) == 0) {
            Log::Info("AtomicFile: removed '" + it->path().string() + "', left by an interrupted write");
        }
    }
}

/// The temporary file of one replacement: closed and removed on every path that does not commit it.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) {
        // O_EXCL: a stale temporary left by an earlier crash with the same name is never written through.
        constexpr int kAttempts = 8;
        int error = 0;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            path_ = TemporaryPathFor(target);
            // Known before it exists, so a cleanup on another thread never takes it for a leftover.
            InFlight::Add(path_);
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) return;
            error = errno;
            InFlight::Remove(path_);
            if (error != EEXIST) break;
        }
        openError_ = error;
    }
    ~TemporaryFile() {
        Close();
        if (!committed_ && openError_ == 0) ::unlink(path_.c_str());
        if (openError_ == 0) InFlight::Remove(path_);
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
    const int fd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int error = fd < 0 ? errno : (::fsync(fd) == 0 ? 0 : errno);
    if (fd >= 0) ::close(fd);
    if (error != 0 && error != EINVAL) {
        Log::Warning("AtomicFile: replaced '" + target.string() +
                     "' but could not flush its folder: " + ErrorText(error));
    }
}

// In the browser the files live in memory over the page's IndexedDB: the page writes them back after each
// replacement, so a save or a preference outlives a reload or a closed tab.
#ifdef __EMSCRIPTEN__
EM_JS(void, WriteBack, (), {
    if (Module.ricochetWriteBack) Module.ricochetWriteBack();
});
#else
void WriteBack() {}
#endif

}  // namespace

bool AtomicFile::Replace(const std::filesystem::path& path, std::span<const std::byte> bytes) {
    auto fail = [&path](std::string_view step, int error) {
        Log::Error("AtomicFile: cannot replace '" + path.string() + "': " + std::string(step) + ": " +
                   ErrorText(error));
        return false;
    };
    if (!path.has_filename()) return fail("no file name", EINVAL);
    TemporaryFile temporary(path);
    if (temporary.OpenError() != 0) {
        return fail(temporary.OpenError() == ENOENT ? "create temporary file (its folder is missing)"
                                                    : "create temporary file",
                    temporary.OpenError());
    }
    if (const int error = WriteAll(temporary.Descriptor(), bytes)) return fail("write", error);
    if (const int error = FlushAndClose(temporary)) return fail("flush", error);
    if (::rename(temporary.Path().c_str(), path.c_str()) != 0) return fail("rename", errno);
    temporary.Commit();
    SyncFolder(path);
    RemoveLeftovers(FolderOf(path));
    WriteBack();
    return true;
}

void AtomicFile::SetFailAfterBytesForTesting(std::optional<std::size_t> bytes) {
    FailAfterBytes() = bytes;
}

}  // namespace platform
