/*
 * Turns JSON text into a list of illustration layers and keeps whatever parts of it are usable.
 * ParseIllustration rejects the whole text only when its root is not an object holding a layers
 * array; after that a bad entry is skipped or stilled and noted in the error string. Optional
 * fields go through Number and Member, which fall back instead of throwing, and ReadMotion looks
 * up a motion's kind name in kKinds. A result can therefore come with a non-empty error, so
 * callers must tell failure from partial success by the optional, not by the string.
 */
#include "game/story/illustration_description.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>

namespace pixeltale {

namespace {

using nlohmann::json;

constexpr std::array<std::pair<const char*, MotionKind>, 9> kKinds{{{"still", MotionKind::Still},
                                                                     {"bob", MotionKind::Bob},
                                                                     {"sway", MotionKind::Sway},
                                                                     {"twinkle", MotionKind::Twinkle},
                                                                     {"blink", MotionKind::Blink},
                                                                     {"glow", MotionKind::Glow},
                                                                     {"cross", MotionKind::Cross},
                                                                     {"drift", MotionKind::Drift},
                                                                     {"shake", MotionKind::Shake}}};

float Number(const json& object, const char* name, float fallback) {
  auto it = object.find(name);
  if (it == object.end() || !it->is_number()) return fallback;
  // JSON numbers are held as doubles, so a value such as 1e300 passes the type check and only
  // becomes infinite as a float; the finite test turns it into the fallback.
  const float value = it->get<float>();
  return std::isfinite(value) ? value : fallback;
}

// A member of the wanted kind, or the fallback when it is missing or of another kind.
template <typename T>
T Member(const json& object, const char* name, T fallback) {
  auto it = object.find(name);
  if (it == object.end()) return fallback;
  if constexpr (std::is_same_v<T, bool>) {
    return it->is_boolean() ? it->get<bool>() : fallback;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return it->is_string() ? it->get<std::string>() : fallback;
  } else {
    // The parser stores 10001.0 as a floating-point number, so a key written that way yields the
    // fallback rather than 10001.
    return it->is_number_integer() ? it->get<T>() : fallback;
  }
}

std::optional<engine::Color> HexColour(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  uint32_t value = 0;
  for (size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  // The six digits fill 24 bits and the low byte is set to 0xFF: "#ff8000" gives 0xFF8000, then
  // 0xFF8000FF.
  return engine::Color::FromHex(value << 8 | 0xFF);
}

// False (and the layer still) when the motion names no known loop or has no positive period.
bool ReadMotion(const json& object, Motion& motion) {
  const std::string kind = Member(object, "kind", std::string());
  bool bKnown = false;
  for (const auto& [name, value] : kKinds)
    if (kind == name) motion.kind = value, bKnown = true;
  // A missing period counts as 1 second, so only an explicit zero or negative one is refused
  // below.
  motion.period = Number(object, "period", 1);
  motion.amount = Number(object, "amount", 0);
  motion.phase = Number(object, "phase", 0);
  // A malformed colour leaves the colour already in the motion and does not make the motion fail.
  if (auto colour = HexColour(Member(object, "colour", std::string("#ffffff")))) motion.colour = *colour;
  if (bKnown && motion.period > 0) return true;
  // Resets every field, not just the kind, because PoseAt divides by the period before it looks at
  // the kind.
  motion = Motion{};
  return false;
}

}  // namespace

std::optional<IllustrationDescription> ParseIllustration(const std::string& text, std::string& error) {
  error.clear();
  // With exceptions switched off, a syntax error gives a discarded value, which then fails the
  // is_object test.
  json doc = json::parse(text, nullptr, false);
  if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_array()) {
    error = "not an illustration description (an object with a list of layers)";
    return std::nullopt;
  }
  IllustrationDescription description;
  description.key = Member(doc, "key", 0);
  description.cells = Member(doc, "cells", 0);
  for (size_t i = 0; i < doc["layers"].size(); ++i) {
    const json& entry = doc["layers"][i];
    const json rect = entry.is_object() && entry.contains("rect") ? entry["rect"] : json();
    if (!entry.is_object() || Member(entry, "image", std::string()).empty() || !rect.is_array() || rect.size() != 4 ||
        !std::all_of(rect.begin(), rect.end(), [](const json& v) { return v.is_number(); })) {
      // The number is the position in the source list. After a skip it no longer matches the
      // result: if layer 1 is dropped, source layer 2 becomes layers[1].
      error += "layer " + std::to_string(i) + " has no image or rectangle; ";
      continue;
    }
    IllustrationLayer layer;
    layer.image = entry["image"].get<std::string>();
    layer.rect = {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
    layer.bPixelArt = Member(entry, "pixelArt", false);
    layer.bFlip = Member(entry, "flip", false);
    // No motion, or one that is not an object, leaves the default still motion without a message.
    // A refused motion is reported, but the layer is still added.
    if (entry.contains("motion") && entry["motion"].is_object() && !ReadMotion(entry["motion"], layer.motion))
      error += "layer " + std::to_string(i) + " has an unknown motion and keeps still; ";
    description.layers.push_back(std::move(layer));
  }
  return description;
}

std::string IllustrationPath(int key) { return "illustrations/" + std::to_string(key) + ".json"; }

}  // namespace pixeltale
