#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Splits a range of rows into contiguous bands and runs a job on each band at the same time,
// the calling thread taking the first, and returns once every band is done. Each row belongs
// to exactly one band, so the result is the same as running the whole range on one thread.
// Worker threads start on first use and stay until the object goes; between jobs they spin a
// little before sleeping, because a frame hands them hundreds of jobs in quick succession.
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
  void Work(int band);
  bool AwaitJob(uint64_t seen);
  std::pair<int, int> Band(int band) const;

  int bandCount;
  std::vector<std::thread> workers;
  std::mutex mutex;
  std::condition_variable wake;
  const Job* job = nullptr;
  int begin = 0, end = 0;
  std::atomic<uint64_t> generation{0};
  std::atomic<int> pending{0};
  std::atomic<bool> bStopping{false};
};

}  // namespace engine
