#include "engine/render/row_bands.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int kMostThreads = 8;
// Some tens of microseconds of polling before a worker goes to sleep: longer than the gap
// between two commands of a frame, far shorter than the gap between frames.
constexpr int kSpinsBeforeSleep = 20000;
}  // namespace

RowBands::RowBands(int threads) {
  if (threads <= 0) threads = static_cast<int>(std::thread::hardware_concurrency());
  bandCount = std::clamp(threads, 1, kMostThreads);
}

RowBands::~RowBands() {
  {
    std::lock_guard lock(mutex);
    bStopping = true;
  }
  wake.notify_all();
  for (auto& worker : workers) worker.join();
}

std::pair<int, int> RowBands::Band(int band) const {
  int rows = end - begin;
  return {begin + rows * band / bandCount, begin + rows * (band + 1) / bandCount};
}

void RowBands::Run(int rowBegin, int rowEnd, const Job& work) {
  if (bandCount == 1 || rowEnd - rowBegin < bandCount) {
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
    pending.store(bandCount - 1, std::memory_order_relaxed);
    generation.fetch_add(1, std::memory_order_release);
  }
  wake.notify_all();
  auto [first, last] = Band(0);
  work(first, last);
  while (pending.load(std::memory_order_acquire) != 0) std::this_thread::yield();
}

void RowBands::StartWorkers() {
  for (int band = 1; band < bandCount; ++band) workers.emplace_back([this, band] { Work(band); });
}

bool RowBands::AwaitJob(uint64_t seen) {
  for (int spin = 0; spin < kSpinsBeforeSleep; ++spin) {
    if (generation.load(std::memory_order_acquire) != seen) return true;
    if (bStopping.load(std::memory_order_relaxed)) return false;
  }
  std::unique_lock lock(mutex);
  wake.wait(lock, [&] { return bStopping || generation.load(std::memory_order_acquire) != seen; });
  return !bStopping;
}

void RowBands::Work(int band) {
  uint64_t seen = 0;
  while (AwaitJob(seen)) {
    seen = generation.load(std::memory_order_acquire);
    auto [first, last] = Band(band);
    (*job)(first, last);
    pending.fetch_sub(1, std::memory_order_acq_rel);
  }
}

}  // namespace engine
