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

cxxflags=(-flto -std=c++20 -Oz -fwasm-exceptions -I"$root" -include "$root"/web/libcxx_compat.h -DNDEBUG
  -Wall -Wextra)
headers=$(ls "$root"/calc/*.h "$root"/calc/*/*.h "$root"/web/*.h 2>/dev/null || true)

core=("$root"/calc/*.cpp)
[[ -d $root/calc/use_cases ]] && core+=("$root"/calc/use_cases/*.cpp)

# compile COMPILER OBJ_DIR SOURCE...: objects into OBJ_DIR, each compiled
# again only when its source or a header is newer; prints the objects' list
# into OBJ_DIR/objects.new. Two compilers at a time at most.
compile() {
  local cc=$1 dir=$2
  shift 2
  local pids=() list=() src rel o stale flags
  mkdir -p "$dir"
  # Other flags than last time: every object again.
  if [[ $cc == em++ ]]; then flags=("${cxxflags[@]}"); else flags=(-std=c++20 -O0 -I"$root"); fi
  if [[ "${flags[*]}" != "$(cat "$dir/flags" 2>/dev/null)" ]]; then
    rm -f "$dir"/*.o
    printf '%s' "${flags[*]}" > "$dir/flags"
  fi
  for src in "$@"; do
    [[ -e $src ]] || continue
    rel=${src#"$root"/}
    o=$dir/${rel//\//_}.o
    list+=("$o")
    stale=0
    if [[ ! -e $o || $src -nt $o ]]; then
      stale=1
    else
      for h in $headers; do [[ $h -nt $o ]] && { stale=1; break; }; done
    fi
    if ((stale)); then
      echo "$cc $rel"
      "${launcher[@]}" "$cc" "${flags[@]}" -c "$src" -o "$o" &
      pids+=($!)
      if ((${#pids[@]} >= 2)); then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
    fi
  done
  for p in "${pids[@]}"; do wait "$p"; done
  printf '%s\n' "${list[@]}" > "$dir/objects.new"
}
launcher=()

# The page's questions are written from the catalog by a program of the
# core built for this machine first: the first screen needs no .wasm.
host=$root/build/web-host
hostcxx=${CXX:-c++}
command -v ccache >/dev/null && launcher=(ccache)
compile "$hostcxx" "$host" "${core[@]}" "$root"/web/page_gen.cpp
mapfile -t hostobjects < "$host/objects.new"
gen=$host/page_gen
relinkgen=0
[[ -e $gen ]] || relinkgen=1
for o in "${hostobjects[@]}"; do [[ $o -nt $gen ]] && relinkgen=1; done
if ((relinkgen)); then "$hostcxx" "${hostobjects[@]}" -o "$gen"; fi
version=$(sed -n 's/^project(Nenrix VERSION \([0-9.]*\).*/\1/p' "$root"/CMakeLists.txt)
"$gen" "$root"/web/src/index.html "$version" > "$out/index.html.new"
mv "$out/index.html.new" "$out/index.html"

launcher=()
compile em++ "$obj" "${core[@]}" "$root"/web/bindings.cpp
mapfile -t objects < "$obj/objects.new"

# One ES module of glue and one .wasm (link-time optimised, the smaller for
# it), for browsers only; no file system, the small allocator, the memory
# grows as the 年齢早見表 needs. Linked again when an object or the list of
# objects changed.
relink=0
cmp -s "$obj/objects.new" "$obj/objects.list" || relink=1
mv "$obj/objects.new" "$obj/objects.list"
[[ -e $out/nenrix.wasm && -e $out/nenrix.js ]] || relink=1
for o in "${objects[@]}"; do
  if [[ $o -nt $out/nenrix.wasm ]]; then relink=1; fi
done
if ((relink)); then
  em++ -flto -Oz -fwasm-exceptions --bind "${objects[@]}" -o "$out/nenrix.js" \
    -s MODULARIZE=1 -s EXPORT_ES6=1 -s EXPORT_NAME=createNenrix \
    -s ENVIRONMENT=web,worker -s FILESYSTEM=0 -s MALLOC=emmalloc \
    -s ALLOW_MEMORY_GROWTH=1 -s DYNAMIC_EXECUTION=0 -s TEXTDECODER=2 \
    -s INCOMING_MODULE_JS_API=[] -s ASSERTIONS=0
fi

# The page's own files; the scripts without their lines of comment (the
# bytes a visitor fetches), the styles as written.
for js in app.js core.js file-note.js worker.js; do
  sed -e '/^[[:space:]]*\/\//d' "$root/web/src/$js" > "$out/$js"
done
cp "$root"/web/src/style.css "$root"/web/src/manifest.webmanifest "$out"/

# The program's icon: the SVG, and PNG renderings for the page's header (a
# picture cheaper to draw than the SVG) and for installers that want them.
cp "$root"/resources/icons/nenrix.svg "$out"/icon.svg
# The maskable icon (an installed app's, cut to the system's shape): the
# icon within the middle of a plate of the page's colour.
sed -e '1d' -e '2s|.*|<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512"><rect width="512" height="512" fill="#0b57a4"/><svg x="112" y="112" width="288" height="288" viewBox="0 0 256 256">|' \
  -e 's|</svg>[[:space:]]*$|</svg></svg>|' "$root"/resources/icons/nenrix.svg > "$obj/maskable.svg"
if [[ ! -e $out/icon-maskable-512.png || $root/resources/icons/nenrix.svg -nt $out/icon-maskable-512.png ]]; then
  rsvg-convert -w 512 -h 512 "$obj/maskable.svg" -o "$out/icon-maskable-512.png"
fi
for size in 48 96 192 512; do
  if [[ ! -e $out/icon-$size.png || $root/resources/icons/nenrix.svg -nt $out/icon-$size.png ]]; then
    rsvg-convert -w $size -h $size "$root"/resources/icons/nenrix.svg -o "$out/icon-$size.png"
  fi
done

# The service worker keeps every file of the page; its cache is named after
# their contents, so a new build replaces the old cache.
files=(./ index.html app.js core.js file-note.js worker.js style.css nenrix.js nenrix.wasm manifest.webmanifest icon.svg icon-48.png icon-96.png icon-192.png icon-512.png icon-maskable-512.png)
version=$(cd "$out" && cat index.html app.js core.js file-note.js worker.js style.css nenrix.js nenrix.wasm manifest.webmanifest | sha256sum | cut -c1-16)
list=$(printf '"%s",' "${files[@]}")
sed -e "s|__VERSION__|$version|" -e "s|__FILES__|[${list%,}]|" "$root"/web/src/sw.js > "$out"/sw.js
echo "web edition built in $out"
