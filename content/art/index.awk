# Prints "key width height left top right bottom" for the root element of each SVG given.
function attribute(name,    text) {
    if (!match($0, "[ \t\n]" name "=[\"'][^\"']*")) return ""
    text = substr($0, RSTART, RLENGTH)
    sub(/^[^"']*["']/, "", text)
    return text
}

BEGIN { RS = ">" }

/<svg[ \t\n]/ {
    width = attribute("width") + 0
    height = attribute("height") + 0
    if (width <= 0 || height <= 0) {
        print "content/art/" FILENAME ": the svg element needs a width and a height" > "/dev/stderr"
        exit 1
    }
    if (split(attribute("data-slice"), slice, " ") < 4) slice[2] = slice[3] = slice[4] = slice[1]
    print substr(FILENAME, 1, length(FILENAME) - 4), width, height, slice[1] + 0, slice[2] + 0, slice[3] + 0, slice[4] + 0
    nextfile
}
