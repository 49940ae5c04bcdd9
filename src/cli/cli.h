// The command-line side of halvarin: sub-commands that need no display.
#pragma once

#include <iosfwd>
#include <streambuf>
#include <string>
#include <vector>

namespace halvarin {

inline constexpr const char* kProgramCaption = "Halvarin v1.40";

// Exit statuses of the sub-commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 2;

// Runs the sub-command named by args[0] (the program name not included).
// Output goes to `out`, refusals to `err`.
int Run_Command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// A file descriptor (standard output) as a stream buffer that remembers why
// writing failed: the first failure's errno, 0 while every write succeeded.
class FdOutput : public std::streambuf {
 public:
  explicit FdOutput(int fd);
  ~FdOutput() override;
  FdOutput(const FdOutput&) = delete;
  FdOutput& operator=(const FdOutput&) = delete;

  int Error() const { return error_; }
  // Set once a message has said why the output failed.
  void Mark_Reported() { reported_ = true; }
  bool Reported() const { return reported_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool Flush();
  bool Write_All(const char* p, std::size_t n);

  int fd_;
  int error_ = 0;
  bool reported_ = false;
  std::vector<char> buffer_;
};

// Runs a sub-command (or --help, --version) with its output on `fd`. When
// writing the output fails (a full disk, a closed standard output, a broken
// pipe), it says why on `err` and the status is kExitRefused.
int Run_Command_To_Fd(const std::vector<std::string>& args, int fd, std::ostream& err);

// "Halvarin v1.40" and the build's details, as --version prints them.
std::string Version_Text();

// True when `args` name a sub-command (or ask for help) rather than the window.
bool Is_Command(const std::vector<std::string>& args);

}  // namespace halvarin
