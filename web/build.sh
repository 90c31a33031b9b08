#!/usr/bin/env bash
# Builds the web edition into build/web/: the core and web/bindings.cpp as
# WebAssembly (Debian's em++), the page's files, the icons and the service
# worker with the list of files it keeps. Objects are kept in build/web-obj/
# and compiled again only when their source or a header is newer.
#
#   web/build.sh [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=${1:-$root/build/web}
obj=$root/build/web-obj
mkdir -p "$out" "$obj"

# Debian's em++ runs its JavaScript steps with the machine's node, which
# finds Debian's node-acorn only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

cxxflags=(-flto -std=c++20 -Oz -fexceptions -I"$root" -DNDEBUG -Wall -Wextra)
headers=$(ls "$root"/calc/*.h "$root"/calc/*/*.h 2>/dev/null || true)

sources=("$root"/calc/*.cpp)
[[ -d $root/calc/use_cases ]] && sources+=("$root"/calc/use_cases/*.cpp)
sources+=("$root"/web/bindings.cpp)

objects=()
pids=()
for src in "${sources[@]}"; do
  [[ -e $src ]] || continue
  rel=${src#"$root"/}
  o=$obj/${rel//\//_}.o
  objects+=("$o")
  stale=0
  if [[ ! -e $o || $src -nt $o ]]; then
    stale=1
  else
    for h in $headers; do [[ $h -nt $o ]] && { stale=1; break; }; done
  fi
  if ((stale)); then
    echo "em++ $rel"
    em++ "${cxxflags[@]}" -c "$src" -o "$o" &
    pids+=($!)
    # Two compilers at a time at most.
    if ((${#pids[@]} >= 2)); then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
  fi
done
for p in "${pids[@]}"; do wait "$p"; done

# One ES module of glue and one .wasm (link-time optimised, the smaller for
# it), for browsers only; no file system, the small allocator, the memory
# grows as the 年齢早見表 needs. Linked again when an object or the list of
# objects changed.
relink=0
printf '%s\n' "${objects[@]}" > "$obj/objects.new"
cmp -s "$obj/objects.new" "$obj/objects.list" || relink=1
mv "$obj/objects.new" "$obj/objects.list"
[[ -e $out/nenrix.wasm && -e $out/nenrix.js ]] || relink=1
for o in "${objects[@]}"; do
  if [[ $o -nt $out/nenrix.wasm ]]; then relink=1; fi
done
if ((relink)); then
  em++ -flto -Oz -fexceptions --bind "${objects[@]}" -o "$out/nenrix.js" \
    -s MODULARIZE=1 -s EXPORT_ES6=1 -s EXPORT_NAME=createNenrix \
    -s ENVIRONMENT=web -s FILESYSTEM=0 -s MALLOC=emmalloc \
    -s ALLOW_MEMORY_GROWTH=1 -s DYNAMIC_EXECUTION=0 -s TEXTDECODER=2 \
    -s INCOMING_MODULE_JS_API=[] -s ASSERTIONS=0
fi

# The page's own files.
cp "$root"/web/src/index.html "$root"/web/src/app.js "$root"/web/src/style.css \
   "$root"/web/src/manifest.webmanifest "$out"/

# The program's icon: the SVG, and PNG renderings for the page's header (a
# picture cheaper to draw than the SVG) and for installers that want them.
cp "$root"/resources/icons/nenrix.svg "$out"/icon.svg
for size in 48 96 192 512; do
  if [[ ! -e $out/icon-$size.png || $root/resources/icons/nenrix.svg -nt $out/icon-$size.png ]]; then
    rsvg-convert -w $size -h $size "$root"/resources/icons/nenrix.svg -o "$out/icon-$size.png"
  fi
done

# The service worker keeps every file of the page; its cache is named after
# their contents, so a new build replaces the old cache.
files=(./ index.html app.js style.css nenrix.js nenrix.wasm manifest.webmanifest icon.svg icon-48.png icon-96.png icon-192.png icon-512.png)
version=$(cd "$out" && cat index.html app.js style.css nenrix.js nenrix.wasm manifest.webmanifest | sha256sum | cut -c1-16)
list=$(printf '"%s",' "${files[@]}")
sed -e "s|__VERSION__|$version|" -e "s|__FILES__|[${list%,}]|" "$root"/web/src/sw.js > "$out"/sw.js
echo "web edition built in $out"
