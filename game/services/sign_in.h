#pragma once

#include <functional>

namespace pixeltale {

// The games service's sign-in and cloud load, as the menus use them. Until a provider is
// installed there is no service to sign in to: IsAvailable is false, the player is never signed
// in and both requests answer false at once, so callers carry on as a guest.
class SignIn {
 public:
  using Callback = std::function<void(bool bSuccess)>;

  virtual ~SignIn() = default;

  virtual bool IsAvailable() const;
  virtual bool IsAuthenticated() const;
  virtual void AuthenticateUser(Callback callback);
  // Fetches the cloud save and merges it into the user data; answers once it is done.
  virtual void LoadFromCloud(Callback callback);

  static SignIn& Current();
  // nullptr goes back to the guest behaviour. The provider must outlive its installation.
  static void Install(SignIn* provider);
};

}  // namespace pixeltale
