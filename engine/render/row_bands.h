#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Splits a range of rows into contiguous bands and runs a job on the bands at the same time,
// then returns once every band is done. Each row belongs to exactly one band, so the result is
// the same as running the whole range on one thread. Threads, the caller's included, take bands
// one at a time until none is left, so a thread the system holds back delays at most one band.
// Worker threads start on first use and stay until the object goes. Between jobs, and the
// caller while the last bands finish, poll for a few microseconds and then sleep, so a busy
// machine's cores are not spent on waiting.
class RowBands {
 public:
  using Job = std::function<void(int rowBegin, int rowEnd)>;

  // 0: as many as the machine has cores, at most 8.
  explicit RowBands(int threads = 0);
  ~RowBands();
  RowBands(const RowBands&) = delete;
  RowBands& operator=(const RowBands&) = delete;

  void Run(int rowBegin, int rowEnd, const Job& job);

 private:
  void StartWorkers();
  void Work();
  // Waits for a job newer than `seen`; false once the object is going.
  bool AwaitJob(uint32_t seen);
  // Takes and runs bands of the current job until none is left; returns the job's number.
  uint32_t TakeBands();
  // Waits until all `count` bands of the current job are done.
  void AwaitBands(int count);

  int threadCount;
  std::vector<std::thread> workers;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable bandsFinished;
  const Job* job = nullptr;
  int begin = 0, end = 0;
  // Job number (high 32 bits), band count (next 16) and next band to take (low 16), in one word
  // so a thread that takes a band always knows which job the band belongs to.
  std::atomic<uint64_t> ticket{0};
  std::atomic<int> bandsDone{0};
  std::atomic<bool> bStopping{false};
};

}  // namespace engine
