#!/bin/sh
# Usage: rasterise.sh RSVG_CONVERT SOURCE_FOLDER OUTPUT_FOLDER
set -eu
convert=$1
output=$3
cd "$2"

find . -name '*.svg' -printf '%P\n' | sort | xargs -r awk -f index.awk > "$output/index.new"

# Small pictures are often shown above their design size, so they get twice the pixels. KEY.1.png and
# KEY.2.png are the design size halved once and twice: most pictures are drawn that small, and are then read
# in a fraction of the time.
while read -r key width height _; do
    [ -d "$output/${key%/*}" ] || mkdir -p "$(dirname "$output/$key")"
    if [ "${width%.*}" -le 256 ] && [ "${height%.*}" -le 256 ]; then zoom=2; else zoom=1; fi
    [ "$output/$key.png" -nt "$key.svg" ] || echo "$key $zoom $key.png"
    [ "$output/$key.1.png" -nt "$key.svg" ] || echo "$key 0.5 $key.1.png"
    [ "$output/$key.2.png" -nt "$key.svg" ] || echo "$key 0.25 $key.2.png"
done < "$output/index.new" | xargs -r -n 3 -P 4 sh -c \
    '"$0" --zoom "$3" --output "$1/$4.part" "$2.svg" && mv "$1/$4.part" "$1/$4"' "$convert" "$output"

for flag in "$output"/flags/*.png; do
    flag=${flag##*/}
    echo "flags/${flag%.png} 320 240 0 0 0 0"
done >> "$output/index.new"
mv "$output/index.new" "$output/index.txt"
