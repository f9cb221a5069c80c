#include "scenes/story/art/story_art_images.h"

#include <algorithm>
#include <map>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/row_bands.h"

namespace pixeltale::story_art {

std::shared_ptr<engine::Image> LoadStoryImage(const engine::Resources& resources, const std::string& path) {
  return LoadStoryImages(resources, {path}).front();
}

// A story scene's pictures are large (a few megabytes each once decoded), so they are shared only
// while some scene shows them: a run that walks through every story scene holds one scene's art at
// a time instead of all of it. That makes each scene start decode its backdrop's half a dozen
// pictures, which one after another took most of the start; side by side they take about the
// longest one's time.
std::vector<std::shared_ptr<engine::Image>> LoadStoryImages(const engine::Resources& resources,
                                                            const std::vector<std::string>& paths) {
  static std::map<std::string, std::weak_ptr<engine::Image>> shown;
  struct Pending {
    std::string key;
    std::string bytes;
    std::optional<engine::Image> decoded;
  };
  std::vector<std::shared_ptr<engine::Image>> images(paths.size());
  std::vector<Pending> pending;
  std::map<std::string, size_t> pendingIndex;  // a path asked for twice is decoded once
  std::vector<size_t> waitsFor(paths.size(), 0);
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::string key = resources.FullPath(paths[i]);
    if ((images[i] = shown[key].lock())) continue;
    auto [at, bNew] = pendingIndex.try_emplace(key, pending.size());
    waitsFor[i] = at->second;
    if (!bNew) continue;
    auto bytes = resources.ReadBytes(paths[i]);
    pending.push_back({key, bytes ? std::move(*bytes) : std::string{}, std::nullopt});
  }
  if (pending.empty()) return images;

  // No more threads than cores: a build without threads (the browser's) reports one.
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  engine::RowBands decoders(std::min(static_cast<int>(pending.size()), cores));
  decoders.Run(0, static_cast<int>(pending.size()), [&](int begin, int end) {
    for (int p = begin; p < end; ++p)
      if (!pending[p].bytes.empty()) pending[p].decoded = engine::Image::Decode(pending[p].bytes);
  });

  std::vector<std::shared_ptr<engine::Image>> loaded(pending.size());
  for (size_t p = 0; p < pending.size(); ++p) {
    if (!pending[p].decoded) continue;
    auto image = std::make_shared<engine::Image>(std::move(*pending[p].decoded));
    image->filter = engine::FilterMode::Bilinear;
    image->Apply();
    shown[pending[p].key] = image;
    loaded[p] = image;
  }
  for (size_t i = 0; i < paths.size(); ++i) {
    if (images[i]) continue;
    images[i] = loaded[waitsFor[i]];
    if (!images[i]) engine::Log::Warning("story art: ", paths[i], " is missing or unreadable; that part stays empty");
  }
  return images;
}

}  // namespace pixeltale::story_art
