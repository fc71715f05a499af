#!/usr/bin/env bash
# tools/check-layers against the tree's own layers.txt on a copy of the
# sources with one file written anew: each case is that file and the header
# it includes, and whether the check lets it through. A computation file including a screen header (or a file
# layers.txt names a screen) is refused; a named screen, or a file of a
# folder that is not a computation folder, may include one. Then the real
# tree passes.
set -euo pipefail
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# file | included header | passes (yes/no)
cases=(
  "workbench/spline/kind_table.cpp|workbench/screen/toolkit.h|no"
  "workbench/numeric/kind_table.h|workbench/session/session.h|no"
  "workbench/plot/kind_table.cpp|platform/graphics/graphics_device.h|no"
  "workbench/fitting/kind_table.cpp|platform/text/console.h|no"
  "workbench/analysis/kind_table.cpp|workbench/spline/spline_options.h|no"
  "workbench/spline/kind_table.cpp|workbench/numeric/guarded.h|yes"
  "workbench/spline/spline_options.cpp|workbench/screen/toolkit.h|yes"
  "workbench/plot/draw_plot.cpp|platform/graphics/graphics_device.h|yes"
  "workbench/core/kind_table.cpp|workbench/screen/toolkit.h|yes"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r file header passes <<<"$entry"
  tree=$work/tree
  rm -rf "$tree"
  mkdir -p "$tree/tools"
  cp -r "$source_root/platform" "$source_root/fractal" "$source_root/workbench" "$tree/"
  cp "$source_root/tools/check-layers" "$tree/tools/"
  cp "$source_root/layers.txt" "$tree/"
  printf '#include "%s"\n' "$header" >"$tree/$file"
  if bash "$tree/tools/check-layers" >"$work/out" 2>&1; then got=yes; else got=no; fi
  if [ "$got" != "$passes" ]; then
    echo "FAIL: $file including $header: passes $got, expected $passes" >&2
    cat "$work/out" >&2
    failures=$((failures + 1))
  elif [ "$passes" = no ] && ! grep -q "$file includes $header: a computation file includes a screen header" "$work/out"; then
    echo "FAIL: $file including $header: refused without naming the rule" >&2
    cat "$work/out" >&2
    failures=$((failures + 1))
  fi
done

if ! bash "$source_root/tools/check-layers" >"$work/out" 2>&1; then
  echo "FAIL: the tree itself breaks the layers" >&2
  cat "$work/out" >&2
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "check-layers: ${#cases[@]} cases and the tree as expected"
