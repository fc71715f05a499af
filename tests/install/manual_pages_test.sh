#!/usr/bin/env bash
# Every option a help text shows is described in the manual page, and every
# option the manual page describes is in a help text; every setting of the
# README's table is in the program's manual page and back.
# Arguments: the source folder, velmor, nodra, nodra87.
set -uo pipefail
source_dir=$1 velmor=$2 nodra=$3 nodra87=$4
failures=0
fail() { echo "$*"; failures=$((failures + 1)); }

options_in() { grep -oE -- '--[a-z][a-z0-9-]*' | sort -u; }
# The options and settings a manual page names, from its source: "\-" is a
# minus there, and font changes may stand inside a word.
page_text() { sed -E 's/\\-/-/g; s/\\f[BIRP]//g; s/\\f\(..//g' "$1" | grep -v '^\.\\"'; }

# velmor: the program's help and every command's.
help_texts=$("$velmor" --help) || fail "velmor --help failed"
commands=$(sed -nE 's/^(Usage:)? +velmor ([a-z]+) .*/\2/p' <<<"$help_texts" | sort -u)
[ -n "$commands" ] || fail "velmor --help names no command"
for command in $commands; do
  text=$("$velmor" "$command" --help) || fail "velmor $command --help failed"
  help_texts+=$'\n'$text
done

compare() {  # page, program, help texts
  local page=$1 program=$2 help=$3 option
  local in_help in_page
  in_help=$(options_in <<<"$help")
  in_page=$(page_text "$page" | options_in)
  for option in $in_help; do
    grep -qxF -- "$option" <<<"$in_page" ||
      fail "$(basename "$page") does not describe $option, which $program's help shows"
  done
  for option in $in_page; do
    grep -qxF -- "$option" <<<"$in_help" ||
      fail "$(basename "$page") describes $option, which no help text of $program shows"
  done
}
compare "$source_dir/workbench/cli/velmor.1" velmor "$help_texts"
nodra_help=$("$nodra" --help) || fail "nodra --help failed"
nodra87_help=$("$nodra87" --help) || fail "nodra87 --help failed"
compare "$source_dir/fractal/nodra.1" nodra "$nodra_help"$'\n'"$nodra87_help"

# Settings: the README's table of environment variables.
settings() { grep -oE "\b$1_[A-Z_]+[A-Z]\b" | sort -u; }
readme_table=$(grep -E '^\| `(VELMOR|NODRA)_' "$source_dir/README.md")
for prefix in VELMOR NODRA; do
  page=$source_dir/workbench/cli/velmor.1
  [ $prefix = NODRA ] && page=$source_dir/fractal/nodra.1
  in_readme=$(settings $prefix <<<"$readme_table")
  in_page=$(page_text "$page" | grep -A1 '^\.TP' | settings $prefix)
  for name in $in_readme; do
    grep -qxF "$name" <<<"$in_page" || fail "$(basename "$page") does not describe $name, which the README lists"
  done
  for name in $in_page; do
    grep -qxF "$name" <<<"$in_readme" || fail "$(basename "$page") describes $name, which the README does not list"
  done
done

# nodra's --version and velmor's name the program and the same version.
[ "$("$velmor" --version)" = "velmor $(sed -nE 's/^\.TH VELMOR 1 [^ ]+ "velmor ([^"]+)".*/\1/p' "$source_dir/workbench/cli/velmor.1")" ] ||
  fail "velmor --version ($("$velmor" --version)) is not the version of velmor.1"
[ "$("$nodra87" --version)" = "nodra87 $(sed -nE 's/^\.TH NODRA 1 [^ ]+ "nodra ([^"]+)".*/\1/p' "$source_dir/fractal/nodra.1")" ] ||
  fail "nodra87 --version ($("$nodra87" --version)) is not the version of nodra.1"

[ $failures -eq 0 ] || exit 1
echo "manual pages: every option and setting described"
