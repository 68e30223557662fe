// Replacing a file whole or not at all: the new bytes go to a temporary file beside the target,
// which takes the target's place only once it is complete. A full disk or a crash mid-save
// leaves the previous file as it was.
#pragma once

#include <ardeno/export.h>

#include <string>

namespace ardeno {

class ARDENO_API FileReplacement {
public:
    /// Makes the temporary file in the target's folder. When the path is a symbolic link, the
    /// file it leads to is replaced and the link stays.
    explicit FileReplacement(const char* target);
    /// Removes the temporary file unless it was committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    /// False when no temporary file could be made (Error() tells why). A target that is a device
    /// or a pipe is written in place instead (TempPath() is the target).
    bool IsReady() const { return fd_ >= 0 || direct_; }
    /// Where the writer puts the new contents (closed by the writer before Commit).
    const char* TempPath() const { return temp_.c_str(); }
    /// The file that Commit replaces (the final target of a link).
    const std::string& TargetPath() const { return target_; }

    /// Flushes the new contents to the disk, gives them the target's permissions (a new file:
    /// 0666 less the process's umask) and renames them over the target. False on any failure;
    /// the target is then untouched and the temporary file removed.
    bool Commit();
    /// The errno of the first failure, 0 when none.
    int Error() const { return error_; }

private:
    void Discard();

    std::string target_;
    std::string temp_;
    int fd_ = -1;
    int error_ = 0;
    bool committed_ = false;
    bool direct_ = false;
};

} // namespace ardeno
