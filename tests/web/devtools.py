"""A headless Chromium driven through its DevTools protocol, with nothing beyond Python's standard
library: a WebSocket client just large enough for the protocol, and the few commands the page's
tests use."""

import base64
import json
import os
import shutil
import socket
import struct
import subprocess
import tempfile
import time


class BrowserMissing(Exception):
    pass


def find_chromium():
    """The browser named by PIXELTALE_CHROMIUM, else chromium on PATH."""
    named = os.environ.get("PIXELTALE_CHROMIUM")
    found = named if named and os.path.isfile(named) else shutil.which(named or "chromium")
    if not found:
        raise BrowserMissing("no chromium: install Debian's chromium package (scripts/deps does) "
                             "or set PIXELTALE_CHROMIUM to a Chromium executable")
    return found


class WebSocket:
    def __init__(self, host, port, path):
        self.sock = socket.create_connection((host, port), timeout=60)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET {path} HTTP/1.1\r\nHost: {host}:{port}\r\nUpgrade: websocket\r\n"
                           f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n")
                          .encode())
        reply = b""
        while b"\r\n\r\n" not in reply:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise ConnectionError("the browser closed the DevTools connection during the handshake")
            reply += chunk
        head, self.buffer = reply.split(b"\r\n\r\n", 1)
        if b" 101 " not in head.split(b"\r\n")[0]:
            raise ConnectionError("the browser refused the DevTools connection: " + head.decode(errors="replace"))

    def send(self, text):
        payload = text.encode()
        header = bytearray([0x81])  # one text frame
        size = len(payload)
        if size < 126:
            header.append(0x80 | size)
        elif size < 65536:
            header += bytes([0x80 | 126]) + struct.pack(">H", size)
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", size)
        mask = os.urandom(4)
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        self.sock.sendall(bytes(header) + mask + masked)

    def _read(self, count):
        while len(self.buffer) < count:
            chunk = self.sock.recv(max(65536, count - len(self.buffer)))
            if not chunk:
                raise ConnectionError("the browser closed the DevTools connection")
            self.buffer += chunk
        out, self.buffer = self.buffer[:count], self.buffer[count:]
        return out

    def receive(self):
        message = b""
        while True:
            first, second = self._read(2)
            opcode, size = first & 0x0F, second & 0x7F
            if size == 126:
                size = struct.unpack(">H", self._read(2))[0]
            elif size == 127:
                size = struct.unpack(">Q", self._read(8))[0]
            payload = self._read(size)
            if opcode == 0x8:
                raise ConnectionError("the browser closed the DevTools connection")
            if opcode == 0x9:  # ping
                continue
            message += payload
            if first & 0x80:
                return message.decode()


class Browser:
    """One headless Chromium with one page. Commands go to the page's session; events are kept."""

    def __init__(self, width, height, scale=1.0):
        self.profile = tempfile.mkdtemp(prefix="pixeltale-chromium-")
        args = [find_chromium(), "--headless=new", "--remote-debugging-port=0", "--remote-debugging-address=127.0.0.1",
                f"--user-data-dir={self.profile}", "--no-first-run", "--no-default-browser-check",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--disable-quic", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--autoplay-policy=no-user-gesture-required", f"--window-size={width},{height}", "about:blank"]
        # Chromium's sandbox cannot start as root; users are not root, so only then is it turned off.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 60
        while not (os.path.exists(port_file) and len(open(port_file).read().split("\n")) >= 2):
            if self.process.poll() is not None or time.time() > deadline:
                self.close()
                raise BrowserMissing(f"chromium ({args[0]}) did not start")
            time.sleep(0.1)
        port, path = open(port_file).read().split("\n")[:2]
        self.socket = WebSocket("127.0.0.1", int(port), path)
        self.next_id = 0
        self.events = []
        self.session = None
        self.metrics = dict(width=width, height=height, deviceScaleFactor=scale, mobile=True)
        self.open_page()

    def open_page(self):
        """Opens another page (a tab) in the same browser and makes it the one commands go to; the
        previous page's session, for use_page."""
        previous, self.session = self.session, None
        target = self.command("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.command("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        for domain in ("Page", "Runtime", "Network"):
            self.command(domain + ".enable")
        self.command("Emulation.setDeviceMetricsOverride", **self.metrics)
        self.command("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        return previous

    def use_page(self, session):
        """Sends commands to that page and brings it to the front, where it gets frames."""
        self.session = session
        self.events.clear()
        self.command("Page.bringToFront")

    def close(self):
        try:
            if getattr(self, "socket", None):
                self.socket.sock.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)

    def command(self, method, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if self.session:
            message["sessionId"] = self.session
        self.socket.send(json.dumps(message))
        while True:
            reply = json.loads(self.socket.receive())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply.get("result", {})
            self.events.append(reply)

    def evaluate(self, expression):
        result = self.command("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=60, what=None):
        """Polls until the expression is truthy; its value."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            try:
                value = self.evaluate(expression)
            except RuntimeError:  # the page is between two loads
                value = None
            if value:
                return value
            time.sleep(0.05)
        raise TimeoutError(f"timed out waiting for {what or expression}; page log:\n" + "\n".join(self.console()))

    def navigate(self, url):
        self.events.clear()
        self.command("Page.navigate", url=url)

    def reload(self):
        self.events.clear()
        self.command("Page.reload", ignoreCache=False)

    def touch(self, kind, points):
        """kind: touchStart, touchMove, touchEnd; points: [(x, y, id)] in CSS pixels from the top-left."""
        self.command("Input.dispatchTouchEvent", type=kind,
                     touchPoints=[{"x": x, "y": y, "id": i} for x, y, i in points] if kind != "touchEnd" else [])

    def screenshot_png(self):
        return base64.b64decode(self.command("Page.captureScreenshot", format="png")["data"])

    def console(self):
        lines = []
        for event in self.events:
            if event.get("method") == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(a.get("value", a.get("description", ""))) for a in event["params"]["args"]))
            elif event.get("method") == "Runtime.exceptionThrown":
                lines.append("exception: " + json.dumps(event["params"]["exceptionDetails"])[:500])
        return lines

    def cpu_seconds(self):
        """CPU time used so far by the browser and every process it started: on a busy machine, a
        closer estimate of what a page costs than the wall clock."""
        ticks = os.sysconf("SC_CLK_TCK")
        children = {}
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                try:
                    fields = open(f"/proc/{entry}/stat").read().rsplit(")", 1)[1].split()
                except OSError:
                    continue
                children.setdefault(int(fields[1]), []).append((int(entry), int(fields[11]) + int(fields[12])))
        total, pending = 0, [self.process.pid]
        own = open(f"/proc/{self.process.pid}/stat").read().rsplit(")", 1)[1].split()
        total += int(own[11]) + int(own[12])
        while pending:
            for pid, used in children.get(pending.pop(), []):
                total += used
                pending.append(pid)
        return total / ticks

    def transferred_bytes(self):
        """Bytes that crossed the network, compressed as sent, for the requests since the last navigation."""
        return sum(e["params"]["encodedDataLength"] for e in self.events if e.get("method") == "Network.loadingFinished")
