#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scheduler.h"
#include "engine/core/singleton.h"
#include "game/services/cloud_provider.h"

namespace pixeltale {

// Between the game and its games service: signs the player in, and keeps one cloud copy of the
// user data per player, read at sign-in (and merged by the user-data store) and written after
// progress. Every operation runs on a worker thread, answers in the frame loop and fails once
// its time limit has passed; a failure leaves the local data as it is.
class SocialManager : public engine::Singleton<SocialManager> {
 public:
  using Callback = std::function<void(bool bSuccess)>;

  // The provider the settings name, or none (nothing is then available). Set at start-up, and
  // again when the player chooses another place: the session with the old one ends there.
  static void SetProvider(std::shared_ptr<CloudProvider> provider);
  static bool HasProvider();

  static constexpr float kSignInRetrySeconds = 25;
  static constexpr float kLoadRetrySeconds = 3;
  float timeLimit = 20;  // seconds an operation may take before it counts as failed

  bool IsAuthenticated() const { return bAuthenticated; }
  const std::string& PlayerId() const { return playerId; }

  // The last cloud load and merge succeeded; cloud writes are made only while it holds.
  bool IsSuccess() const { return bSuccess; }
  void SetIsSuccess(bool value) { bSuccess = value; }
  bool IsOnSaving() const { return bOnSaving; }
  void SetIsOnSaving(bool value);
  bool IsOnLoading() const { return bOnLoading; }
  void SetIsOnLoading(bool value);

  void AuthenticateUser(Callback callback);
  void SaveToCloud(const std::string& data, Callback callback);
  void LoadFromCloud(Callback callback);
  // The user-data store has merged (or rejected) a loaded cloud text.
  void FinishLoad(bool bMerged);

  // Merges the stored achievements with the cloud's copy, both ways.
  void SyncAchievements();

  // "{player}_DATA": one save per player.
  std::string SaveName() const { return playerId + "_DATA"; }

 protected:
  void OnUpdate() override;

 private:
  using Job = std::function<CloudResult(CloudProvider&)>;
  using Done = std::function<void(const CloudResult&)>;
  struct Outcome {
    std::mutex mutex;
    std::optional<CloudResult> result;
  };
  struct Running {
    std::shared_ptr<Outcome> outcome;
    double deadline;
    Done done;
    std::string what;
    int session;
  };

  void Run(const char* what, Job job, Done done);
  void EndSession();
  bool IsOffline() const;
  void StartWrite();
  void WriteDone(const CloudResult& result);
  void ReadDone(const CloudResult& result);

  static inline std::shared_ptr<CloudProvider> installed;

  Callback authenticateCallback;
  Callback saveCallback;
  Callback loadCallback;
  std::string saveData;
  bool bSuccess = false;
  bool bOnSaving = false;
  bool bOnLoading = false;
  bool bAuthenticated = false;
  bool bWriting = false;
  bool bWriteQueued = false;
  std::string playerId;
  // The cloud copy as last read or written; a write replaces only that copy.
  std::string cloudVersion;
  engine::TaskId signInRetry = 0;
  engine::TaskId loadRetry = 0;
  std::vector<Running> running;
  int session = 0;  // counts the places signed in to; answers from an earlier one are dropped
};

}  // namespace pixeltale
