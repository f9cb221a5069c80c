/*
 * Keeps a text layout cached and draws its commands at the label's rectangle. Draw and Layout both
 * go through Relayout, which rebuilds only when the text or the key from CurrentKey differs from
 * those of the last call. The key holds the draw colour at full alpha, and Draw supplies the real
 * alpha.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text/glyph_cache.h"
#include "engine/ui/ui_draw_context.h"
#include "engine/ui/ui_fonts.h"
#include "engine/ui/ui_rect.h"

namespace engine {

GlyphCache* Label::ResolveFont() { return font ? font : UiFonts::Of(GetWorld()).Get(); }

Label::LayoutKey Label::CurrentKey(float rasterScale) {
  Color opaque = DrawColor().WithAlpha(1);
  return {ResolveFont(), fontSize,       alignment,   lineSpacing,        bWordWrap,
          verticalOverflow, bBestFit,   minSize,     maxSize,            bRichText,
          bOutline,      outlineColor,   outlineWidth, visibleCharacters, opaque,
          GetUiRect().Size(), rasterScale};
}

const TextLayoutResult& Label::Relayout(float rasterScale) {
  LayoutKey key = CurrentKey(rasterScale);
  if (bLaidOut && key == laidOut && text == laidOutText) return layout.Result();
  GlyphCache* cache = key.font;
  laidOut = key;
  laidOutText = text;
  bLaidOut = true;
  // Without a font the previous result stays. Once one resolves, key.font differs from the stored
  // null and the build runs.
  if (!cache) return layout.Result();

  TextSettings settings;
  settings.fontSize = key.fontSize;
  settings.lineSpacing = key.lineSpacing;
  settings.alignment = key.alignment;
  settings.boxSize = key.box;
  settings.bWordWrap = key.bWordWrap;
  settings.verticalOverflow = key.verticalOverflow;
  settings.bBestFit = key.bBestFit;
  settings.minSize = key.minSize;
  settings.maxSize = key.maxSize;
  settings.bRichText = key.bRichText;
  settings.color = key.color;
  settings.bOutline = key.bOutline;
  settings.outlineColor = key.outlineColor;
  settings.outlineWidth = key.outlineWidth;
  settings.rasterScale = key.rasterScale;
  settings.visibleCharacters = key.visibleCharacters;
  layout.Build(*cache, text, settings);
  cache->Publish();
  return layout.Result();
}

// Reusing the last scale lets a caller query the layout between draws without forcing a rebuild at
// scale 1 and another at the next draw.
const TextLayoutResult& Label::Layout() { return Relayout(bLaidOut ? laidOut.rasterScale : 1); }

void Label::Draw(const UiDrawContext& context) {
  if (text.empty()) return;
  // Rounded so that tiny scale steps (a zoom tween) do not rasterise the glyphs again.
  float rasterScale = std::max(0.25f, std::round(context.PixelsPerUnit() * 8) / 8);
  const TextLayoutResult& result = Relayout(rasterScale);
  Rect area = GetUiRect().LocalRect();
  // The commands were laid out with an opaque colour, so the fade enters only here.
  Color alpha = Color::White().WithAlpha(DrawColor().a);
  for (const DrawCommand& command : result.commands) context.Command(command, {area.x, area.y}, alpha);
}

}  // namespace engine
