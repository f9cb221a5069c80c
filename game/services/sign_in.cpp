/*
 * Holds the installed sign-in provider; the guest used without one answers each request with false
 * before returning, so callers are not left waiting.
 */
#include "game/services/sign_in.h"

namespace pixeltale {

namespace {

SignIn guest;
SignIn* installed = &guest;

}  // namespace

bool SignIn::IsAvailable() const { return false; }

bool SignIn::IsAuthenticated() const { return false; }

void SignIn::AuthenticateUser(Callback callback) {
  if (callback) callback(false);
}

void SignIn::LoadFromCloud(Callback callback) {
  if (callback) callback(false);
}

SignIn& SignIn::Current() { return *installed; }

void SignIn::Install(SignIn* provider) { installed = provider ? provider : &guest; }

}  // namespace pixeltale
