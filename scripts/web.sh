#!/usr/bin/env bash
# Builds the web edition into build/web/ and serves it on 127.0.0.1.
#
#   scripts/web.sh                 install what is missing, build, serve (port 8000 or PORT)
#   scripts/web.sh --build-only    install what is missing and build
#
# build/web/ is plain static files: any web host serves it as it stands, as
# long as .wasm goes out as application/wasm.
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
case ${1-} in
  "") ;;
  --build-only) build_only=1 ;;
  *) echo "usage: $0 [--build-only]" >&2; exit 2 ;;
esac

scripts/setup-deps.sh --web
web/build.sh build/web

((build_only)) && exit 0

port=${PORT:-8000}
echo "Nenrix on the web: http://127.0.0.1:$port/  (Ctrl+C stops)"
cd build/web
exec python3 -c '
import http.server, sys
handler = http.server.SimpleHTTPRequestHandler
handler.extensions_map.update({".wasm": "application/wasm", ".webmanifest": "application/manifest+json", ".js": "text/javascript"})
http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), handler).serve_forever()
' "$port"
