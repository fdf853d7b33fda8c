#!/bin/sh
# The balance measurement of the economy: games of COMPANIES computer
# companies over YEARS years on the data of DATA (a program folder made by
# mkdata), one per seed, JOBS at a time, each writing simulate's balance
# report. Prints per seed and as means: the companies left at the end,
# bankruptcies, mergers, companies founded during the game, constructions
# completed, buildings (offices among them) per company left and the
# companies left without any, the mean funds and debt of the companies after the fifth
# year and at the end, the year of the first bankruptcy (- for none), and the
# end funds of the best and the worst company left. It belongs with the benchmarks, not with the tests.
#
# usage: scripts/balance.sh SIMULATE DATA [YEARS [COMPANIES [JOBS [SEED...]]]]
# The seeds default to 1 to 8.
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 SIMULATE DATA [YEARS [COMPANIES [JOBS [SEED...]]]]" >&2
    exit 2
fi
simulate=$(realpath "$1")
data=$(realpath "$2")
years=${3:-10}
companies=${4:-10}
jobs=${5:-4}
shift $(( $# < 5 ? $# : 5 ))
seeds=${*:-1 2 3 4 5 6 7 8}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export MERCAVO_TIME_SCALE=0
for seed in $seeds; do echo "$seed"; done |
    xargs -P "$jobs" -I{} sh -c '
        mkdir -p "$1/$2" &&
        MERCAVO_HOME="$1/$2" "$3" --map "$4/ORIGINAL.MQM" --persons "$4/ORIGINAL.MQP" \
            --companies "$5" --years "$6" --seed "$2" --report "$1/$2.txt" \
            > "$1/$2/out.txt" 2>&1 || { echo "seed $2 failed:" >&2; tail -5 "$1/$2/out.txt" >&2; }
    ' sh "$work" {} "$simulate" "$data" "$companies" "$years"

echo "$years years of $companies companies"
for seed in $seeds; do
    [ -f "$work/$seed.txt" ] || continue
    awk -v seed="$seed" '
        function PerCompany(sum, count) { return v[count] ? v[sum] / v[count] : 0 }
        $1 == "company" {
            left++; buildings += $8; if ($8 == 0) bare++
            if (left == 1 || $4 > best) best = $4
            if (left == 1 || $4 < worst) worst = $4
            next
        }
        { v[$1] = $2 }
        END {
            printf "%s %d %d %d %d %d %.1f %d %d %d %d %d %s %d %d\n", seed, v["companies_end"],
                v["bankruptcies"], v["mergers"], v["founded"], v["constructions"],
                left ? buildings / left : 0, bare, PerCompany("funds_year5", "companies_year5"),
                PerCompany("debt_year5", "companies_year5"), PerCompany("funds_end", "companies_end"),
                PerCompany("debt_end", "companies_end"),
                v["first_bankruptcy_year"] ? v["first_bankruptcy_year"] : "-", best, worst
        }' "$work/$seed.txt"
done | awk '
    BEGIN {
        printf "%-11s %5s %5s %6s %7s %7s %9s %9s %9s %9s %9s %9s %6s %9s %9s\n", "seed",
            "left", "bankr", "merged", "founded", "constr", "bldg/co", "no bldg", "funds y5",
            "debt y5", "funds end", "debt end", "first", "best end", "worst end"
        print "(funds and debt: the mean of the companies present then)"
    }
    {
        printf "%-11s %5d %5d %6d %7d %7d %9.1f %9d %9d %9d %9d %9d %6s %9d %9d\n", $1, $2, $3,
            $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15
        n++
        for (i = 2; i <= 15; i++) sum[i] += $i
        if ($2 == 0) empty++
        if ($13 != "-") { firsts += $13; nfirst++ }
    }
    END {
        if (!n) exit 1
        printf "%-11s %5.1f %5.1f %6.1f %7.1f %7.1f %9.1f %9.1f %9.0f %9.0f %9.0f %9.0f %6s %9.0f %9.0f\n",
            "mean", sum[2] / n, sum[3] / n, sum[4] / n, sum[5] / n, sum[6] / n, sum[7] / n,
            sum[8] / n, sum[9] / n, sum[10] / n, sum[11] / n, sum[12] / n,
            nfirst ? sprintf("%.1f", firsts / nfirst) : "-", sum[14] / n, sum[15] / n
        printf "games in which every company is gone: %d of %d\n", empty + 0, n
    }'
