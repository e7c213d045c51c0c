/*
 * Puts finished files under their final names and tests whether paths can be written. Copy fills a
 * ".partial" sibling itself, while Publish takes a file already written; both flush the data and
 * then hand over to RenameIntoPlace, which ends in SyncFolderOf. That order matters: the data must
 * be on the disk before the final name points at it, and the folder entry is flushed last.
 * MoveAside skips the data flush, since it only renames.
 */
#include "engine/platform/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

// Reads errno, so it has to run before another system call can overwrite the value.
std::string Reason() { return std::strerror(errno); }

// Closes on every path out; a failed close of a written file is an error too.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool Close() {
        const int fd = fd_;
        // Cleared before closing, so the destructor does not close the same number again, even
        // when this close reports an error.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// write may take only part of the data. If 65536 bytes are offered and 40000 accepted, the loop
// goes round again with the remaining 25536. A call interrupted by a signal is repeated.
bool WriteAll(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= written;
    }
    return true;
}

bool CopyContents(int from, int to) {
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        // Zero bytes read means the end of the file, so an empty source gives an empty copy and
        // still succeeds.
        if (got == 0) return true;
        if (!WriteAll(to, buffer.data(), got)) return false;
    }
}

// A bare name such as "save.db" has no parent path and gives ".", because an empty string could
// not be opened as a folder; "data/save.db" gives "data".
std::string FolderOf(const std::string& path) {
    const std::filesystem::path file(path);
    return file.has_parent_path() ? file.parent_path().string() : ".";
}

}  // namespace

bool DurableFile::Copy(const std::string& from, const std::string& to, std::string& error) {
    FileDescriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (source.get() < 0) {
        error = from + ": cannot read (" + Reason() + ")";
        return false;
    }
    // Kept beside the target because rename cannot cross file systems.
    const std::string partial = to + ".partial";
    FileDescriptor target(::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (target.get() < 0) {
        error = partial + ": cannot create (" + Reason() + ")";
        return false;
    }
    const bool copied = CopyContents(source.get(), target.get()) && ::fsync(target.get()) == 0;
    // Saved now because the close below may change errno.
    const std::string reason = Reason();
    // Close comes first in the condition so that it runs even after a failed copy. If the copy was
    // good, the reason reported is that of the close.
    if (!target.Close() || !copied) {
        error = partial + ": cannot write (" + (copied ? Reason() : reason) + ")";
        ::unlink(partial.c_str());
        return false;
    }
    return RenameIntoPlace(partial, to, error);
}

bool DurableFile::Publish(const std::string& partial, const std::string& to, std::string& error) {
    // Opened without O_CREAT, so a missing partial is an error and not an empty file published by
    // mistake. fsync covers what was written earlier through other descriptors too.
    FileDescriptor file(::open(partial.c_str(), O_RDWR | O_CLOEXEC));
    if (file.get() < 0 || ::fsync(file.get()) != 0 || !file.Close()) {
        error = partial + ": cannot write (" + Reason() + ")";
        ::unlink(partial.c_str());
        return false;
    }
    return RenameIntoPlace(partial, to, error);
}

bool DurableFile::MoveAside(const std::string& from, const std::string& to, std::string& error) {
    struct stat info{};
    // lstat looks at a link itself, not its target, so a dangling link at either path counts as
    // existing.
    if (::lstat(from.c_str(), &info) != 0) return errno == ENOENT;
    if (::lstat(to.c_str(), &info) == 0) {
        error = to + ": already exists";
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = from + ": cannot move it to " + to + " (" + Reason() + ")";
        return false;
    }
    return SyncFolderOf(to, error);
}

bool DurableFile::EnsureWritableFolder(const std::string& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories also returns false when the folder is already there, so only the error
    // code tells a failure.
    if (ec) {
        error = dir + ": cannot create the folder (" + ec.message() + ")";
        return false;
    }
    // Adding an entry to a folder takes both write and search permission.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        error = dir + ": the folder cannot be written (" + Reason() + ")";
        return false;
    }
    return true;
}

bool DurableFile::IsWritable(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0 && ::access(FolderOf(path).c_str(), W_OK | X_OK) == 0;
}

bool DurableFile::RenameIntoPlace(const std::string& partial, const std::string& to, std::string& error) {
    if (::rename(partial.c_str(), to.c_str()) != 0) {
        error = to + ": cannot create (" + Reason() + ")";
        ::unlink(partial.c_str());
        return false;
    }
    // The rename has already happened here, so a false result from the sync still leaves the new
    // file in place.
    return SyncFolderOf(to, error);
}

bool DurableFile::SyncFolderOf(const std::string& path, std::string& error) {
    const std::string folder = FolderOf(path);
    // A folder can only be opened for reading, which is enough for fsync.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
        error = folder + ": cannot write (" + Reason() + ")";
        return false;
    }
    return true;
}

}  // namespace engine
