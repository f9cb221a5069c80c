#pragma once

#include <string>

#include "game/services/cloud_provider.h"

namespace pixeltale {

// Keeps the cloud copy on a WebDAV server, in the folder the address names. The password is
// handed over by the caller and goes only into the requests' authentication.
class WebDavCloudProvider : public CloudProvider {
 public:
  // `requestSeconds` bounds each request, connection included.
  WebDavCloudProvider(std::string address, std::string user, std::string password, long requestSeconds = 15);

  CloudResult SignIn() override;
  CloudResult Read(const std::string& name) override;
  CloudResult Write(const std::string& name, const std::string& text, const std::string& expectedVersion) override;

  // Only http and https addresses are accepted.
  static bool IsWebAddress(const std::string& address);

  // One HTTP exchange as the provider reads it.
  struct Response;

 private:
  Response Request(const std::string& method, const std::string& url, const std::string* body) const;
  std::string UrlOf(const std::string& name) const;

  std::string address;
  std::string user;
  std::string password;
  long requestSeconds;
};

}  // namespace pixeltale
