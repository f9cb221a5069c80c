#include "engine/backend/web/browser/web_storage.h"

#include <emscripten.h>

namespace engine {

namespace {

// Every tab of the page shares the browser's storage, but each holds its own copy of the data in
// memory: a tab left open with older progress would write it over what another tab stored. So one
// tab at a time keeps the data folder, holding a lock of this name. A tab that opens asks the
// holder, on a channel of the same name, to hand over; the holder stops its game, stores what it
// has and lets go, and only then does the new tab read the storage. A holder that does not answer
// in time (a tab the browser froze) has the lock taken from it; it stops without storing when it
// wakes. Browsers without locks or channels keep the old way: every tab on its own.
EM_JS(void, MountPersistentFolder, (void* owner, const char* folder, int waitMilliseconds), {
  var path = UTF8ToString(folder);
  var store = Module.pixeltaleStorage = {queue: Promise.resolve(), bReadable: false, bHandedOver: false};
  // Copies the folder into IndexedDB; resolves with the error, or null once it is stored.
  store.write = function() {
    return new Promise(function(resolve) {
      try {
        FS.syncfs(false, function(error) { resolve(error || null); });
      } catch (error) {
        resolve(error);
      }
    });
  };
  // Mounts IndexedDB's copy at the folder and reads it in. Browsers that refuse storage (some
  // private modes) throw or fail here: the folder then stays in memory.
  var mount = function() {
    return new Promise(function(resolve) {
      var done = function(ok) {
        store.bReadable = ok;
        Module._pixeltale_web_storage_loaded(owner, ok ? 1 : 0);
        resolve();
      };
      try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
        FS.syncfs(true, function(error) {
          if (error) console.warn("stored progress could not be read:", error);
          done(!error);
        });
      } catch (error) {
        console.warn("no persistent storage:", error);
        done(false);
      }
    });
  };
  if (!navigator.locks || !window.BroadcastChannel) {
    store.queue = mount();
    return;
  }
  var name = "pixeltale-data";
  var channel = new BroadcastChannel(name);
  var bHeld = false, release = null;
  var handOver = function(bStore) {
    if (store.bHandedOver) return;
    store.bHandedOver = true;
    clearInterval(asking);
    clearTimeout(impatient);
    channel.close();
    Module._pixeltale_web_storage_handed_over(owner);
    store.queue = store.queue.then(function() {
      if (!bStore || !store.bReadable) return;
      return store.write().then(function(error) {
        if (error) console.warn("progress could not be stored before handing over:", error);
      });
    }).then(function() { if (release) release(); });
    if (Module.pixeltaleHandedOver) Module.pixeltaleHandedOver();
  };
  channel.onmessage = function(event) {
    if (event.data === "take over" && bHeld) handOver(true);
  };
  var granted = function() {
    bHeld = true;
    clearInterval(asking);
    clearTimeout(impatient);
    store.queue = mount();
    return new Promise(function(resolve) { release = resolve; });
  };
  // Asked again while waiting, for a holder that itself was still waiting at the first ask.
  var ask = function() { channel.postMessage("take over"); };
  var asking = setInterval(ask, 500);
  var waiting = new AbortController();
  var impatient = setTimeout(function() { waiting.abort(); }, waitMilliseconds);
  ask();
  navigator.locks.request(name, {signal: waiting.signal}, granted).catch(function() {
    if (bHeld) return handOver(false);  // another tab took the lock
    console.warn("the tab holding the progress did not answer: taking it over");
    return navigator.locks.request(name, {steal: true}, granted).catch(function() { handOver(false); });
  });
});

// Copies the folder into IndexedDB after whatever storage work is under way; reports to `owner`
// when done. The page also asks for persistent storage, so the browser does not drop the progress
// under disk pressure.
EM_JS(void, CopyToPersistentStorage, (void* owner), {
  var store = Module.pixeltaleStorage;
  store.queue = store.queue.then(function() {
    return store.write().then(function(error) {
      if (error) console.warn("progress could not be stored:", error);
      Module._pixeltale_web_storage_copied(owner, error ? 0 : 1);
    });
  });
});

EM_JS(void, TellProgressIsNotKept, (), {
  if (Module.pixeltaleStorageNotice) Module.pixeltaleStorageNotice();
});

}  // namespace

namespace {
// Long enough for a holder busy storing a large copy to answer.
constexpr int kHandOverWaitMilliseconds = 3000;
}  // namespace

WebStorage::WebStorage(std::string folder, std::function<void()> whenHandedOver)
    : sync(folder), onHandedOver(std::move(whenHandedOver)) {
  MountPersistentFolder(this, folder.c_str(), kHandOverWaitMilliseconds);
}

void WebStorage::FrameEnded() {
  if (!bHandedOver && sync.FrameEnded()) CopyToPersistentStorage(this);
}

void WebStorage::HandedOver() {
  bHandedOver = true;
  if (onHandedOver) onHandedOver();
}

void WebStorage::Loaded(bool bOk) {
  if (sync.Mounted(bOk)) TellProgressIsNotKept();
}

void WebStorage::Copied(bool bOk) {
  if (sync.CopyEnded(bOk)) TellProgressIsNotKept();
}

}  // namespace engine

extern "C" {
EMSCRIPTEN_KEEPALIVE void pixeltale_web_storage_loaded(engine::WebStorage* owner, int ok) { owner->Loaded(ok != 0); }
EMSCRIPTEN_KEEPALIVE void pixeltale_web_storage_copied(engine::WebStorage* owner, int ok) { owner->Copied(ok != 0); }
EMSCRIPTEN_KEEPALIVE void pixeltale_web_storage_handed_over(engine::WebStorage* owner) { owner->HandedOver(); }
}
