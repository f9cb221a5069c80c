/*
 * Reads the shipped award list as raw text and leaves the parsing to the caller.
 */
#include "scenes/common/award_list_resource.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/core/world.h"

namespace pixeltale {

namespace {
constexpr const char* kAwardListResource = "awards/normal_award_list.json";
}

std::string ReadNormalAwardList(engine::World& world) {
  auto text = world.GetServices().resources.ReadText(kAwardListResource);
  if (!text) {
    engine::Log::Warning(kAwardListResource, " is missing; no awards");
    // An empty JSON array, so callers can parse the result either way.
    return "[]";
  }
  return *text;
}

}  // namespace pixeltale
