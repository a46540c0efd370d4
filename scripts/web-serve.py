#!/usr/bin/env python3
"""Serves the web build's static folder on 127.0.0.1 as any static host would, with no special
headers; a file's .gz copy, where one lies beside it, goes to a browser that accepts gzip.

    web-serve.py [--port 8080] [--root build/web] [--also /scripts/=DIR]

It prints the address once it listens (`--port 0` picks a free port).
"""
import argparse, http.server, os, sys

TYPES = {'.wasm': 'application/wasm', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json',
         '.json': 'application/json', '.html': 'text/html; charset=utf-8', '.png': 'image/png', '.wav': 'audio/wav',
         '.ttf': 'font/ttf', '.txt': 'text/plain; charset=utf-8'}


class Handler(http.server.SimpleHTTPRequestHandler):
    also = {}  # address prefix -> folder served there besides the site (tests' scripts)

    def translate_path(self, path):
        for prefix, folder in self.also.items():
            if path.startswith(prefix):
                rest = path[len(prefix):].split('?', 1)[0].split('#', 1)[0]
                name = os.path.basename(rest)
                return os.path.join(folder, name) if name else folder
        return super().translate_path(path)

    def log_message(self, *args):  # quiet: the game's own log is what matters
        pass

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], 'application/octet-stream')

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        gz = path + '.gz'
        if os.path.isfile(path) and os.path.isfile(gz) and 'gzip' in self.headers.get('Accept-Encoding', ''):
            f = open(gz, 'rb')
            self.send_response(200)
            self.send_header('Content-Type', self.guess_type(path))
            self.send_header('Content-Encoding', 'gzip')
            self.send_header('Content-Length', str(os.fstat(f.fileno()).st_size))
            self.send_header('Vary', 'Accept-Encoding')
            self.end_headers()
            return f
        return super().send_head()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--port', type=int, default=8080)
    ap.add_argument('--root', default=os.path.join(os.path.dirname(__file__), '..', 'build', 'web'))
    ap.add_argument('--also', action='append', default=[], help='PREFIX=DIR: the files of DIR (no subfolders) at PREFIX')
    a = ap.parse_args()
    for mapping in a.also:
        prefix, folder = mapping.split("=", 1)
        Handler.also[prefix] = os.path.abspath(folder)
    root = os.path.abspath(a.root)
    if not os.path.isfile(os.path.join(root, 'index.html')):
        sys.exit(f'web-serve: no web build in {root}')
    handler = lambda *args, **kw: Handler(*args, directory=root, **kw)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', a.port), handler)
    print(f'http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
