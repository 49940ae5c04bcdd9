// Standard output as a stream buffer that remembers why writing failed.
#pragma once

#include <cstddef>
#include <streambuf>
#include <vector>

namespace halvarin {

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

}  // namespace halvarin
