# Sourced by the scripts that build a Qt module from Debian's own source.
# debian_source CACHE PACKAGE VERSION: unpacks Debian's source of that version of the package
# under CACHE/src once (apt-get source, which needs a deb-src entry: tools/add_deb_src.sh), and
# prints the folder it is in.
debian_source() {
  local cache=$1 package=$2 version=$3
  local source_dir=$cache/src/$package-$version
  if [ ! -f "$source_dir/.complete" ]; then
    rm -rf "$source_dir"
    mkdir -p "$cache/src"
    (cd "$cache/src" && apt-get source --download-only "$package=$version" >&2 &&
      dpkg-source -x "${package}_${version#*:}.dsc" "$package-$version" >&2)
    touch "$source_dir/.complete"
  fi
  echo "$source_dir"
}
