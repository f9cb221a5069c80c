#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {
class Label;
class Node;
class PagedScrollView;
class UiImage;
class World;
}  // namespace engine

// The pieces of the showcase scene, each built by its own file.
namespace pixeltale::showcase {

namespace palette {
inline constexpr engine::Color kInk = engine::Color::FromHex(0x1B1740FF);
inline constexpr engine::Color kGold = engine::Color::FromHex(0xFFD166FF);
inline constexpr engine::Color kTeal = engine::Color::FromHex(0x06D6A0FF);
inline constexpr engine::Color kSky = engine::Color::FromHex(0x4CC9F0FF);
inline constexpr engine::Color kCoral = engine::Color::FromHex(0xEF476FFF);
inline constexpr engine::Color kLilac = engine::Color::FromHex(0xC9C3F0FF);
}  // namespace palette

// The world behind the interface: twilight gradient, soft lights, stars, and a framed window
// whose clip mask cuts a pixel landscape and passing clouds.
void BuildBackdrop(engine::World& world);
// Filled images: a radial ring, a vertical gauge and a horizontal bar.
void BuildGauges(engine::Node& canvas);
// Four picture pages in a paged scroll view with page dots.
engine::PagedScrollView& BuildPages(engine::Node& canvas);
// Buttons laid out by a grid (two of them step the pages), and two check boxes.
void BuildControls(engine::Node& canvas, engine::PagedScrollView& pages);
// One line per interface language with colour markup.
void BuildLanguages(engine::Node& canvas);

// A frosted card with a soft shadow, centred at `position`; returns the card's node.
engine::Node& AddCard(engine::Node& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size);
engine::Label& AddText(engine::Node& parent, const std::string& name, const std::string& text, float fontSize,
                       engine::Vec2 position, engine::Vec2 size);
// A pixel picture from rows of palette letters ('.' is clear), drawn crisp at any size.
std::shared_ptr<engine::Image> PixelArt(const char* const* rows, int rowCount, const std::string& letters,
                                        const engine::Color* colors);

}  // namespace pixeltale::showcase
