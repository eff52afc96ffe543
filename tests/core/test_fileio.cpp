// Reading and writing whole files as a user meets them: read-only files, links, a full file
// system, files far too large, the owner and mode of a replaced file, the umask of a new one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "core/vskdatafile.h"
#include "core/vskglobal.h"
#include "core/vskmessages.h"
#include "core/vskuirelay.h"
#include "support/scriptedui.h"
#include "support/testfiles.h"

namespace vsk {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::TempDir;
using test::WriteText;

struct stat StatOf(const std::string& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st;
}

std::string Cause(const FileFailure& failure) {
  return FileFailureText(failure, Texts());
}

// The file's mode forbids writing: the program refuses to replace it, whoever runs it (the
// system itself lets root write anything).
TEST(WriteFileAtomic, RefusesAReadOnlyFile) {
  TempDir dir;
  const std::string file = dir.File("station.PEM");
  WriteText(file, "old");
  for (const mode_t mode : {0444, 0400, 0000}) {
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    FileFailure failure;
    EXPECT_FALSE(WriteFileAtomic(file, "new", &failure)) << mode;
    EXPECT_EQ(Cause(failure), "Cause: the file is read-only");
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    EXPECT_EQ(ReadText(file), "old");
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0600u);
  }
  EXPECT_EQ(test::FilesIn(dir.path()), 1u);
}

// A symbolic link stays a link (also a chain of links, and a relative one); the file it points
// to gets the new content, its temporary file lies beside that file.
TEST(WriteFileAtomic, WritesThroughSymbolicLinks) {
  TempDir dir;
  fs::create_directory(dir.File("data"));
  const std::string target = dir.File("data/station.PEM");
  WriteText(target, "old");
  fs::create_symlink("data/station.PEM", dir.File("first.PEM"));
  fs::create_symlink(dir.File("first.PEM"), dir.File("second.PEM"));
  ASSERT_TRUE(WriteFileAtomic(dir.File("second.PEM"), "new"));
  EXPECT_TRUE(fs::is_symlink(dir.File("second.PEM")));
  EXPECT_TRUE(fs::is_symlink(dir.File("first.PEM")));
  EXPECT_EQ(ReadText(target), "new");
  EXPECT_EQ(test::FilesIn(dir.File("data")), 1u);

  // A link to a file not made yet: the file is made where the link points.
  fs::create_symlink("data/new.PEM", dir.File("dangling.PEM"));
  ASSERT_TRUE(WriteFileAtomic(dir.File("dangling.PEM"), "made"));
  EXPECT_TRUE(fs::is_symlink(dir.File("dangling.PEM")));
  EXPECT_EQ(ReadText(dir.File("data/new.PEM")), "made");

  // A loop of links is an error that says so.
  fs::create_symlink(dir.File("loop2"), dir.File("loop1"));
  fs::create_symlink(dir.File("loop1"), dir.File("loop2"));
  FileFailure failure;
  EXPECT_FALSE(WriteFileAtomic(dir.File("loop1"), "x", &failure));
  EXPECT_EQ(failure.error, ELOOP);
  EXPECT_EQ(Cause(failure), "Cause: Too many levels of symbolic links");
}

// A file with two names keeps both: the content changes under either name, nothing is left
// beside it.
TEST(WriteFileAtomic, KeepsHardLinksTogether) {
  TempDir dir;
  const std::string file = dir.File("soil.SOI");
  WriteText(file, "old content");
  ASSERT_EQ(::link(file.c_str(), dir.File("copy.SOI").c_str()), 0);
  const ino_t inode = StatOf(file).st_ino;
  ASSERT_TRUE(WriteFileAtomic(dir.File("copy.SOI"), "new"));
  EXPECT_EQ(ReadText(file), "new");
  EXPECT_EQ(StatOf(file).st_ino, inode);
  EXPECT_EQ(StatOf(file).st_nlink, 2u);
  EXPECT_EQ(test::FilesIn(dir.path()), 2u);

  // A write that fails half way puts the previous content back.
  {
    test::FileSizeLimit limit(4);
    EXPECT_FALSE(WriteFileAtomic(file, "far longer than four bytes"));
  }
  EXPECT_EQ(ReadText(file), "new");
  EXPECT_EQ(test::FilesIn(dir.path()), 2u);
}

// The replaced file keeps its mode and its owner; a new file takes the user's umask.
TEST(WriteFileAtomic, KeepsModeAndOwnerAndFollowsTheUmask) {
  TempDir dir;
  const std::string file = dir.File("crop.CRO");
  WriteText(file, "old");
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  // Another user's file, where the system lets this user change owners.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(file.c_str(), 4321, 4322), 0);
  }
  const struct stat before = StatOf(file);
  ASSERT_TRUE(WriteFileAtomic(file, "new"));
  EXPECT_EQ(ReadText(file), "new");
  EXPECT_EQ(StatOf(file).st_mode & 07777, 0640u);
  EXPECT_EQ(StatOf(file).st_uid, before.st_uid);
  EXPECT_EQ(StatOf(file).st_gid, before.st_gid);

  for (const mode_t mask : {022, 077, 002}) {
    const mode_t saved = ::umask(mask);
    const std::string made = dir.File("made" + std::to_string(mask) + ".CRO");
    const bool ok = WriteFileAtomic(made, "x");
    ::umask(saved);
    ASSERT_TRUE(ok);
    EXPECT_EQ(StatOf(made).st_mode & 07777, 0666u & ~mask) << mask;
  }
}

// A full file system: the write fails with the system's own cause.
TEST(WriteFileAtomic, FullFileSystemSaysSo) {
  FileFailure failure;
  EXPECT_FALSE(WriteFileAtomic("/dev/full", "some text", &failure));
  EXPECT_EQ(failure.error, ENOSPC);
  EXPECT_EQ(Cause(failure), "Cause: No space left on device");
  EXPECT_TRUE(WriteFileAtomic("/dev/null", "some text"));
}

// A file far larger than any record is refused before a byte is read; the message says so.
TEST(ReadWholeFile, RefusesFilesFarBeyondAnyRecord) {
  TempDir dir;
  const std::string huge = dir.File("huge.PED");
  {
    const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{8} << 30), 0);  // 8 GB, sparse
    ::close(fd);
  }
  std::string content = "before";
  FileFailure failure;
  EXPECT_FALSE(ReadWholeFile(huge, content, &failure));
  EXPECT_TRUE(content.empty());
  EXPECT_EQ(failure.cause, FileFailure::Cause::TooLarge);
  EXPECT_EQ(Cause(failure),
            "Cause: the file holds 8589934592 bytes, far more than any VESKARO file (at most "
            "16777216 bytes are read)");

  const std::string justOver = dir.File("over.INI");
  WriteText(justOver, std::string(101, 'x'));
  EXPECT_FALSE(ReadWholeFile(justOver, content, &failure, 100));
  EXPECT_TRUE(ReadWholeFile(justOver, content, &failure, 101));
  EXPECT_EQ(content.size(), 101u);
}

// What cannot be read says why, in the system's words or the program's.
TEST(ReadWholeFile, CausesOfFailure) {
  TempDir dir;
  std::string content;
  FileFailure failure;
  EXPECT_FALSE(ReadWholeFile(dir.File("none.PEM"), content, &failure));
  EXPECT_EQ(Cause(failure), "Cause: No such file or directory");
  EXPECT_FALSE(ReadWholeFile(dir.path(), content, &failure));
  EXPECT_EQ(Cause(failure), "Cause: Is a directory");
  ASSERT_EQ(::mkfifo(dir.File("pipe.PEM").c_str(), 0600), 0);
  EXPECT_FALSE(ReadWholeFile(dir.File("pipe.PEM"), content, &failure));
  EXPECT_EQ(Cause(failure),
            "Cause: this is not a regular file (a device, a named pipe or a socket)");
  EXPECT_FALSE(ReadWholeFile("/dev/zero", content, &failure));
  EXPECT_EQ(failure.cause, FileFailure::Cause::NotRegular);
  fs::create_symlink(dir.File("loop2"), dir.File("loop1"));
  fs::create_symlink(dir.File("loop1"), dir.File("loop2"));
  EXPECT_FALSE(ReadWholeFile(dir.File("loop1"), content, &failure));
  EXPECT_EQ(Cause(failure), "Cause: Too many levels of symbolic links");
  EXPECT_FALSE(ReadWholeFile(dir.File(std::string(300, 'n')), content, &failure));
  EXPECT_EQ(Cause(failure), "Cause: File name too long");
  EXPECT_EQ(WithCause("Error opening file x", FileFailure(), Texts()), "Error opening file x");
}

// The relay passes messages on, or holds them until the place of a failure is known; a
// question shows what was held first.
TEST(UiRelay, HoldsMessagesUntilReleased) {
  test::ScriptedUi ui;
  UiRelay relay(ui);
  relay.information("first");
  {
    HeldMessages held(relay);
    relay.error("Error reading data from file a.PEM");
    relay.warning("later");
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"first"});
    held.Release("line 7: \"12x\"");
  }
  EXPECT_EQ(ui.Texts(),
            (std::vector<std::string>{
                "first", "Error reading data from file a.PEM\rline 7: \"12x\"", "later"}));
  ui.Clear();
  {
    HeldMessages held(relay);
    relay.error("held");
    ui.answers.push_back(Answer::No);
    relay.ask(AskKind::Warning, "question", Buttons::YesNo);
    relay.error("after");
  }
  EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"held", "question", "after"}));
}

}  // namespace
}  // namespace vsk
