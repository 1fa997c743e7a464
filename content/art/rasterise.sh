#!/bin/sh
# Usage: rasterise.sh RSVG_CONVERT SOURCE_FOLDER OUTPUT_FOLDER
set -eu
convert=$1
output=$3
cd "$2"

find . -name '*.svg' -printf '%P\n' | sort | xargs -r awk -f index.awk > "$output/index.new"

# Small pictures are often shown above their design size, so they get twice the pixels.
while read -r key width height _; do
    [ "$output/$key.png" -nt "$key.svg" ] && continue
    [ -d "$output/${key%/*}" ] || mkdir -p "$(dirname "$output/$key")"
    if [ "${width%.*}" -le 256 ] && [ "${height%.*}" -le 256 ]; then zoom=2; else zoom=1; fi
    echo "$key $zoom"
done < "$output/index.new" | xargs -r -n 2 -P 4 sh -c \
    '"$0" --zoom "$3" --output "$1/$2.part" "$2.svg" && mv "$1/$2.part" "$1/$2.png"' "$convert" "$output"

for flag in "$output"/flags/*.png; do
    flag=${flag##*/}
    echo "flags/${flag%.png} 320 240 0 0 0 0"
done >> "$output/index.new"
mv "$output/index.new" "$output/index.txt"
