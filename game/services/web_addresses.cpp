#include "game/services/web_addresses.h"

namespace pixeltale::web {

namespace {

// The build hands each address over as a list of byte values, which needs no quoting whatever
// characters it holds; the trailing zero ends the text.
constexpr char kTermsEnglish[] = {PIXELTALE_TERMS_URL_EN_BYTES 0};
constexpr char kTermsKorean[] = {PIXELTALE_TERMS_URL_KO_BYTES 0};
constexpr char kPrivacyEnglish[] = {PIXELTALE_PRIVACY_URL_EN_BYTES 0};
constexpr char kPrivacyKorean[] = {PIXELTALE_PRIVACY_URL_KO_BYTES 0};
constexpr char kStoreReview[] = {PIXELTALE_REVIEW_URL_BYTES 0};

}  // namespace

std::string TermsOfServiceAddress(bool bKorean) { return bKorean ? kTermsKorean : kTermsEnglish; }

std::string PrivacyPolicyAddress(bool bKorean) { return bKorean ? kPrivacyKorean : kPrivacyEnglish; }

std::string StoreReviewAddress() { return kStoreReview; }

}  // namespace pixeltale::web
