#!/usr/bin/env bash
# Fails when a file under SRC (default: src/) includes a header from a layer above its own, when
# a layer above storage includes a platform header (they reach the backends through the service
# context), or when code outside the platform layer includes an outside library's header.
# Usage: check-layers.sh [SRC]
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"
layers=(engine config platform storage content ui services rewards board screens app)
rank() { local i; for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done; echo -1; }
status=0
while IFS= read -r -d '' file; do
  rel="${file#"$src"/}"
  own="${rel%%/*}"
  own_rank=$(rank "$own")
  [ "$own_rank" -lt 0 ] && { echo "$rel: not in a known layer" >&2; status=1; continue; }
  while IFS=: read -r line target; do
    to="${target%%/*}"
    to_rank=$(rank "$to")
    if [ "$to_rank" -gt "$own_rank" ]; then
      echo "$rel:$line: $own includes $target from the $to layer above it" >&2; status=1
    elif [ "$to" = platform ] && [ "$own_rank" -gt "$(rank storage)" ] && [ "$own" != app ]; then
      echo "$rel:$line: $own is above storage and includes the platform header $target" >&2; status=1
    fi
  done < <(grep -n -o -E '^#include "[a-z_]+/[^"]+"' "$file" | sed -E 's/^([0-9]+):#include "([^"]+)"/\1:\2/')
  if [ "$own" != platform ]; then
    while IFS=: read -r line target; do
      echo "$rel:$line: only the platform layer includes $target" >&2; status=1
    done < <(grep -n -o -E '^#include <(SDL2?/|SDL|sqlite3|openssl/|curl/|libnotify/|libspeechd)[^>]*>' "$file" | sed -E 's/^([0-9]+):#include <([^>]+)>/\1:\2/')
  fi
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
exit $status
