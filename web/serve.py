#!/usr/bin/python3
"""Serves the built page the way a web host would: compressed where the browser accepts it, with
the WebAssembly type browsers need to compile while downloading. Prints the address it serves on."""

import argparse
import functools
import gzip
import http.server
import os
import socket
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".webmanifest": "application/manifest+json"}
# Already compressed; gzip would only cost time.
STORED = {".png", ".ogg"}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    compressed = {}  # path -> (modification time, entity tag, gzip bytes)

    def log_message(self, format, *args):
        if os.environ.get("PIXELTALE_SERVE_LOG"):
            super().log_message(format, *args)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def do_GET(self):
        path = self.translate_path(self.path)
        extension = os.path.splitext(path)[1]
        if not os.path.isfile(path) or extension in STORED or "gzip" not in self.headers.get("Accept-Encoding", ""):
            return super().do_GET()
        tag, body = self.gzipped(path)
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("ETag", tag)
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        try:
            self.wfile.write(body)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the page went away mid-download, as reloads do

    def gzipped(self, path):
        stamp = os.stat(path).st_mtime_ns
        cached = self.compressed.get(path)
        if not cached or cached[0] != stamp:
            with open(path, "rb") as file:
                cached = (stamp, f'"{stamp:x}"', gzip.compress(file.read(), compresslevel=9, mtime=0))
            self.compressed[path] = cached
        return cached[1], cached[2]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    args = parser.parse_args()
    handler = functools.partial(PageHandler, directory=args.folder)
    server = http.server.ThreadingHTTPServer((args.host, args.port), handler)
    port = server.server_address[1]
    if args.host == "0.0.0.0":
        probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        try:
            probe.connect(("10.255.255.255", 1))  # no packet is sent; it picks the outgoing address
            address = probe.getsockname()[0]
        except OSError:
            address = socket.gethostname()
        finally:
            probe.close()
        print(f"Serving on http://{address}:{port}/ (this network) and http://127.0.0.1:{port}/", flush=True)
    else:
        print(f"Serving on http://127.0.0.1:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
