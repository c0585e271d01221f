#!/usr/bin/env bash
# Fails when a folder of src/ includes one that is not below it.
set -euo pipefail
cd "$(dirname "$0")/../src"

declare -A may_use=(
    [engine]=""
    [services]="engine"
    [framework]="engine services"
    [simulation]="engine services framework"
    [presentation]="engine services framework simulation"
    [platform_client]="engine services"
    [zentara]="engine services framework platform_client"
    [tutorial_shop]="engine services framework simulation presentation platform_client zentara"
    [content]="engine services framework simulation presentation platform_client zentara tutorial_shop"
)

status=0
for layer in "${!may_use[@]}"; do
    for other in "${!may_use[@]}" app; do
        [[ " $layer ${may_use[$layer]} " == *" $other "* ]] && continue
        if grep -rn "#include \"$other/" "$layer"; then
            echo "$layer may not include $other" >&2
            status=1
        fi
    done
done
exit $status
