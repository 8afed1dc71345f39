// A large batch streams: memory stays flat however many rows come in.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <ostream>
#include <streambuf>
#include <string>

#include "cli/Cli.h"

namespace {

// Generates a header and then `rows` birth rows on demand, never holding more
// than one row.
class BirthStream : public std::streambuf {
 public:
  explicit BirthStream(long rows) : rows_(rows) {
    line_ = "name,year,month,day,hour,minute,zone_hour,zone_minute,dst,lon_deg,lon_min,east,lat_deg,lat_min,north\n";
    // The header sits in the get area first, so readers consume it before underflow is ever
    // called.
    setg(line_.data(), line_.data(), line_.data() + line_.size());
  }

 protected:
  int_type underflow() override {
    if (next_ >= rows_) return traits_type::eof();
    // Each call overwrites the only buffered row once the previous one is fully read; next_ = 151
    // gives year 1902, month 8, day 12.
    line_ = "Person " + std::to_string(next_) + "," + std::to_string(1901 + next_ % 150) + "," +
            std::to_string(1 + next_ % 12) + "," + std::to_string(1 + next_ % 28) + ",6,45,5,30,0,77,13,1,28,37,1\n";
    ++next_;
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    // Returns the first character without consuming it, as underflow must.
    return traits_type::to_int_type(line_[0]);
  }

 private:
  long rows_, next_ = 0;
  std::string line_;
};

// Counts what is written and throws it away.
class NullBuffer : public std::streambuf {
 public:
  long long written = 0;

 protected:
  // With no put area set, each single character arrives here.
  int_type overflow(int_type c) override {
    ++written;
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    written += n;
    return n;
  }
};

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // ru_maxrss is the process's peak resident size (kilobytes on Linux) and never falls.
  return usage.ru_maxrss;
}

TEST(Batch, MemoryStaysFlat) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine";
#endif
  const char* argv[] = {"tarovel-cli", "--batch", "-", "--today", "2026-12-12"};
  {
    BirthStream warm(1000);
    std::istream in(&warm);
    NullBuffer sink;
    std::ostream out(&sink), err(&sink);
    ASSERT_EQ(cli::Run(5, argv, in, out, err), 0);
  }
  const long before = PeakKilobytes();
  BirthStream births(200000);
  std::istream in(&births);
  NullBuffer sink;
  std::ostream out(&sink), err(&sink);
  ASSERT_EQ(cli::Run(5, argv, in, out, err), 0);
  // 200000 rows × 50 bytes = 10,000,000 bytes, so every row must have produced output.
  EXPECT_GT(sink.written, 200000 * 50);
  EXPECT_LT(PeakKilobytes() - before, 4096) << "peak grew from " << before << " KB";
}

}  // namespace
