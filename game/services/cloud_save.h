#pragma once

#include <functional>
#include <string>

namespace pixeltale {

// The games service's cloud copy of the user data, as the user-data store uses it. Until a
// service is installed the player counts as a guest who never signed in: nothing is written and
// no callback is answered, so only the local file holds the progress.
class CloudSave {
 public:
  using Callback = std::function<void(bool bSuccess)>;

  virtual ~CloudSave() = default;

  // Writes the plain user-data JSON text; the callback, when given, receives the service's result.
  virtual void SaveToCloud(const std::string& data, Callback callback);
  // A loaded cloud save has been merged (or rejected): records the result and ends the load.
  virtual void FinishLoad(bool bSuccess);

  static CloudSave& Current();
  // nullptr goes back to the guest behaviour. The service must outlive its installation.
  static void Install(CloudSave* service);
};

}  // namespace pixeltale
