// Reading and writing whole files: the one place where the program meets the file system for
// its data, session, settings and report files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "core/vskdatafile.h"
#include "core/vskglobal.h"
#include "core/vskmessages.h"

namespace vsk {

namespace {

// Symbolic links followed from one name before the name counts as a loop, as the system does.
constexpr int kMaxLinkHops = 40;

bool Fail(FileFailure* failure, FileFailure::Cause cause, int error = 0) {
  if (failure) {
    *failure = FileFailure();
    failure->cause = cause;
    failure->error = error;
  }
  return false;
}

bool FailSystem(FileFailure* failure, int error) {
  return Fail(failure, FileFailure::Cause::System, error);
}

std::string SystemErrorText(int error) {
  char buf[256] = {};
  // The GNU strerror_r gives back the text, which may or may not lie in `buf`.
  return ::strerror_r(error, buf, sizeof buf);
}

bool WriteAll(int fd, std::string_view content, off_t offset) {
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::pwrite(fd, content.data() + done, content.size() - done,
                               offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes to a device or a pipe as it comes, without seeking.
bool WriteStream(int fd, std::string_view content) {
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file that `path` names once every symbolic link of its last part is followed; a link
// whose target does not exist yet names that target.
bool FollowLinks(const std::string& path, std::string& target, FileFailure* failure) {
  target = path;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT || FailSystem(failure, errno);
    if (!S_ISLNK(st.st_mode)) return true;
    std::string link(4096, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n < 0) return FailSystem(failure, errno);
    if (static_cast<size_t>(n) >= link.size()) return FailSystem(failure, ENAMETOOLONG);
    link.resize(static_cast<size_t>(n));
    target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
  }
  return FailSystem(failure, ELOOP);
}

// A new file beside `target`, created with the permissions the umask gives (so a new data file
// gets what any other program of the user would give it).
int CreateTemporary(const std::string& target, std::string& temp) {
  const auto slash = target.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::random_device rng;
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix(6, 'x');
    for (char& c : suffix) c = kLetters[rng() % (sizeof kLetters - 1)];
    temp = folder + "." + base + "." + suffix;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The whole of `content` in a new temporary file beside `target`, flushed to the disk.
bool WriteTemporary(const std::string& target, std::string_view content, std::string& temp,
                    int& fd) {
  fd = CreateTemporary(target, temp);
  if (fd < 0) return false;
  if (WriteAll(fd, content, 0) && ::fsync(fd) == 0) return true;
  const int error = errno;
  ::close(fd);
  ::unlink(temp.c_str());
  errno = error;
  return false;
}

// Rewrites a file in place, so that every name it has and its owner stay: first a copy of the
// previous content is kept beside it (a save that is killed half way loses nothing), then the
// new content is written over the old and the file cut to its length; a failure puts the
// previous content back.
bool RewriteInPlace(const std::string& target, std::string_view content, FileFailure* failure) {
  std::string previous;
  if (!ReadWholeFile(target, previous, failure)) return false;
  std::string copy;
  int copyFd = -1;
  const bool kept = WriteTemporary(target, previous, copy, copyFd);
  if (kept) ::close(copyFd);
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  bool ok = fd >= 0 && WriteAll(fd, content, 0) &&
            ::ftruncate(fd, static_cast<off_t>(content.size())) == 0 && ::fsync(fd) == 0;
  const int error = errno;
  if (!ok && fd >= 0) {
    WriteAll(fd, previous, 0);
    if (::ftruncate(fd, static_cast<off_t>(previous.size())) == 0) ::fsync(fd);
  }
  if (fd >= 0 && ::close(fd) != 0 && ok) {
    ok = false;
  }
  if (kept) ::unlink(copy.c_str());
  return ok || FailSystem(failure, error);
}

// A character device or a named pipe takes the content as it comes; a pipe without a reader
// is an error at once, never a wait.
bool WriteToDevice(const std::string& target, std::string_view content, FileFailure* failure) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return FailSystem(failure, errno);
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  bool ok = WriteStream(fd, content);
  const int error = errno;
  if (::close(fd) != 0 && ok) return FailSystem(failure, errno);
  return ok || FailSystem(failure, error);
}

// Whether the user may replace the file: the system must allow the write, and the file's mode
// must give somebody write permission (a user whom the system lets write anything still leaves
// a read-only file alone).
bool MayReplace(const std::string& target, const struct stat& st, FileFailure* failure) {
  if ((st.st_mode & 0222) == 0) return Fail(failure, FileFailure::Cause::ReadOnly);
  if (::access(target.c_str(), W_OK) == 0) return true;
  if (errno == EACCES) return Fail(failure, FileFailure::Cause::ReadOnly);
  return FailSystem(failure, errno);
}

// Gives the temporary file the owner and mode of the file it replaces. False when the owner
// cannot be given.
bool TakeOwnerAndMode(int fd, const struct stat& st) {
  struct stat mine {};
  if (::fstat(fd, &mine) != 0) return false;
  if ((mine.st_uid != st.st_uid || mine.st_gid != st.st_gid) &&
      ::fchown(fd, st.st_uid, st.st_gid) != 0)
    return false;
  // After the owner: a change of owner clears the set-id bits.
  return ::fchmod(fd, st.st_mode & 07777) == 0;
}

}  // namespace

std::string FileFailureText(const FileFailure& failure, const Texts& texts) {
  std::string cause;
  switch (failure.cause) {
    case FileFailure::Cause::None:
      return {};
    case FileFailure::Cause::System:
      cause = SystemErrorText(failure.error);
      break;
    case FileFailure::Cause::NotRegular:
      cause = texts(Msg::FileNotRegular);
      break;
    case FileFailure::Cause::TooLarge:
      cause = FormatText(texts(Msg::FileTooLarge),
                         {std::to_string(failure.size), std::to_string(failure.limit)});
      break;
    case FileFailure::Cause::ReadOnly:
      cause = texts(Msg::FileReadOnly);
      break;
    case FileFailure::Cause::NotText:
      cause = texts(Msg::FileNotText);
      break;
    case FileFailure::Cause::LineBreak:
      cause = texts(Msg::FileLineBreak);
      break;
  }
  return FormatText(texts(Msg::FileCause), {cause});
}

std::string WithCause(std::string message, const FileFailure& failure, const Texts& texts) {
  const std::string cause = FileFailureText(failure, texts);
  if (!cause.empty()) message += "\r" + cause;
  return message;
}

bool ReadWholeFile(const std::string& path, std::string& content, FileFailure* failure,
                   std::uint64_t limit) {
  content.clear();
  if (path.empty()) return FailSystem(failure, ENOENT);
  // Without blocking: opening a named pipe would otherwise wait for a writer for ever. Only
  // a regular file is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return FailSystem(failure, errno);
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 || FailSystem(failure, errno);
  if (ok && S_ISDIR(st.st_mode)) ok = FailSystem(failure, EISDIR);
  if (ok && !S_ISREG(st.st_mode)) ok = Fail(failure, FileFailure::Cause::NotRegular);
  const auto tooLarge = [&](std::uint64_t size) {
    Fail(failure, FileFailure::Cause::TooLarge);
    if (failure) failure->size = size, failure->limit = limit;
    return false;
  };
  if (ok && static_cast<std::uint64_t>(st.st_size) > limit)
    ok = tooLarge(static_cast<std::uint64_t>(st.st_size));
  if (ok) content.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  while (ok) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = FailSystem(failure, errno);
    if (n <= 0) break;
    content.append(buf, static_cast<size_t>(n));
    // A file that grows while it is read is held to the same limit.
    if (content.size() > limit) ok = tooLarge(content.size());
  }
  ::close(fd);
  if (!ok) std::string().swap(content);
  return ok;
}

bool WriteFileAtomic(const std::string& path, std::string_view content, FileFailure* failure) {
  if (path.empty()) return FailSystem(failure, ENOENT);
  std::string target;
  if (!FollowLinks(path, target, failure)) return false;
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) return FailSystem(failure, errno);
  if (exists) {
    if (S_ISDIR(st.st_mode)) return FailSystem(failure, EISDIR);
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) {
      return WriteToDevice(target, content, failure);
    }
    if (!S_ISREG(st.st_mode)) return Fail(failure, FileFailure::Cause::NotRegular);
    if (!MayReplace(target, st, failure)) return false;
    if (st.st_nlink > 1) return RewriteInPlace(target, content, failure);
  }
  std::string temp;
  int fd = -1;
  if (!WriteTemporary(target, content, temp, fd)) return FailSystem(failure, errno);
  if (exists && !TakeOwnerAndMode(fd, st)) {
    // The file stays the owner's: it is written in place.
    ::close(fd);
    ::unlink(temp.c_str());
    return RewriteInPlace(target, content, failure);
  }
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return FailSystem(failure, error);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return FailSystem(failure, error);
  }
  return true;
}

}  // namespace vsk
