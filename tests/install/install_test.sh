#!/usr/bin/env bash
# "cmake --install" puts the programs, their manual pages and the bash
# completion under the prefix, and the installed programs run.
# Arguments: the build folder.
set -uo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "$*"; failures=$((failures + 1)); }
cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; exit 1; }
rm -f "$prefix.log"
for file in bin/velmor bin/nodra bin/nodra87 share/man/man1/velmor.1 share/man/man1/nodra.1 \
  share/man/man1/nodra87.1 share/bash-completion/completions/velmor \
  share/bash-completion/completions/nodra share/bash-completion/completions/nodra87 \
  share/doc/velmor/copyright; do
  [ -e "$prefix/$file" ] || fail "cmake --install left out $file"
done
version=$("$prefix/bin/velmor" --version) || fail "the installed velmor --version failed"
[[ $version =~ ^velmor\ [0-9]+(\.[0-9]+)+$ ]] || fail "velmor --version printed \"$version\""
version=$("$prefix/bin/nodra" --version) || fail "the installed nodra --version failed"
[[ $version =~ ^nodra\ [0-9]+(\.[0-9]+)+$ ]] || fail "nodra --version printed \"$version\""
[ $failures -eq 0 ] || exit 1
echo "cmake --install: programs, manual pages and completion in place"
