// Outputs that are not plain new files: FIFOs and devices are written to,
// never replaced; links are followed, a loop of them refused; a name that is
// not UTF-8 names exactly that file.
#include "platform/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "support/run_command.h"

namespace halvarin {
namespace {

using test_support::Halvarin;
using test_support::kExample;
using test_support::Result;

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::string Read_All(int fd) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
  return bytes;
}

std::string File_Bytes(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return "(none)";
  std::string bytes = Read_All(fd);
  close(fd);
  return bytes;
}

mode_t Type_Of(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & S_IFMT;
}

class OutputPaths : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  std::string Path(const std::string& name) const {
    return QFile::encodeName(dir_.path()).toStdString() + "/" + name;
  }
  // The folder's names as the system has them (Qt cannot show every byte).
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    DIR* folder = opendir(QFile::encodeName(dir_.path()).constData());
    if (folder == nullptr) return names;
    while (const dirent* entry = readdir(folder)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(folder);
    return names;
  }
  QTemporaryDir dir_;
};

TEST_F(OutputPaths, AFifoIsWrittenToNotReplaced) {
  const std::string text = Halvarin(kExample).out;
  ASSERT_FALSE(text.empty());
  const std::string csv = Path("in.csv");
  ASSERT_TRUE(Save_File(csv,
                        "name,date,time,zone,dst,lon,lat\n"
                        "Ravi,1990-07-15,08:30,34,no,77:13E,28:36N\n"));
  const std::string batchOut = Halvarin({"batch", csv}).out;
  // A whole chart's web page, with its wheel, is larger than a pipe holds.
  const std::vector<std::string> largePage = With(
      kExample, {"--format", "html", "--sky", "precise", "--whole-chart", "--time-window", "60"});
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  } const cases[] = {
      {kExample, text},
      {With(kExample, {"--format", "html"}), Halvarin(With(kExample, {"--format", "html"})).out},
      {{"batch", csv}, batchOut},
      {largePage, Halvarin(largePage).out},
  };
  EXPECT_GT(cases[3].expected.size(), std::size_t{1} << 16);
  for (const Case& c : cases) {
    const std::string fifo = Path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The reader reads while the command writes, as a real one would: a
    // pipe holds only so much. Opening it for writing here too keeps the
    // reader from seeing the end before the command has opened it; the end
    // comes once both have closed it.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const int holder = open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(fcntl(reader, F_SETFL, fcntl(reader, F_GETFL) & ~O_NONBLOCK), 0);
    std::future<std::string> read = std::async(std::launch::async, Read_All, reader);
    const Result r = Halvarin(With(c.args, {"--output", fifo}));
    close(holder);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Type_Of(fifo), S_IFIFO) << "the FIFO was replaced";
    EXPECT_EQ(read.get(), c.expected);
    close(reader);
    unlink(fifo.c_str());
  }
}

TEST_F(OutputPaths, LinksAreFollowedAndALoopIsRefused) {
  const std::string target = Path("target.txt");
  ASSERT_TRUE(Save_File(target, "earlier\n"));
  ASSERT_EQ(symlink("target.txt", Path("link").c_str()), 0);
  const Result viaLink = Halvarin(With(kExample, {"--output", Path("link")}));
  EXPECT_EQ(viaLink.status, 0) << viaLink.err;
  EXPECT_EQ(Type_Of(Path("link")), S_IFLNK);
  EXPECT_EQ(File_Bytes(target), Halvarin(kExample).out);

  ASSERT_EQ(symlink("b", Path("a").c_str()), 0);
  ASSERT_EQ(symlink("a", Path("b").c_str()), 0);
  for (const std::string& command : {std::string("reading"), std::string("batch")}) {
    const Result loop = Halvarin(
        command == "reading" ? With(kExample, {"--output", Path("a")})
                             : std::vector<std::string>{"batch", target, "--output", Path("a")});
    EXPECT_EQ(loop.status, 2);
    EXPECT_EQ(loop.err, "halvarin " + command + ": cannot write '" + Path("a") +
                            "': Too many levels of symbolic links\n");
    EXPECT_EQ(Type_Of(Path("a")), S_IFLNK);
    EXPECT_EQ(Type_Of(Path("b")), S_IFLNK);
  }
  EXPECT_EQ(Entries().size(), 4u);
}

TEST_F(OutputPaths, ANameThatIsNotUtf8NamesExactlyThatFile) {
  const std::string name = "caf\xE9 \xFF.txt";
  const Result r = Halvarin(With(kExample, {"--output", Path(name)}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Type_Of(Path(name)), S_IFREG);
  EXPECT_EQ(File_Bytes(Path(name)), Halvarin(kExample).out);
  EXPECT_EQ(Entries(), std::vector<std::string>{name});
  // A failure names it with its odd bytes shown escaped.
  const Result failed = Halvarin(With(kExample, {"--output", Path(name) + "/x"}));
  EXPECT_EQ(failed.status, 2);
  EXPECT_NE(failed.err.find("caf\\xE9 \\xFF.txt/x': Not a directory"), std::string::npos)
      << failed.err;
  unlink(Path(name).c_str());
}

// Any name the system takes (up to 255 bytes) can be written: the temporary
// file's name beside it stays short. A name ending in '/' names a folder,
// and the refusal says so rather than "Is a directory".
TEST_F(OutputPaths, ALongNameIsWrittenAndAFolderLikeNameIsExplained) {
  const std::string text = Halvarin(kExample).out;
  for (const std::size_t length : {std::size_t{246}, std::size_t{250}, std::size_t{255}}) {
    const std::string name = std::string(length - 4, 'n') + ".txt";
    const Result r = Halvarin(With(kExample, {"--output", Path(name)}));
    EXPECT_EQ(r.status, 0) << length << ": " << r.err;
    EXPECT_EQ(File_Bytes(Path(name)), text) << length;
    EXPECT_EQ(Entries(), std::vector<std::string>{name}) << length;
    unlink(Path(name).c_str());
  }
  for (const std::string& command : {std::string("reading"), std::string("batch")}) {
    const std::string input = Path("in.csv");
    ASSERT_TRUE(Save_File(input,
                          "name,date,time,zone,dst,lon,lat\n"
                          "Ravi,1990-07-15,08:30,34,no,77:13E,28:36N\n"));
    const Result r =
        Halvarin(command == "reading"
                     ? With(kExample, {"--output", Path("new.txt/")})
                     : std::vector<std::string>{"batch", input, "--output", Path("new.txt/")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "halvarin " + command + ": cannot write '" + Path("new.txt/") +
                         "': the name ends in '/', which names a folder, and there is no such "
                         "folder\n");
    unlink(input.c_str());
  }
  EXPECT_TRUE(Entries().empty());
}

// A batch never writes over its own input: the same file by device and
// inode, through another name or a link, or given as standard input, is
// refused before anything is written.
TEST_F(OutputPaths, ABatchRefusesToWriteOverItsInput) {
  const std::string input = Path("same.csv");
  const std::string rows =
      "name,date,time,zone,dst,lon,lat\n"
      "Ravi,1990-07-15,08:30,34,no,77:13E,28:36N\n"
      "Bad,1990-13-15,08:30,34,no,77:13E,28:36N\n";
  ASSERT_TRUE(Save_File(input, rows));
  ASSERT_EQ(symlink("same.csv", Path("link.csv").c_str()), 0);
  ASSERT_EQ(link(input.c_str(), Path("hard.csv").c_str()), 0);
  for (const std::string& output :
       {input, Path("link.csv"), Path("hard.csv"), Path("./same.csv")}) {
    const Result r = Halvarin({"batch", input, "--output", output});
    EXPECT_EQ(r.status, 2) << output;
    EXPECT_NE(r.err.find("is the input"), std::string::npos) << output << ": " << r.err;
    EXPECT_EQ(File_Bytes(input), rows) << output;
  }
  // Standard input read from the file.
  const int saved = dup(STDIN_FILENO);
  const int in = open(input.c_str(), O_RDONLY);
  ASSERT_GE(in, 0);
  dup2(in, STDIN_FILENO);
  const Result piped = Halvarin({"batch", "--output", input});
  dup2(saved, STDIN_FILENO);
  close(in);
  close(saved);
  EXPECT_EQ(piped.status, 2);
  EXPECT_NE(piped.err.find("is the input (standard input)"), std::string::npos) << piped.err;
  EXPECT_EQ(File_Bytes(input), rows);
  EXPECT_EQ(Entries().size(), 3u);
}

// An option never takes another option as its value; "--output -" is
// standard output.
TEST_F(OutputPaths, AnOptionNeverTakesAnotherAsItsValue) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {With(kExample, {"--output", "--json"}),
       "halvarin reading: --output needs a value, not the option '--json' (a file whose name "
       "begins with dashes is given as --output=./--json)\n"},
      {With(kExample, {"--output=--json"}),
       "halvarin reading: --output needs a value, not the option '--json' (a file whose name "
       "begins with dashes is given as --output=./--json)\n"},
      {With(kExample, {"--whole-chart", "--node", "--sky", "precise"}),
       "halvarin reading: --node needs a value, not the option '--sky' (a value that begins "
       "with dashes is given as --node=--sky)\n"},
      {{"batch", "--sky", "--json"},
       "halvarin batch: --sky needs a value, not the option '--json' (a value that begins with "
       "dashes is given as --sky=--json)\n"},
  };
  for (const auto& c : cases) {
    const Result r = Halvarin(c.args);
    EXPECT_EQ(r.status, 2) << c.args.back();
    EXPECT_EQ(r.err, c.err);
  }
  EXPECT_TRUE(Entries().empty());
  // A name that begins with dashes, given so.
  const std::string earlier = QDir::currentPath().toStdString();
  ASSERT_EQ(chdir(QFile::encodeName(dir_.path()).constData()), 0);
  const Result dashed = Halvarin(With(kExample, {"--output=./--json"}));
  EXPECT_EQ(dashed.status, 0) << dashed.err;
  EXPECT_EQ(Entries(), std::vector<std::string>{"--json"});
  const Result standard = Halvarin(With(kExample, {"--output", "-"}));
  EXPECT_EQ(standard.status, 0) << standard.err;
  EXPECT_EQ(standard.out, Halvarin(kExample).out);
  EXPECT_EQ(Entries(), std::vector<std::string>{"--json"});
  ASSERT_EQ(chdir(earlier.c_str()), 0);
}

// A program that writes through a SafeFile and is interrupted: its temporary
// file goes, the earlier file stays, and the signal ends it. The writer is a
// child process that says when it has written and then waits for the signal.
TEST_F(OutputPaths, ASignalRemovesTheTemporaryFile) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    const std::string out = Path("out.csv");
    ASSERT_TRUE(Save_File(out, "earlier\n"));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      // A signal ignored from the start stays ignored (SIGHUP under nohup,
      // SIGINT for a command started in the background by a script).
      const int ignored = signal == SIGHUP ? SIGINT : SIGHUP;
      ::signal(ignored, SIG_IGN);
      Remove_Temporary_Files_On_Signals();
      struct sigaction kept {};
      sigaction(ignored, nullptr, &kept);
      SafeFile file(out);
      const bool written = file.Open() && file.Write(std::string(100000, 'x'));
      const char said = written && kept.sa_handler == SIG_IGN ? 'w' : 'f';
      if (write(ready[1], &said, 1) != 1) _exit(3);
      while (true) pause();
    }
    close(ready[1]);
    char said = 0;
    ASSERT_EQ(read(ready[0], &said, 1), 1);
    close(ready[0]);
    EXPECT_EQ(said, 'w');
    EXPECT_EQ(Entries().size(), 2u) << "the temporary file is there while the child writes";
    ASSERT_EQ(kill(child, signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << signal;
    EXPECT_EQ(WIFSIGNALED(status) ? WTERMSIG(status) : 0, signal);
    EXPECT_EQ(Entries(), std::vector<std::string>{"out.csv"}) << signal;
    EXPECT_EQ(File_Bytes(out), "earlier\n");
  }
}

TEST(SafeFile, AFailedWriteLeavesNothingAndKeepsThePermissions) {
  QTemporaryDir dir;
  const std::string path = QFile::encodeName(dir.path()).toStdString() + "/kept";
  ASSERT_TRUE(Save_File(path, "earlier\n"));
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  {
    SafeFile file(path);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Write("new bytes"));
    // Dropped without a commit: the earlier file stays.
  }
  EXPECT_EQ(File_Bytes(path), "earlier\n");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  ASSERT_TRUE(Save_File(path, "new\n"));
  EXPECT_EQ(File_Bytes(path), "new\n");
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  const Check folder = Save_File(QFile::encodeName(dir.path()).toStdString(), "x");
  ASSERT_FALSE(folder);
  EXPECT_EQ(folder.error().message, "Is a directory");
}

// A write the system refuses says why, and so does every step after it: a
// file that failed is never committed as if it had been written.
TEST(SafeFile, AWriteThatFailsIsRefusedAndSoIsEveryLaterStep) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  SafeFile file("/dev/full");
  ASSERT_TRUE(file.Open());
  const Check written = file.Write(std::string(70000, 'x'));
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().message, "No space left on device");
  const Check again = file.Write("more");
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error().message, "No space left on device");
  const Check committed = file.Commit();
  ASSERT_FALSE(committed);
  EXPECT_EQ(committed.error().message, "No space left on device");
  const Check saved = Save_File("/dev/full", "x");
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error().message, "No space left on device");
}

}  // namespace
}  // namespace halvarin
