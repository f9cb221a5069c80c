#include "engine/backend/web/browser/web_storage.h"

#include <emscripten.h>

namespace engine {

namespace {

// Mounts IndexedDB's copy at `folder` and reads it in; reports to `owner` when done. Browsers
// that refuse storage (some private modes) throw or fail here: the folder then stays in memory.
EM_JS(void, MountPersistentFolder, (void* owner, const char* folder), {
  var path = UTF8ToString(folder);
  var done = function(ok) { Module._pixeltale_web_storage_loaded(owner, ok ? 1 : 0); };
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

// Copies the folder into IndexedDB; reports to `owner` when done. The page also asks for
// persistent storage, so the browser does not drop the progress under disk pressure.
EM_JS(void, CopyToPersistentStorage, (void* owner), {
  try {
    FS.syncfs(false, function(error) {
      if (error) console.warn("progress could not be stored:", error);
      Module._pixeltale_web_storage_copied(owner, error ? 0 : 1);
    });
  } catch (error) {
    console.warn("progress could not be stored:", error);
    Module._pixeltale_web_storage_copied(owner, 0);
  }
});

EM_JS(void, TellProgressIsNotKept, (), {
  if (Module.pixeltaleStorageNotice) Module.pixeltaleStorageNotice();
});

}  // namespace

WebStorage::WebStorage(std::string folder) : sync(folder) { MountPersistentFolder(this, folder.c_str()); }

void WebStorage::FrameEnded() {
  if (sync.FrameEnded()) CopyToPersistentStorage(this);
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
}
