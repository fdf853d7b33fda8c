#!/bin/sh
# A two-year game of ten computer companies in the checking mode of the
# computer players' kept results: every kept gain, lot list, lot value and
# buildable cell, and every type's rating, is worked out again the slow way
# and compared bit for bit. Passes when nothing differs and at least MIN
# kept results (the ratings aside) were compared.
#
# usage: scripts/reusecheck.sh SIMULATE DATA [MIN [SEED]]
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 SIMULATE DATA [MIN [SEED]]" >&2
    exit 2
fi
simulate=$1
data=$2
min=${3:-1000000}
seed=${4:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! MERCAVO_HOME=$work "$simulate" --map "$data/ORIGINAL.MQM" --persons "$data/ORIGINAL.MQP" \
    --companies 10 --years 2 --seed "$seed" --check-reuse > "$work/out.txt" 2>&1; then
    cat "$work/out.txt"
    echo "FAILED: a kept result differs, or the game failed (seed $seed)" >&2
    exit 1
fi
line=$(grep '^reuse check:' "$work/out.txt" || true)
echo "$line"
# "reuse check: gains N compared, D different, ratings N compared, ...":
# the counts before "compared", the ratings' left out.
compared=$(echo "$line" | sed 's/;.*//' | tr ',' '\n' | grep ' compared' | grep -v ratings |
    awk '{ sum += $(NF - 1) } END { print sum + 0 }')
if [ "$compared" -lt "$min" ]; then
    echo "FAILED: $compared kept results compared, fewer than $min" >&2
    exit 1
fi
echo "$compared kept results compared, none different"
