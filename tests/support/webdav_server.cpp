/*
 * Provides loopback network peers for tests: a socket that listens but never answers, and a real
 * WebDAV server run as an rclone child process. The server takes its port from FreePort, and its
 * constructor waits until Accepts can connect, so a test may send requests at once.
 */
#include "tests/support/webdav_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {

namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

}  // namespace

Listener::Listener() {
  fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = Loopback(0);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(fd, 4);
  socklen_t length = sizeof address;
  // Binding to port 0 lets the kernel choose, so the chosen number has to be read back from the
  // socket.
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
}

Listener::~Listener() { close(fd); }

// The temporary Listener closes its socket as the function returns, leaving the port free for the
// caller to bind.
int FreePort() { return Listener().port; }

bool Accepts(int port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = Loopback(port);
  bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return connected;
}

WebDavServer::WebDavServer(const std::string& served, const std::string& user, const std::string& password)
    : folder(served), port(FreePort()) {
  std::filesystem::create_directories(folder);
  std::vector<std::string> args{"rclone", "serve", "webdav", folder, "--addr", "127.0.0.1:" + std::to_string(port),
                                "--user", user, "--pass", password, "--config", folder + "/../rclone.conf",
                                "--dir-cache-time", "0s", "-q"};
  std::vector<char*> argv;
  // The pointers lead into the strings of `args`, so that vector must stay unchanged until the
  // spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  if (posix_spawnp(&pid, "rclone", nullptr, nullptr, argv.data(), environ) != 0) pid = -1;
  // Sleeps at most 500 times 10 ms, about five seconds, and not at all when the spawn failed.
  for (int i = 0; i < 500 && pid > 0 && !Accepts(port); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

WebDavServer::~WebDavServer() { Stop(); }

void WebDavServer::Stop() {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  // Waiting reaps the child; the -1 afterwards makes a second Stop, such as the destructor's, do
  // nothing.
  waitpid(pid, nullptr, 0);
  pid = -1;
}

// The pid stays positive if the server dies by itself, so a connection is tried as well.
bool WebDavServer::Running() const { return pid > 0 && Accepts(port); }

std::string WebDavServer::Address() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

}  // namespace testing_support
