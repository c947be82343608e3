#!/usr/bin/env bash
# Adds deb-src entries for the archives apt already uses, where there are none, so that
# apt-get source can fetch the source of Debian's Qt (tools/windows.sh, tools/web.sh).
set -euo pipefail
source_list=/etc/apt/sources.list.d/rotelia-deb-src.sources
if ! apt-get indextargets --format '$(CREATED_BY)' | grep -qx Sources; then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Qt's source needs a deb-src entry in $source_list: run $0 as root, or where" \
        "sudo is at hand" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Adding deb-src entries for the archives apt uses ($source_list)"
  apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' | sort -u \
    | while read -r uri suite; do
      printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n\n' \
        "$uri" "$suite" /usr/share/keyrings/debian-archive-keyring.gpg
    done | "${sudo[@]}" tee "$source_list" >/dev/null
  "${sudo[@]}" apt-get update
fi
