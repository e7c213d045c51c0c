/*
 * A preloaded library for crash and disk-full trials of the real binary.
 *
 * It counts the operations that change files in one folder (the save folder):
 * writes (write, pwrite, writev, pwritev, ftruncate, sendfile, copy_file_range on
 * a file opened there), syncs (fsync, fdatasync on such a file or the folder),
 * renames and removals of paths there, and opens that may create a file there.
 * Operations elsewhere are not counted and never touched.
 *
 *   DUSKHOLLOW_SHIM_DIR=/abs/save/dir  the folder watched (required; else inert)
 *   DUSKHOLLOW_SHIM_KILL_AT=N          SIGKILL the process just before operation N
 *   DUSKHOLLOW_SHIM_FAIL_AT=N          operation N and every later one fails
 *   DUSKHOLLOW_SHIM_ERRNO=ENOSPC       ... with this error: ENOSPC (default), EACCES,
 *                                      EROFS or EIO
 *   DUSKHOLLOW_SHIM_REPORT=/abs/file   at a normal exit, the count is written there
 *
 * Operations are numbered from 1 in the order the process issues them.
 *
 * Adding a trial for another operation of the game (for example a lobby purchase):
 * write a script that performs it (tap TEXT / press PATH), and add a row to the
 * table in tests/app/CrashTrialTest.cpp with the set-up, the script and a query
 * that reads the rows the operation changes. CrashTrial (tests/support/CrashTrial.h)
 * counts the operations of one clean run, kills the binary before a sample of
 * them (every one with DUSKHOLLOW_CRASH_TRIALS=all, as scripts/crash-trials sets),
 * and checks after each kill that the save passes quick_check, that the game
 * starts again, and that the query reads as before the operation or as after it.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/sendfile.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#define TRACKED_FDS 4096

static char watched[PATH_MAX];
static size_t watchedLength;
static long killAt;
static long failAt;
static int failErrno = ENOSPC;
static long operations;
static unsigned char tracked[TRACKED_FDS];

static long NumberFrom(const char* name) {
    const char* text = getenv(name);
    return text ? strtol(text, NULL, 10) : 0;
}

static int ErrnoFrom(const char* text) {
    if (!text) return ENOSPC;
    if (strcmp(text, "EACCES") == 0) return EACCES;
    if (strcmp(text, "EROFS") == 0) return EROFS;
    if (strcmp(text, "EIO") == 0) return EIO;
    return ENOSPC;
}

__attribute__((constructor)) static void Configure(void) {
    const char* dir = getenv("DUSKHOLLOW_SHIM_DIR");
    if (!dir || !*dir || strlen(dir) >= sizeof(watched)) return;
    strcpy(watched, dir);
    watchedLength = strlen(watched);
    while (watchedLength > 1 && watched[watchedLength - 1] == '/') watched[--watchedLength] = '\0';
    killAt = NumberFrom("DUSKHOLLOW_SHIM_KILL_AT");
    failAt = NumberFrom("DUSKHOLLOW_SHIM_FAIL_AT");
    failErrno = ErrnoFrom(getenv("DUSKHOLLOW_SHIM_ERRNO"));
}

__attribute__((destructor)) static void Report(void) {
    const char* report = getenv("DUSKHOLLOW_SHIM_REPORT");
    if (!watchedLength || !report) return;
    FILE* out = fopen(report, "w");
    if (!out) return;
    fprintf(out, "%ld\n", __atomic_load_n(&operations, __ATOMIC_SEQ_CST));
    fclose(out);
}

static int InWatched(const char* path) {
    if (!watchedLength || !path) return 0;
    char absolute[PATH_MAX];
    if (path[0] != '/') {
        if (!getcwd(absolute, sizeof(absolute))) return 0;
        size_t used = strlen(absolute);
        if (used + 1 + strlen(path) >= sizeof(absolute)) return 0;
        absolute[used] = '/';
        strcpy(absolute + used + 1, path);
        path = absolute;
    }
    return strncmp(path, watched, watchedLength) == 0 &&
           (path[watchedLength] == '\0' || path[watchedLength] == '/');
}

static int Tracked(int fd) { return fd >= 0 && fd < TRACKED_FDS && tracked[fd]; }

static void Track(int fd, int on) {
    if (fd >= 0 && fd < TRACKED_FDS) tracked[fd] = (unsigned char)on;
}

/* Counts one operation; 0 to go ahead, -1 (errno set) to fail it. */
static int Count(void) {
    const long n = __atomic_add_fetch(&operations, 1, __ATOMIC_SEQ_CST);
    if (killAt > 0 && n == killAt) kill(getpid(), SIGKILL);
    if (failAt > 0 && n >= failAt) {
        errno = failErrno;
        return -1;
    }
    return 0;
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

static int CreatesFile(int flags) { return (flags & O_CREAT) != 0; }

static int OpenCounted(const char* path, int flags) {
    return InWatched(path) && CreatesFile(flags) ? Count() : 0;
}

static int AfterOpen(const char* path, int fd) {
    if (fd >= 0) Track(fd, InWatched(path));
    return fd;
}

// The mode argument open() takes only when it may create the file; a macro, as
// only the variadic function itself can read its arguments.
#define OPTIONAL_MODE(mode, flags)                 \
    mode_t mode = 0;                               \
    if ((flags) & (O_CREAT | O_TMPFILE)) {         \
        va_list args;                              \
        va_start(args, flags);                     \
        mode = va_arg(args, mode_t);               \
        va_end(args);                              \
    }

int open(const char* path, int flags, ...) {
    OPTIONAL_MODE(mode, flags);
    if (OpenCounted(path, flags) < 0) return -1;
    return AfterOpen(path, NEXT(open)(path, flags, mode));
}

int open64(const char* path, int flags, ...) {
    OPTIONAL_MODE(mode, flags);
    if (OpenCounted(path, flags) < 0) return -1;
    return AfterOpen(path, NEXT(open64)(path, flags, mode));
}

int openat(int dirfd, const char* path, int flags, ...) {
    OPTIONAL_MODE(mode, flags);
    const int absolute = path[0] == '/';
    if (absolute && OpenCounted(path, flags) < 0) return -1;
    const int fd = NEXT(openat)(dirfd, path, flags, mode);
    return absolute || dirfd == AT_FDCWD ? AfterOpen(path, fd) : fd;
}

int creat(const char* path, mode_t mode) { return open(path, O_CREAT | O_WRONLY | O_TRUNC, mode); }

int close(int fd) {
    Track(fd, 0);
    return NEXT(close)(fd);
}

ssize_t write(int fd, const void* data, size_t size) {
    if (Tracked(fd) && Count() < 0) return -1;
    return NEXT(write)(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    if (Tracked(fd) && Count() < 0) return -1;
    return NEXT(pwrite)(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset) {
    if (Tracked(fd) && Count() < 0) return -1;
    return NEXT(pwrite64)(fd, data, size, offset);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    if (Tracked(fd) && Count() < 0) return -1;
    return NEXT(writev)(fd, parts, count);
}

ssize_t pwritev(int fd, const struct iovec* parts, int count, off_t offset) {
    if (Tracked(fd) && Count() < 0) return -1;
    return NEXT(pwritev)(fd, parts, count, offset);
}

int ftruncate(int fd, off_t length) {
    if (Tracked(fd) && Count() < 0) return -1;
    return NEXT(ftruncate)(fd, length);
}

int ftruncate64(int fd, off64_t length) {
    if (Tracked(fd) && Count() < 0) return -1;
    return NEXT(ftruncate64)(fd, length);
}

int fsync(int fd) {
    if (Tracked(fd) && Count() < 0) return -1;
    return NEXT(fsync)(fd);
}

int fdatasync(int fd) {
    if (Tracked(fd) && Count() < 0) return -1;
    return NEXT(fdatasync)(fd);
}

ssize_t sendfile(int out, int in, off_t* offset, size_t count) {
    if (Tracked(out) && Count() < 0) return -1;
    return NEXT(sendfile)(out, in, offset, count);
}

ssize_t copy_file_range(int in, off64_t* inOffset, int out, off64_t* outOffset, size_t length,
                        unsigned int flags) {
    if (Tracked(out) && Count() < 0) return -1;
    return NEXT(copy_file_range)(in, inOffset, out, outOffset, length, flags);
}

int rename(const char* from, const char* to) {
    if ((InWatched(from) || InWatched(to)) && Count() < 0) return -1;
    return NEXT(rename)(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    if ((InWatched(from) || InWatched(to)) && Count() < 0) return -1;
    return NEXT(renameat)(fromDir, from, toDir, to);
}

int unlink(const char* path) {
    if (InWatched(path) && Count() < 0) return -1;
    return NEXT(unlink)(path);
}

int unlinkat(int dirfd, const char* path, int flags) {
    if (path[0] == '/' && InWatched(path) && Count() < 0) return -1;
    return NEXT(unlinkat)(dirfd, path, flags);
}
