// The user-data file: the input is tried as the encrypted file and as the JSON record inside it.
// A record read from any text must write out as a text that reads back to the same record.
#include <cstdlib>

#include "game/state/encryption.h"
#include "game/state/user_data_json.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void ReadAndRoundTrip(const std::string& json) {
  pixeltale::UserData record = fuzz_support::SmallDefaultRecord();
  pixeltale::ReadUserDataJson(json, record, "fuzz input");
  pixeltale::UserData again = fuzz_support::SmallDefaultRecord();
  if (!pixeltale::ReadUserDataJson(pixeltale::WriteUserDataJson(record), again, "written record") || again != record)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz_support::Text(data, size);
  if (auto decrypted = pixeltale::Encryption::DecryptData(text)) ReadAndRoundTrip(*decrypted);
  ReadAndRoundTrip(text);
  return 0;
}
