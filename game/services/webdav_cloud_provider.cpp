/*
 * Reads and writes the cloud copy over HTTP with libcurl, one fresh session per request. SignIn,
 * Read and Write each build on Request, which fills a Response through the Collect and Header
 * callbacks and sends a body through Supply. They check first that the exchange completed, then
 * the status code, and turn both into a CloudResult. A copy's version is its ETag; Write compares
 * it with the version the caller expects before it replaces anything.
 */
#include "game/services/webdav_cloud_provider.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace pixeltale {

namespace {

using Status = CloudResult::Status;

// curl_global_init must have finished before other libcurl use; call_once makes simultaneous first
// requests wait for it.
void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Takes the message ahead of the text and version so that failures can leave those off, and puts
// them in CloudResult's own order.
CloudResult Answer(Status status, std::string message, std::string text = {}, std::string version = {}) {
  return CloudResult{status, std::move(text), std::move(version), std::move(message)};
}

}  // namespace

// Code, body and etag may be partly filled even when bSent is false, so callers test bSent before
// they use them.
struct WebDavCloudProvider::Response {
  bool bSent = false;
  bool bTooLarge = false;
  long code = 0;
  std::string body;
  std::string etag;
  std::string error;
};

namespace {

size_t Collect(char* data, size_t size, size_t count, void* target) {
  auto* response = static_cast<WebDavCloudProvider::Response*>(target);
  size_t bytes = size * count;
  // A body past the limit is not a user-data record: stop reading it.
  if (response->body.size() + bytes > kCloudTextLimit) {
    // Returning fewer bytes than were offered makes libcurl abort the transfer. The flag lets
    // Request report the size instead of curl's general write error.
    response->bTooLarge = true;
    return 0;
  }
  response->body.append(data, bytes);
  return bytes;
}

// Runs once per header line. A line such as `ETag: "a1"` ending in CR LF is stored as `"a1"`: the
// blanks and line end go, the quotes stay, as versions are only compared whole. The full size is
// returned for other headers too, or libcurl would abort.
size_t Header(char* data, size_t size, size_t count, void* target) {
  auto* response = static_cast<WebDavCloudProvider::Response*>(target);
  std::string line(data, size * count);
  // Header names ignore case, so the name is matched in a lowered copy; the value is taken from
  // the original line because an ETag's case matters.
  std::string lower = line;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower.starts_with("etag:")) {
    std::string value = line.substr(5);
    auto first = value.find_first_not_of(" \t");
    auto last = value.find_last_not_of(" \t\r\n");
    response->etag = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
  }
  return size * count;
}

// Borrows the text, which has to outlive the transfer; `at` counts the bytes already handed over.
struct Upload {
  const std::string* text;
  size_t at = 0;
};

// With a 16000-byte buffer, a text of 20000 bytes goes out as 16000 and then 4000; a further call
// returns 0, which means the end. `at` never passes the size, so the subtraction cannot wrap.
size_t Supply(char* buffer, size_t size, size_t count, void* source) {
  auto* upload = static_cast<Upload*>(source);
  size_t bytes = std::min(size * count, upload->text->size() - upload->at);
  std::copy_n(upload->text->data() + upload->at, bytes, buffer);
  upload->at += bytes;
  return bytes;
}

}  // namespace

WebDavCloudProvider::WebDavCloudProvider(std::string folderAddress, std::string userName, std::string userPassword,
                                         long secondsPerRequest)
    : address(std::move(folderAddress)),
      user(std::move(userName)),
      password(std::move(userPassword)),
      requestSeconds(secondsPerRequest) {
  // UrlOf appends the name directly, so the folder must end in a slash. An empty address stays
  // empty and is denied in SignIn.
  if (!address.empty() && address.back() != '/') address += '/';
}

bool WebDavCloudProvider::IsWebAddress(const std::string& address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

std::string WebDavCloudProvider::UrlOf(const std::string& name) const {
  // Escaping turns a slash in the name into %2F and a space into %20, so the name remains a single
  // path segment. libcurl allocates the result, hence curl_free.
  std::unique_ptr<char, void (*)(void*)> escaped(curl_easy_escape(nullptr, name.c_str(), static_cast<int>(name.size())),
                                                  curl_free);
  return address + (escaped ? escaped.get() : "");
}

WebDavCloudProvider::Response WebDavCloudProvider::Request(const std::string& method, const std::string& url,
                                                           const std::string* body) const {
  GlobalInitOnce();
  Response response;
  std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    response.error = "no HTTP session";
    return response;
  }
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // Makes libcurl keep its time limits without signals, which are unsuitable when requests run on
  // worker threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, requestSeconds);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, requestSeconds);
  curl_easy_setopt(c, CURLOPT_USERNAME, user.c_str());
  curl_easy_setopt(c, CURLOPT_PASSWORD, password.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPAUTH, CURLAUTH_BASIC | CURLAUTH_DIGEST);
  // Replaces only the method word; how the transfer behaves is set by NOBODY and UPLOAD below.
  curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.c_str());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &response);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, Header);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &response);
  // Without this libcurl would wait for a body that an answer to HEAD never has.
  if (method == "HEAD") curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  Upload upload{body};
  curl_slist* headers = nullptr;
  // Asks about the folder itself, not its entries.
  if (method == "PROPFIND") headers = curl_slist_append(headers, "Depth: 0");
  if (body) {
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, Supply);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(body->size()));
  }
  // libcurl does not copy the list, so it is freed only after the transfer. A null list adds no
  // headers.
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
  CURLcode result = curl_easy_perform(c);
  curl_slist_free_all(headers);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.code);
  // True means a complete exchange, not consent: an answer of 500 also counts as sent, and the
  // callers judge the code.
  response.bSent = result == CURLE_OK;
  if (!response.bSent) response.error = response.bTooLarge ? "the answer is too large" : curl_easy_strerror(result);
  return response;
}

// Denied covers settings or credentials that need changing, Failed a server that is silent or
// answers unexpectedly. 207 is WebDAV's usual answer to PROPFIND. On success the result's text
// carries the user name.
CloudResult WebDavCloudProvider::SignIn() {
  if (!IsWebAddress(address)) return Answer(Status::Denied, "the cloud address is not an http or https address");
  if (user.empty()) return Answer(Status::Denied, "no user name is set for the cloud address");
  Response response = Request("PROPFIND", address, nullptr);
  if (!response.bSent) return Answer(Status::Failed, "the server did not answer: " + response.error);
  if (response.code == 401 || response.code == 403) return Answer(Status::Denied, "the server refused the user name or password");
  if (response.code != 207 && response.code != 200)
    return Answer(Status::Failed, "the server answered " + std::to_string(response.code) + " for the cloud folder");
  return Answer(Status::Ok, {}, user);
}

CloudResult WebDavCloudProvider::Read(const std::string& name) {
  Response response = Request("GET", UrlOf(name), nullptr);
  if (!response.bSent) return Answer(Status::Failed, "the cloud copy could not be read: " + response.error);
  if (response.code == 404) return Answer(Status::NotFound, "no cloud copy yet");
  if (response.code != 200)
    return Answer(Status::Failed, "the server answered " + std::to_string(response.code) + " for the cloud copy");
  // A server that sends no ETag still needs a non-empty version here, as the empty one stands for
  // "no copy" in Write.
  return Answer(Status::Ok, {}, std::move(response.body), response.etag.empty() ? "present" : response.etag);
}

CloudResult WebDavCloudProvider::Write(const std::string& name, const std::string& text,
                                       const std::string& expectedVersion) {
  // The copy is compared just before it is replaced; another device writing in that instant is
  // the one case this cannot see.
  Response current = Request("HEAD", UrlOf(name), nullptr);
  if (!current.bSent) return Answer(Status::Failed, "the cloud copy could not be checked: " + current.error);
  // A missing copy has the empty version, so a first write expects "". If a copy tagged `"a1"` has
  // appeared meanwhile, the two differ and the result is Conflict, with `"a1"` as its version.
  std::string version = current.code == 404 ? std::string() : current.etag.empty() ? "present" : current.etag;
  if (current.code != 404 && current.code != 200)
    return Answer(Status::Failed, "the server answered " + std::to_string(current.code) + " for the cloud copy");
  if (version != expectedVersion) return Answer(Status::Conflict, "the cloud copy changed since it was last read", {}, version);
  Response written = Request("PUT", UrlOf(name), &text);
  if (!written.bSent) return Answer(Status::Failed, "the cloud copy could not be written: " + written.error);
  // Any 2xx will do: servers answer 201 for a new file and commonly 204 for a replaced one.
  if (written.code < 200 || written.code >= 300)
    return Answer(Status::Failed, "the server answered " + std::to_string(written.code) + " to the write");
  // Asks again because the ETag changes with the write; the version returned here is what a
  // following write can expect.
  Response after = Request("HEAD", UrlOf(name), nullptr);
  return Answer(Status::Ok, {}, {}, after.etag.empty() ? "present" : after.etag);
}

}  // namespace pixeltale
