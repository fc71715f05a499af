#!/usr/bin/env bash
# The bash completion offers velmor's commands, each command's options (all
# of those its help shows), the values of --format, and nodra's options.
# Arguments: the completion file, velmor, nodra.
set -uo pipefail
completion=$1 velmor=$2 nodra=$3
failures=0
fail() { echo "$*"; failures=$((failures + 1)); }
# shellcheck source=/dev/null
source "$completion"

complete_words() {  # program function words... : COMPREPLY for the last word
  local function=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  "$function"
  printf '%s\n' "${COMPREPLY[@]}"
}
offers() {  # what offered, the words expected
  local offered=$1 word
  shift
  for word in "$@"; do
    grep -qxF -- "$word" <<<"$offered" || fail "no $word among: $(tr '\n' ' ' <<<"$offered")"
  done
}

cd "$(mktemp -d)" || exit 1
offers "$(complete_words _velmor "$velmor" "")" fit search merge convert
offers "$(complete_words _velmor "$velmor" f)" fit
offers "$(complete_words _velmor "$velmor" --)" --help --version
for command in fit search merge convert; do
  mapfile -t expected < <("$velmor" "$command" --help | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u)
  [ ${#expected[@]} -gt 0 ] || fail "velmor $command --help shows no option"
  offers "$(complete_words _velmor "$velmor" "$command" data.csv --)" "${expected[@]}"
done
offered=$(complete_words _velmor "$velmor" fit data.csv --for)
offers "$offered" --format --forms
[ "$(complete_words _velmor "$velmor" fit data.csv --format "")" = $'text\ncsv\njson' ] ||
  fail "--format offers: $(complete_words _velmor "$velmor" fit data.csv --format "" | tr '\n' ' ')"
: >spring.csv
offers "$(complete_words _velmor "$velmor" fit spr)" spring.csv
offers "$(complete_words _nodra "$nodra" --)" --help --version

[ $failures -eq 0 ] || exit 1
echo "completion: commands, options and values offered"
