// Whole-or-nothing file replacement through a temporary file and rename(2), which replaces the
// name atomically within one file system: readers see either the old file or the new one.
#include <ardeno/platform/file_replacement.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ardeno {
namespace {

// A chain of links longer than the kernel follows is an error there too.
constexpr int kMaxLinkDepth = 40;

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symbolic links to the file they finally name, even when that file does not exist
// yet (a dangling link is written through, as an ordinary write would).
bool FinalTarget(std::string path, std::string& out, int& error)
{
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            out = path;
            return true;
        }
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer - 1);
        if (n < 0) {
            error = errno;
            return false;
        }
        const std::string link(buffer, static_cast<size_t>(n));
        path = (!link.empty() && link[0] == '/') ? link : FolderOf(path) + "/" + link;
    }
    error = ELOOP;
    return false;
}

// The umask without changing it (changing it would race with other threads creating files).
mode_t CurrentUmask()
{
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        unsigned int mask = 022;
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "Umask: %o", &mask) == 1) break;
        std::fclose(status);
        return static_cast<mode_t>(mask & 0777);
    }
    return 022;
}

mode_t ModeFor(const std::string& target)
{
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    return static_cast<mode_t>(0666 & ~CurrentUmask());
}

} // namespace

FileReplacement::FileReplacement(const char* target)
{
    if (!target || !*target) {
        error_ = ENOENT;
        return;
    }
    if (!FinalTarget(target, target_, error_)) return;
    struct stat st {};
    if (::stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) {
            error_ = EISDIR;
            return;
        }
        // A device or a pipe is written in place: renaming over it would replace the device.
        temp_ = target_;
        direct_ = true;
        return;
    }
    const size_t slash = target_.find_last_of('/');
    const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    std::string pattern = FolderOf(target_) + "/." + name + ".XXXXXX";
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    temp_ = pattern;
}

FileReplacement::~FileReplacement()
{
    if (!committed_) Discard();
}

void FileReplacement::Discard()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty() && !direct_) ::unlink(temp_.c_str());
}

bool FileReplacement::Commit()
{
    if (!IsReady() || committed_) return false;
    if (direct_) {
        // The writer's checked writes and close were the whole job.
        committed_ = true;
        return true;
    }
    // The writer wrote through its own descriptor; this one reaches the same file.
    const bool written = ::fsync(fd_) == 0 && ::fchmod(fd_, ModeFor(target_)) == 0;
    if (!written) error_ = errno;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && written) error_ = errno;
    if (error_ == 0 && ::rename(temp_.c_str(), target_.c_str()) != 0) error_ = errno;
    if (error_ != 0) {
        Discard();
        return false;
    }
    committed_ = true;
    // The new name is durable once its folder is.
    const int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

} // namespace ardeno
