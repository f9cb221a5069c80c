#include "game/services/social_manager.h"

#include <exception>
#include <thread>
#include <utility>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "game/services/achievement_store.h"
#include "game/state/user_database.h"

namespace pixeltale {

void SocialManager::SetProvider(std::shared_ptr<CloudProvider> provider) {
  installed = std::move(provider);
  if (Exists()) Instance().EndSession();
}

// What was signed in to, read and written belongs to the old place; work still running there
// answers into nothing, and its waiting callers are answered as failed.
void SocialManager::EndSession() {
  ++session;
  CancelCall(signInRetry);
  CancelCall(loadRetry);
  bAuthenticated = false;
  bSuccess = false;
  playerId.clear();
  cloudVersion.clear();
  bWriting = false;
  bWriteQueued = false;
  saveData.clear();
  // Whoever waits on the old place hears that it did not work out.
  if (auto answer = std::exchange(authenticateCallback, {})) answer(false);
  if (bOnSaving) SetIsOnSaving(false);
  if (bOnLoading) SetIsOnLoading(false);
}

bool SocialManager::HasProvider() { return installed != nullptr; }

void SocialManager::SetIsOnSaving(bool value) {
  bOnSaving = value;
  if (auto callback = std::exchange(saveCallback, {})) callback(bSuccess);
}

void SocialManager::SetIsOnLoading(bool value) {
  bOnLoading = value;
  auto callback = std::exchange(loadCallback, {});
  if (!callback) return;
  callback(bSuccess);
  CancelCall(loadRetry);
  CancelCall(signInRetry);
}

bool SocialManager::IsOffline() const {
  return GetWorld().GetServices().device.Reachability() == engine::NetworkReachability::NotReachable;
}

void SocialManager::Run(const char* what, Job job, Done done) {
  auto outcome = std::make_shared<Outcome>();
  std::shared_ptr<CloudProvider> provider = installed;
  running.push_back({outcome, GetWorld().GetClock().unscaledTime + timeLimit, std::move(done), what, session});
  // Detached: a call that outlives its time limit finishes into an outcome nobody reads.
  std::thread([outcome, provider, job = std::move(job)] {
    CloudResult result;
    try {
      result = provider ? job(*provider) : CloudResult{CloudResult::Status::Failed, {}, {}, "no cloud service"};
    } catch (const std::exception& error) {
      result.message = error.what();
    }
    std::lock_guard lock(outcome->mutex);
    outcome->result = std::move(result);
  }).detach();
}

void SocialManager::OnUpdate() {
  if (running.empty()) return;
  double now = GetWorld().GetClock().unscaledTime;
  std::vector<std::pair<Done, CloudResult>> finished;
  std::erase_if(running, [&](Running& call) {
    if (call.session != session) return true;
    std::optional<CloudResult> result;
    {
      std::lock_guard lock(call.outcome->mutex);
      result = std::move(call.outcome->result);
    }
    if (!result && now < call.deadline) return false;
    if (!result) result = CloudResult{CloudResult::Status::Failed, {}, {}, "no answer within the time limit"};
    if (!result->Ok() && result->status != CloudResult::Status::NotFound)
      engine::Log::Message("cloud ", call.what, " failed: ", result->message);
    finished.emplace_back(std::move(call.done), std::move(*result));
    return true;
  });
  // Answered after the sweep, since an answer may start the next operation.
  for (auto& [done, result] : finished) done(result);
  // A worker waiting for the core the frame loop runs on would otherwise start only when the
  // loop's time slice runs out: hundreds of frames later where frames do not wait for the
  // screen, as in the headless runner. Giving way once a frame costs nothing when a core is free.
  if (!running.empty()) std::this_thread::yield();
}

void SocialManager::AuthenticateUser(Callback callback) {
  if (callback) authenticateCallback = std::move(callback);
  CancelCall(signInRetry);
  signInRetry = CallLaterRealtime(kSignInRetrySeconds, [this] {
    if (!bAuthenticated) AuthenticateUser({});
  });
  Run("sign-in", [](CloudProvider& provider) { return provider.SignIn(); },
      [this](const CloudResult& result) {
        CancelCall(signInRetry);
        bAuthenticated = result.Ok();
        if (bAuthenticated) playerId = result.text;
        if (auto answer = std::exchange(authenticateCallback, {})) answer(bAuthenticated);
      });
}

void SocialManager::SaveToCloud(const std::string& data, Callback callback) {
  if (IsOffline()) {
    if (callback) callback(false);
    return;
  }
  if (!bSuccess) {
    SetIsOnSaving(false);
    return;
  }
  SetIsOnSaving(true);
  if (callback) saveCallback = std::move(callback);
  if (!bAuthenticated) {
    bSuccess = false;
    SetIsOnSaving(false);
    return;
  }
  saveData = data;
  // One write at a time, each against the copy the last one left; the newest text goes next.
  if (bWriting) {
    bWriteQueued = true;
    return;
  }
  StartWrite();
}

void SocialManager::StartWrite() {
  bWriting = true;
  bWriteQueued = false;
  Run("write",
      [name = SaveName(), text = saveData, version = cloudVersion](CloudProvider& provider) {
        return provider.Write(name, text, version);
      },
      [this](const CloudResult& result) { WriteDone(result); });
}

void SocialManager::WriteDone(const CloudResult& result) {
  bWriting = false;
  if (result.Ok()) {
    cloudVersion = result.version;
    if (bWriteQueued) {
      StartWrite();
      return;
    }
  } else {
    bSuccess = false;
  }
  bWriteQueued = false;
  SetIsOnSaving(false);
  if (result.status == CloudResult::Status::Conflict) {
    // Another device wrote in between: its progress is merged in before this one's is written,
    // so that neither is lost.
    LoadFromCloud([](bool bMerged) {
      if (bMerged) UserDatabase::SaveUserData(true);
    });
  }
}

void SocialManager::LoadFromCloud(Callback callback) {
  if (IsOffline()) {
    if (callback) callback(false);
    return;
  }
  SetIsOnLoading(true);
  if (callback) loadCallback = std::move(callback);
  if (!bAuthenticated) {
    bSuccess = false;
    SetIsOnLoading(false);
    return;
  }
  CancelCall(loadRetry);
  loadRetry = CallLaterRealtime(kLoadRetrySeconds, [this] {
    if (bOnLoading) LoadFromCloud({});
  });
  Run("read", [name = SaveName()](CloudProvider& provider) { return provider.Read(name); },
      [this](const CloudResult& result) { ReadDone(result); });
}

void SocialManager::ReadDone(const CloudResult& result) {
  if (result.status == CloudResult::Status::NotFound) {
    cloudVersion.clear();
    UserDatabase::SetData({});
    return;
  }
  if (!result.Ok()) {
    bSuccess = false;
    SetIsOnLoading(false);
    return;
  }
  cloudVersion = result.version;
  UserDatabase::SetData(result.text);
}

void SocialManager::FinishLoad(bool bMerged) {
  bSuccess = bMerged;
  SetIsOnLoading(false);
  if (bMerged) SyncAchievements();
}

void SocialManager::SyncAchievements() {
  if (!bAuthenticated) return;
  Run("achievements",
      [name = playerId + "_ACHIEVEMENTS", local = AchievementStore::Local().Text()](CloudProvider& provider) {
        CloudResult answer;
        // A second round when another device wrote between the read and the write.
        for (int round = 0; round < 2; ++round) {
          CloudResult cloud = provider.Read(name);
          if (!cloud.Ok() && cloud.status != CloudResult::Status::NotFound) return cloud;
          std::string merged = AchievementStore::Merge(local, cloud.text);
          if (merged == AchievementStore::Merge(cloud.text, {})) {
            cloud.status = CloudResult::Status::Ok;
            cloud.text = merged;
            return cloud;
          }
          answer = provider.Write(name, merged, cloud.version);
          answer.text = merged;
          if (answer.status != CloudResult::Status::Conflict) return answer;
        }
        return answer;
      },
      [](const CloudResult& result) {
        if (result.Ok()) AchievementStore::Local().MergeText(result.text);
      });
}

}  // namespace pixeltale
