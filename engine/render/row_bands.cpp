#include "engine/render/row_bands.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int kMostThreads = 8;
// More bands than threads, so the work evens out when one thread runs slower.
constexpr int kBandsPerThread = 4;
// A few microseconds of polling before a thread goes to sleep: longer than the gap between two
// targets of a frame, far shorter than the gap between frames.
constexpr int kPollsBeforeSleep = 2000;

uint32_t JobNumber(uint64_t ticket) { return static_cast<uint32_t>(ticket >> 32); }
int BandCount(uint64_t ticket) { return static_cast<int>((ticket >> 16) & 0xFFFF); }
int BandIndex(uint64_t ticket) { return static_cast<int>(ticket & 0xFFFF); }
}  // namespace

RowBands::RowBands(int threads) {
  if (threads <= 0) threads = static_cast<int>(std::thread::hardware_concurrency());
  threadCount = std::clamp(threads, 1, kMostThreads);
}

RowBands::~RowBands() {
  {
    std::lock_guard lock(mutex);
    bStopping = true;
  }
  wake.notify_all();
  for (auto& worker : workers) worker.join();
}

void RowBands::Run(int rowBegin, int rowEnd, const Job& work) {
  int bands = std::min(rowEnd - rowBegin, threadCount * kBandsPerThread);
  if (threadCount == 1 || bands < 2) {
    work(rowBegin, rowEnd);
    return;
  }
  if (workers.empty()) StartWorkers();
  {
    // Under the lock, so a worker about to sleep cannot miss the new job.
    std::lock_guard lock(mutex);
    job = &work;
    begin = rowBegin;
    end = rowEnd;
    bandsDone.store(0, std::memory_order_relaxed);
    uint64_t number = JobNumber(ticket.load(std::memory_order_relaxed)) + 1u;
    ticket.store(number << 32 | static_cast<uint64_t>(bands) << 16, std::memory_order_release);
  }
  wake.notify_all();
  TakeBands();
  AwaitBands(bands);
}

void RowBands::AwaitBands(int count) {
  auto finished = [&] { return bandsDone.load(std::memory_order_acquire) == count; };
  for (int poll = 0; poll < kPollsBeforeSleep; ++poll)
    if (finished()) return;
  std::unique_lock lock(mutex);
  bandsFinished.wait(lock, finished);
}

uint32_t RowBands::TakeBands() {
  for (;;) {
    uint64_t taken = ticket.fetch_add(1, std::memory_order_acq_rel);
    int count = BandCount(taken), band = BandIndex(taken);
    // A band not yet done keeps its job's caller waiting, so job, begin and end are its own.
    if (band >= count) return JobNumber(taken);
    int rows = end - begin;
    (*job)(begin + rows * band / count, begin + rows * (band + 1) / count);
    if (bandsDone.fetch_add(1, std::memory_order_acq_rel) + 1 == count) {
      // Under the lock, so a caller about to sleep cannot miss the last band.
      std::lock_guard lock(mutex);
      bandsFinished.notify_all();
    }
  }
}

void RowBands::StartWorkers() {
  for (int i = 1; i < threadCount; ++i) workers.emplace_back([this] { Work(); });
}

bool RowBands::AwaitJob(uint32_t seen) {
  auto fresh = [&] { return JobNumber(ticket.load(std::memory_order_acquire)) != seen; };
  for (int poll = 0; poll < kPollsBeforeSleep; ++poll) {
    if (fresh()) return true;
    if (bStopping.load(std::memory_order_relaxed)) return false;
  }
  std::unique_lock lock(mutex);
  wake.wait(lock, [&] { return bStopping || fresh(); });
  return !bStopping;
}

void RowBands::Work() {
  uint32_t seen = 0;
  while (AwaitJob(seen)) seen = TakeBands();
}

}  // namespace engine
