/*
 * Collects output in a 64 KiB buffer and hands it to write(2) when the buffer fills, on sync and
 * on destruction. The first failing write leaves its errno in error_, and Write_All refuses
 * everything after it, so the first cause is the one kept.
 */
#include "cli/fd_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace halvarin {

FdOutput::FdOutput(int fd) : fd_(fd), buffer_(std::size_t{1} << 16) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FdOutput::~FdOutput() { Flush(); }

bool FdOutput::Write_All(const char* p, std::size_t n) {
  if (error_ != 0) return false;
  while (n > 0) {
    const ssize_t written = ::write(fd_, p, n);
    if (written < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      return false;
    }
    p += written;
    n -= static_cast<std::size_t>(written);
  }
  return true;
}

bool FdOutput::Flush() {
  const auto pending = static_cast<std::size_t>(pptr() - pbase());
  // The put area is emptied before the write, so bytes that fail to go out are dropped and the
  // destructor does not try them again.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return pending == 0 || Write_All(buffer_.data(), pending);
}

FdOutput::int_type FdOutput::overflow(int_type c) {
  if (!Flush()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize FdOutput::xsputn(const char* s, std::streamsize n) {
  const auto size = static_cast<std::size_t>(n);
  if (size <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), s, size);
    pbump(static_cast<int>(n));
    return n;
  }
  // A piece too big for the free space skips the buffer; what is buffered goes first to keep the
  // order.
  if (!Flush() || !Write_All(s, size)) return 0;
  return n;
}

int FdOutput::sync() { return Flush() ? 0 : -1; }

}  // namespace halvarin
