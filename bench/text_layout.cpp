#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/file_io.h"
#include "engine/render/text/font_library.h"
#include "engine/render/text/text_layout.h"

namespace {

std::shared_ptr<const engine::Font> DefaultFont() {
  static auto font = engine::Font::FromBytes(
      engine::ReadWholeFile(PIXELTALE_SOURCE_DIR "/assets/" + std::string(engine::FontLibrary::kDefaultFont)).value_or(""),
      "default");
  return font;
}

// Labels of about 100 characters, the longest the menus show outside the story texts.
const char* const kLabels[] = {
    "Solve every tile of the picture to open the next <color=#FFCC00FF>episode</color> of the story, then rest!",
    "그림의 모든 조각을 풀면 <color=#FFCC00FF>이야기</color>의 다음 에피소드가 열립니다. 힌트는 광고를 보고 받을 수 있어요. 오늘도 즐거운 퍼즐 시간!",
};

// Laying out a label again once its glyphs are cached: what a label pays when its text changes.
void BM_LayoutCachedLabel(benchmark::State& state) {
  engine::GlyphCache cache(DefaultFont());
  engine::TextLayout layout;
  engine::TextSettings settings;
  settings.fontSize = 36;
  settings.boxSize = {600, 400};
  settings.alignment = engine::TextAlignment::MiddleCenter;
  settings.bOutline = state.range(1) != 0;
  const char* text = kLabels[state.range(0)];
  layout.Build(cache, text, settings);
  for (auto _ : state) benchmark::DoNotOptimize(layout.Build(cache, text, settings).commands.data());
  state.SetLabel(std::string(state.range(0) ? "Korean" : "English") + (settings.bOutline ? ", outlined" : ""));
}
BENCHMARK(BM_LayoutCachedLabel)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Unit(benchmark::kMicrosecond);

// Best fit tries several sizes; only the chosen one is rasterised.
void BM_LayoutBestFit(benchmark::State& state) {
  engine::GlyphCache cache(DefaultFont());
  engine::TextLayout layout;
  engine::TextSettings settings;
  settings.boxSize = {400, 120};
  settings.bBestFit = true;
  settings.minSize = 12;
  settings.maxSize = 60;
  layout.Build(cache, kLabels[0], settings);
  for (auto _ : state) benchmark::DoNotOptimize(layout.Build(cache, kLabels[0], settings).commands.data());
}
BENCHMARK(BM_LayoutBestFit)->Unit(benchmark::kMicrosecond);

// The one-off cost of a glyph: rasterising and placing it in the atlas.
void BM_RasteriseGlyph(benchmark::State& state) {
  auto font = DefaultFont();
  int size = static_cast<int>(state.range(0));
  char32_t next = U'가';
  auto cache = std::make_unique<engine::GlyphCache>(font);
  for (auto _ : state) {
    if (next > U'힣') {
      state.PauseTiming();
      cache = std::make_unique<engine::GlyphCache>(font);
      next = U'가';
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(cache->Get(cache->GlyphIndex(next++), size).atlas);
  }
}
BENCHMARK(BM_RasteriseGlyph)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
