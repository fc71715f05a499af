#!/usr/bin/env bash
# Runs every command example of docs/guide.md (a line "$ COMMAND" in a sh
# block, "# exit status N" at its end when it is not 0), one after the
# other in a copy of docs/examples/, with the velmor under test first on
# PATH, and checks each one's exit status and the first line of its output
# (standard output and error together) against the line the guide shows
# under it; a shown line ending in "..." needs only to start the output.
# Arguments: the source folder, velmor.
set -uo pipefail
source_dir=$1 velmor=$2
guide=$source_dir/docs/guide.md
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/examples"
ln -s "$velmor" "$work/bin/velmor"
cp "$source_dir"/docs/examples/* "$work/examples/"
failures=0
examples=0

run_example() {  # command, expected status, expected first line
  local command=$1 status=$2 first=$3 output actual line
  examples=$((examples + 1))
  output=$(cd "$work/examples" && PATH="$work/bin:$PATH" bash -c "$command" 2>&1)
  actual=$?
  line=$(head -n 1 <<<"$output" | tr -d '\r')
  if [ "$actual" != "$status" ]; then
    echo "guide.md: \"$command\" ended with status $actual, not $status:"
    head -n 5 <<<"$output"
    failures=$((failures + 1))
  elif [ -n "$first" ]; then
    if [[ $first == *... ]]; then
      [[ $line == "${first%...}"* ]] || {
        echo "guide.md: \"$command\" begins \"$line\", not \"$first\""
        failures=$((failures + 1))
      }
    elif [ "$line" != "$first" ]; then
      echo "guide.md: \"$command\" begins \"$line\", not \"$first\""
      failures=$((failures + 1))
    fi
  fi
}

in_block=0 command= status=0 first= have_first=0
flush() {
  [ -n "$command" ] && run_example "$command" "$status" "$first"
  command= status=0 first= have_first=0
}
while IFS= read -r text; do
  if [ $in_block -eq 0 ]; then
    [[ $text == '```sh' ]] && in_block=1
    continue
  fi
  if [[ $text == '```' ]]; then
    flush
    in_block=0
  elif [[ $text == '$ '* ]]; then
    flush
    command=${text#'$ '}
    if [[ $command =~ ^(.*[^ ])\ +#\ exit\ status\ ([0-9]+)$ ]]; then
      command=${BASH_REMATCH[1]} status=${BASH_REMATCH[2]}
    fi
  elif [ -n "$command" ] && [ $have_first -eq 0 ]; then
    first=$text have_first=1
  fi
done <"$guide"

[ $examples -gt 0 ] || { echo "guide.md: no command examples found"; exit 1; }
[ $failures -eq 0 ] || exit 1
echo "guide.md: $examples command examples as shown"
