#pragma once

#include <string>

#include "engine/render/text/text_layout.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class GlyphCache;

// Text laid out in its rectangle: colour markup (<color=#RRGGBBAA>...</color>), alignment, line
// spacing, wrapping and an outline. The layout is redone only when something it depends on
// changes; the label's alpha (fades) never causes one.
class Label : public UiGraphic {
 public:
  std::string text;
  GlyphCache* font = nullptr;  // null: the interface's default font
  float fontSize = 32;         // canvas units
  TextAlignment alignment = TextAlignment::UpperLeft;
  float lineSpacing = 1;
  bool bWordWrap = true;
  VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
  bool bBestFit = false;
  float minSize = 10, maxSize = 40;
  bool bRichText = true;
  bool bOutline = false;
  Color outlineColor = Color::Black();
  float outlineWidth = 1;
  int visibleCharacters = -1;  // 0 or more: only that many characters show (typing)

  // The text laid out at the last drawn raster scale (1 before the first draw).
  const TextLayoutResult& Layout();

  void Draw(const UiDrawContext& context) override;

 private:
  // Everything besides the text that the layout depends on.
  struct LayoutKey {
    GlyphCache* font = nullptr;
    float fontSize = 0;
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1;
    bool bWordWrap = true;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    bool bBestFit = false;
    float minSize = 0, maxSize = 0;
    bool bRichText = true;
    bool bOutline = false;
    Color outlineColor;
    float outlineWidth = 0;
    int visibleCharacters = -1;
    Color color;  // opaque: alpha is applied when drawing
    Vec2 box;
    float rasterScale = 1;
    bool operator==(const LayoutKey&) const = default;
  };

  LayoutKey CurrentKey(float rasterScale);
  GlyphCache* ResolveFont();
  const TextLayoutResult& Relayout(float rasterScale);

  TextLayout layout;
  std::string laidOutText;
  LayoutKey laidOut;
  bool bLaidOut = false;
};

}  // namespace engine
