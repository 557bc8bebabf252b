#pragma once
// The floor a bulk operation is measured against: the plain reading (and
// writing) of the bytes it must move, timed in the same run as the
// operation. Each benchmark reports its figure beside the floor's, and
// their ratio as "x_floor".
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lanshan::bench {

// Reads every byte of the files, in large chunks; returns a sum so that the
// reads cannot be left out.
inline std::uint64_t readAll(const std::vector<std::filesystem::path>& files) {
  static std::string buffer(1 << 20, '\0');
  std::uint64_t sum = 0;
  for (const auto& file : files) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    off_t at = 0;
    for (ssize_t n; (n = ::pread(fd, buffer.data(), buffer.size(), at)) > 0; at += n)
      sum += static_cast<unsigned char>(buffer[0]);
    ::close(fd);
  }
  return sum;
}

// Writes `bytes` bytes to a new file and hands them to the disc, as every
// file the system writes whole is before it is put in place, then removes
// it again.
inline void writeBytes(const std::filesystem::path& file, std::size_t bytes) {
  static std::string buffer(1 << 20, 'x');
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  for (std::size_t done = 0; done < bytes;) {
    const std::size_t n = std::min(buffer.size(), bytes - done);
    if (::write(fd, buffer.data(), n) <= 0) break;
    done += n;
  }
  ::fsync(fd);
  ::close(fd);
  ::unlink(file.c_str());
}

// The best of a few runs of `work`, in milliseconds.
template <class Work>
double bestOf(Work&& work, int runs = 5) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    work();
    const auto t1 = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  return best;
}

// Sets the counters: the operation's time (ms of one iteration, measured
// by the caller), the floor's, and their ratio.
inline void reportAgainstFloor(benchmark::State& state, double operationMs, double floorMs) {
  state.counters["op_ms"] = operationMs;
  state.counters["floor_ms"] = floorMs;
  state.counters["x_floor"] = floorMs > 0 ? operationMs / floorMs : 0;
}

// Times one iteration's work, by hand, beside the benchmark's own clock.
class Stopwatch {
 public:
  void start() { t0_ = std::chrono::steady_clock::now(); }
  void stop() {
    total_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0_)
                  .count();
    ++runs_;
  }
  // For work timed in many pieces within one iteration: resume() and
  // pause() add each piece; stop() then counts the iteration.
  void resume() { t0_ = std::chrono::steady_clock::now(); }
  void pause() {
    total_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0_)
                  .count();
  }
  void stop(bool counted) {
    if (counted) ++runs_;
  }
  double meanMs() const { return runs_ ? total_ / runs_ : 0; }

 private:
  std::chrono::steady_clock::time_point t0_;
  double total_ = 0;
  int runs_ = 0;
};

}  // namespace lanshan::bench
