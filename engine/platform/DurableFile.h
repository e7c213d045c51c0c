#pragma once
// File moves that survive a power cut: the new file is written beside its final
// name, flushed to the disk, renamed over it and the folder entry flushed too, so
// a reader finds either the old file or the whole new one. Errors carry the
// system's own reason.
#include <string>

namespace engine {

class DurableFile {
public:
    // Copies `from` to `to` (replacing it).
    static bool Copy(const std::string& from, const std::string& to, std::string& error);
    // Flushes the finished file `partial` and renames it to `to`.
    static bool Publish(const std::string& partial, const std::string& to, std::string& error);
    // Renames `from` to `to`, which must not exist yet; a missing `from` is fine.
    static bool MoveAside(const std::string& from, const std::string& to, std::string& error);
    // Whether the folder exists, or could be made, and accepts new files.
    static bool EnsureWritableFolder(const std::string& dir, std::string& error);
    // Whether the file and its folder may be written (a database adds files beside it).
    static bool IsWritable(const std::string& path);

private:
    // Renames a written, synced `partial` to `to` and syncs the folder; drops `partial` on failure.
    static bool RenameIntoPlace(const std::string& partial, const std::string& to, std::string& error);
    static bool SyncFolderOf(const std::string& path, std::string& error);
};

}  // namespace engine
