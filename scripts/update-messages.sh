#!/usr/bin/env bash
# Extracts the library's message ids into po/ardeno.pot and merges them into every po/*.po.
#   scripts/update-messages.sh            refresh po/ardeno.pot and the translations
#   scripts/update-messages.sh --check D  extract into folder D only and fail when a message id
#                                         of the code has no translation in po/en.po
# Ids are the UTF-8 literals passed to ardeno::Tr or marked with ardeno::TrNoop, and the
# second argument of Translate.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

mode=update
out_dir=po
if [[ ${1:-} == --check ]]; then
  mode=check
  out_dir=${2:?usage: update-messages.sh --check FOLDER}
  mkdir -p "$out_dir"
fi

# The library's sources and the programs shipped with it; tests, benchmarks, fuzz targets,
# examples and build folders hold no message of the library.
sources=()
for dir in */; do
  dir=${dir%/}
  case $dir in tests | bench | fuzz | examples | po | docs | scripts) continue ;; esac
  [[ -e $dir/CMakeCache.txt ]] && continue
  while IFS= read -r -d '' file; do sources+=("$file"); done \
    < <(find "$dir" \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
done

xgettext --language=C++ --from-code=UTF-8 --sort-by-file --add-location=file \
  --keyword= --keyword=Tr --keyword=TrNoop --keyword=Translate:2 \
  --package-name=ardeno --msgid-bugs-address="ardeno maintainers" --no-wrap \
  --output="$out_dir/ardeno.pot" "${sources[@]}"

if [[ $mode == check ]]; then
  # msgcmp fails on every id of the template that en.po lacks or leaves untranslated.
  msgcmp po/en.po "$out_dir/ardeno.pot"
  exit 0
fi
for po in po/*.po; do
  [[ -e $po ]] || continue
  msgmerge --quiet --update --backup=none --no-wrap "$po" po/ardeno.pot
done
echo "po/ardeno.pot: $(grep -c '^msgid ' po/ardeno.pot) entries (with the header)"
