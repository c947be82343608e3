#!/usr/bin/env bash
# Sourced by the web build's scripts. Qt's CMake files find emscripten the way its own SDK lays
# itself out: $EMSDK/.emscripten names the root below $EMSDK, where emcc and the CMake platform
# file are. Debian installs emscripten under /usr/share/emscripten with emcc in /usr/bin, so a
# small folder of links in the build cache stands in for that layout.
# Debian's emscripten runs its JavaScript tools with node, which finds the modules they load
# (acorn ...) in Debian's folder of Node modules only when told.
web_emsdk() {
  local cache=${ROTELIA_CACHE:-$HOME/.cache/rotelia}
  local emsdk=$cache/emsdk-$(emscripten_version)
  if [ ! -x "$emsdk/emscripten/emcc" ]; then
    mkdir -p "$emsdk/emscripten"
    printf "EMSCRIPTEN_ROOT = '/emscripten'\n" >"$emsdk/.emscripten"
    ln -sfn /usr/bin/emcc "$emsdk/emscripten/emcc"
    ln -sfn /usr/share/emscripten/cmake "$emsdk/emscripten/cmake"
  fi
  export EMSDK=$emsdk
  # Emscripten's CMake platform file looks for its root beside itself, and there it finds links.
  export EMSCRIPTEN=/usr/share/emscripten
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  # Debian's emscripten runs on Debian's Python, whatever python3 a PATH finds first.
  export EMSDK_PYTHON=/usr/bin/python3
}

emscripten_version() {
  cat /usr/share/emscripten/emscripten-version.txt | tr -d '"\n '
}
