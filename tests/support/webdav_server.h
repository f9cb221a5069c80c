#pragma once

#include <sys/types.h>

#include <string>

namespace testing_support {

// A free loopback port, found by binding to port 0.
int FreePort();
// Whether something accepts connections on the loopback port.
bool Accepts(int port);

// A socket listening on a free loopback port that never accepts, so a request to it hangs.
struct Listener {
  Listener();
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  int fd = -1;
  int port = 0;
};

// `rclone serve webdav` over a folder of its own on a free loopback port, with one user, for as
// long as the object lives (or until Stop).
struct WebDavServer {
  WebDavServer(const std::string& served, const std::string& user, const std::string& password);
  ~WebDavServer();
  WebDavServer(const WebDavServer&) = delete;
  WebDavServer& operator=(const WebDavServer&) = delete;
  void Stop();
  bool Running() const;
  std::string Address() const;

  std::string folder;
  int port;
  pid_t pid = -1;
};

}  // namespace testing_support
