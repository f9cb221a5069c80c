/*
 * Turns the progress record into JSON text and back. Writing appends the members by hand in a
 * fixed order. Reading parses the whole text first, then copies values straight into the caller's
 * record until a step fails. That record must already hold its pictures and tile counts, for
 * example from the defaults, because reading fills existing entries and adds none.
 */
#include "game/state/user_data_json.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace pixeltale {

namespace {

// Ordered, so that members are read in the order the file lists them.
using Json = nlohmann::ordered_json;

// Accepts a name only if all of it is a decimal int: "10001" gives 10001, while an empty name,
// "12a" or a number outside int's range gives nothing.
std::optional<int> ParsePictureKey(const std::string& name) {
  int key = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
  // from_chars stops at the first character it cannot use and still reports success, so the check
  // of the end is what turns "12a" down.
  if (error != std::errc() || end != name.data() + name.size() || name.empty()) return std::nullopt;
  return key;
}

// Walks the document in load order; every Copy* returns false (after logging) where it has to stop.
class UserDataReader {
 public:
  // Keeps references to both arguments, so the reader must not outlive them.
  UserDataReader(UserData& target, const std::string& sourceName) : into(target), source(sourceName) {}

  bool Read(const std::string& text) {
    // The false turns parse exceptions off; bad text comes back as a discarded value instead.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) return Fail("not valid JSON");
    if (!document.is_object()) return Fail("not a JSON object");
    // The && chain stops at the first failure, so the order of the calls decides what is kept: a
    // bad episode list ends the reading before any picture is copied, but after the endings and
    // the hint.
    return CopyOptionalBool(document, "bEnding", into.bEnding) &&
           CopyOptionalBool(document, "bEnding2", into.bEnding2) && CopyOptionalHint(document) &&
           CopyEpisodeFlags(document) && CopyMapData(document);
  }

 private:
  // Returns false so that a caller can log and stop in one statement.
  bool Fail(const std::string& why) {
    engine::Log::Warning(source, ": ", why, "; reading stopped there");
    return false;
  }

  // A missing member is accepted and leaves the field as it was; only a wrong type stops the
  // reading.
  bool CopyOptionalBool(const Json& object, const char* name, bool& field) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    if (!it->is_boolean()) return Fail(std::string("\"") + name + "\" is not a boolean");
    field = it->get<bool>();
    return true;
  }

  bool CopyOptionalHint(const Json& object) {
    auto it = object.find("hint");
    if (it == object.end()) return true;
    // Signed and unsigned values are checked separately, since a large unsigned one could turn
    // negative as int64_t. 3000000000 is refused rather than wrapped, and so is 2.5, which is not
    // an integer.
    bool bFitsInt = it->is_number_integer() && (it->is_number_unsigned()
                                                    ? it->get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                                                    : it->get<int64_t>() >= std::numeric_limits<int>::min() &&
                                                          it->get<int64_t>() <= std::numeric_limits<int>::max());
    if (!bFitsInt) return Fail("\"hint\" is not an integer");
    into.hint = static_cast<int>(it->get<int64_t>());
    return true;
  }

  // The result points into the document and is valid only as long as the document is.
  const Json* RequiredArray(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it != object.end() && it->is_array()) return &*it;
    Fail(std::string("\"") + name + (it == object.end() ? "\" is missing" : "\" is not an array"));
    return nullptr;
  }

  bool CopyElement(const Json& array, size_t index, const std::string& what, bool& field) {
    if (index >= array.size()) return Fail(what + " is shorter than needed");
    if (!array[index].is_boolean()) return Fail(what + " holds a value that is not a boolean");
    field = array[index].get<bool>();
    return true;
  }

  // A list of another length (an older or newer game, a hand-edited file) is cut or padded to
  // the game's episodes, so that the progress after it is still read.
  bool CopyEpisodeFlags(const Json& document) {
    for (auto [name, flags] : {std::pair{"chapterEntranceAnimList", &into.chapterEntranceAnimList},
                               std::pair{"chapterClearAnimList", &into.chapterClearAnimList}}) {
      const Json* list = RequiredArray(document, name);
      if (!list) return false;
      const std::string what = std::string("\"") + name + "\"";
      if (list->size() != flags->size())
        engine::Log::Message(source, ": ", what, " lists ", list->size(), " episodes; read as ", flags->size());
      // With 10 values in the file and 13 episodes, the first 10 are copied and the last three
      // keep what the record held.
      for (size_t i = 0; i < std::min(list->size(), flags->size()); ++i)
        if (!CopyElement(*list, i, what, (*flags)[i])) return false;
    }
    return true;
  }

  bool CopyMapData(const Json& document) {
    auto it = document.find("mapData");
    if (it == document.end()) return Fail("\"mapData\" is missing");
    if (!it->is_object()) return Fail("\"mapData\" is not an object");
    for (const auto& [name, member] : it->items()) {
      std::optional<int> key = ParsePictureKey(name);
      // A name that is no number and a key the record does not have both end in null, and so stop
      // the reading. Pictures the file leaves out keep their present progress.
      MapData* map = key ? into.FindMapData(*key) : nullptr;
      if (!map) return Fail("picture \"" + name + "\" is not in the catalogue");
      if (!CopyPicture(name, member, *map)) return false;
    }
    return true;
  }

  bool CopyPicture(const std::string& name, const Json& member, MapData& map) {
    std::string what = "picture \"" + name + "\"";
    if (!member.is_object()) return Fail(what + " is not an object");
    auto bClear = member.find("bClear");
    if (bClear == member.end() || !bClear->is_boolean()) return Fail(what + " has no boolean \"bClear\"");
    map.bClear = bClear->get<bool>();
    // A picture without tile flags is finished here; its tile list is neither required nor looked
    // at.
    if (map.completeDivision.empty()) return true;
    const Json* tiles = RequiredArray(member, "completeDivision");
    if (!tiles) return false;
    // The record's tile count sets the length: extra values in the file are ignored, while a
    // shorter list fails after its values have been copied.
    for (size_t i = 0; i < map.completeDivision.size(); ++i) {
      bool bSolved = false;
      if (!CopyElement(*tiles, i, what + " \"completeDivision\"", bSolved)) return false;
      map.completeDivision[i] = bSolved;
    }
    return true;
  }

  UserData& into;
  const std::string& source;
};

}  // namespace

std::string WriteUserDataJson(const UserData& data) {
  // Written by hand: the member order is part of the file format, and every name and value is a
  // number or a boolean, so nothing needs escaping.
  std::string text;
  // A rough size to save reallocations; the string still grows beyond it when needed.
  text.reserve(64 + 64 * data.mapData.size());
  auto appendBool = [&text](bool bValue) { text += bValue ? "true" : "false"; };
  auto appendBools = [&](const auto& flags) {
    text += '[';
    bool bFirst = true;
    for (bool flag : flags) {
      if (!bFirst) text += ',';
      bFirst = false;
      appendBool(flag);
    }
    text += ']';
  };
  text += "{\"bEnding\":";
  appendBool(data.bEnding);
  text += ",\"bEnding2\":";
  appendBool(data.bEnding2);
  text += ",\"hint\":" + std::to_string(data.hint) + ",\"mapData\":{";
  for (size_t i = 0; i < data.mapData.size(); ++i) {
    const auto& [key, map] = data.mapData[i];
    // The comma goes in front of each entry but the first, so an empty record gives a valid {}.
    text += (i ? ",\"" : "\"") + std::to_string(key) + "\":{\"bClear\":";
    appendBool(map.bClear);
    text += ",\"completeDivision\":";
    appendBools(map.completeDivision);
    text += '}';
  }
  text += "},\"chapterEntranceAnimList\":";
  appendBools(data.chapterEntranceAnimList);
  text += ",\"chapterClearAnimList\":";
  appendBools(data.chapterClearAnimList);
  text += '}';
  return text;
}

bool ReadUserDataJson(const std::string& text, UserData& into, const std::string& source) {
  return UserDataReader(into, source).Read(text);
}

}  // namespace pixeltale
