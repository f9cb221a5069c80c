#pragma once

#include <string>

namespace pixeltale::web {

// Pages the game may open in the browser. Each is a setting of the build and empty unless the
// build names one; callers open a page only when it is set.
std::string TermsOfServiceAddress(bool bKorean);
std::string PrivacyPolicyAddress(bool bKorean);
std::string StoreReviewAddress();

}  // namespace pixeltale::web
