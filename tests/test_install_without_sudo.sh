#!/usr/bin/env bash
# tools/install_deps.sh run by a user who is not root, on a machine without sudo, names the
# missing packages and the apt-get command to install them as root, and stops with status 1
# instead of dying with "sudo: command not found". Every package is made missing by giving
# dpkg an empty database of its own (DPKG_ADMINDIR); the commands the script may call are the
# only ones on its PATH, and sudo is not among them.
# Usage: test_install_without_sudo.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?usage: $0 SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir "$work/dpkg" "$work/bin"
: >"$work/dpkg/status"
for tool in bash dpkg-query id env; do
  ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
# apt-get is there, so that the script would reach it if it went on: it must not.
ln -s "$(command -v apt-get)" "$work/bin/apt-get"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "SKIP: no setpriv to drop root with"; exit 77; }
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

fail=0
for profile in run test; do
  status=0
  "${as_user[@]}" env -i PATH="$work/bin" DPKG_ADMINDIR="$work/dpkg" HOME=/ \
    bash "$source_dir/tools/install_deps.sh" "$profile" >"$work/out" 2>"$work/err" || status=$?
  err=$(cat "$work/err")
  problems=()
  [ "$status" -eq 1 ] || problems+=("exit status $status, not 1")
  [ ! -s "$work/out" ] || problems+=("printed on stdout: $(cat "$work/out")")
  grep -q 'not found' <<<"$err" && problems+=("a command was not found")
  grep -q '^Missing packages: g++ make cmake qt6-base-dev .* cmark-gfm' <<<"$err" ||
    problems+=("the missing packages are not named")
  grep -qx '  apt-get update && apt-get install -y --no-install-recommends g++ make cmake .*' \
    <<<"$err" || problems+=("no apt-get command to run as root")
  if [ "$profile" = test ]; then
    grep -q 'install .* xvfb .* chromium' <<<"$err" ||
      problems+=("the test packages are not in the command")
  fi
  if [ ${#problems[@]} -gt 0 ]; then
    fail=1
    for problem in "${problems[@]}"; do echo "FAIL: $profile: $problem"; done
    echo "stderr was:"
    echo "$err"
  fi
done
[ "$fail" -eq 0 ] && echo "PASS: without sudo, install_deps.sh says what to install as root"
exit "$fail"
