#!/usr/bin/env bash
# Draws every built-in picture of the program into this folder. The outputs are committed and
# embedded by the build, which never runs this script; run it again only to change a picture.
# The script is deterministic: a fixed noise seed, one thread and no time stamps in the files,
# so running it twice gives the same bytes.
set -euo pipefail

cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Several threads would draw the noise in a different order from run to run; a locale with a
# decimal comma would garble the coordinates that awk prints.
export MAGICK_THREAD_LIMIT=1 LC_ALL=C

green='rgb(17,189,84)'
red='rgb(200,6,6)'
brown='rgb(110,78,10)'
orange='rgb(221,157,22)'

png_options=(-strip -define 'png:exclude-chunks=date,time')
jpeg_options=(-strip -sampling-factor 2x2 -interlace none)

# A hill line across a picture of width w and height h as a closed polygon: the ridge sits at
# height base and waves with two sine terms, the polygon is closed along the bottom edge.
ridge() {
    awk -v w="$1" -v h="$2" -v base="$3" -v a1="$4" -v f1="$5" -v p1="$6" -v a2="$7" -v f2="$8" \
        -v p2="$9" 'BEGIN {
        printf "polygon 0,%d", h
        for (x = 0; x <= w; x += 8) {
            y = base + a1 * sin(x * f1 + p1) + a2 * sin(x * f2 + p2)
            printf " %d,%.1f", x, y
        }
        printf " %d,%d", w, h
    }'
}

# --- Window backgrounds -------------------------------------------------------------------

# Form background: a summer valley under a blue sky, with film grain all over.
convert -size 888x520 'gradient:rgb(52,110,190)-rgb(200,222,240)' \
    \( -size 888x520 xc:none -fill 'rgba(255,250,225,0.9)' -draw 'circle 690,110 690,78' \
    -blur 0x18 \) -composite \
    -fill 'rgb(120,150,165)' -draw "$(ridge 888 520 300 26 0.011 0.4 10 0.037 1.3)" \
    -fill 'rgb(74,128,84)' -draw "$(ridge 888 520 360 30 0.008 2.1 9 0.029 0.2)" \
    -fill 'rgb(58,112,46)' -draw "$(ridge 888 520 420 18 0.013 4.0 7 0.041 2.7)" \
    -fill 'rgb(88,140,52)' -draw "$(ridge 888 520 470 10 0.017 1.0 5 0.053 0.9)" \
    -blur 0x1 -seed 1103 -attenuate 0.9 +noise Gaussian \
    "${jpeg_options[@]}" -quality 95 form-background.jpg

# Default background: mountains at dusk over a lake. The top of the sky is one flat colour
# without grain, so that a sample of it near the top-left corner is the same at every pixel.
convert -size 1920x160 'xc:rgb(36,62,128)' \
    -size 1920x920 'gradient:rgb(36,62,128)-rgb(244,176,118)' -append \
    \( -size 1920x1080 xc:none -fill 'rgba(255,226,170,0.85)' -draw 'circle 1380,610 1380,560' \
    -blur 0x30 \) -composite \
    -fill 'rgb(96,84,120)' -draw "$(ridge 1920 1080 560 70 0.004 0.7 22 0.017 2.0)" \
    -fill 'rgb(60,58,90)' -draw "$(ridge 1920 1080 640 40 0.006 3.1 14 0.023 0.5)" \
    \( -size 1920x380 'gradient:rgb(112,100,132)-rgb(34,48,66)' \) -geometry +0+700 -composite \
    -fill 'rgb(30,44,34)' -draw "$(ridge 1920 1080 930 22 0.005 1.7 8 0.031 0.3)" \
    -blur 0x1.5 "$work/dusk.png"
convert -size 1920x1080 xc:black -fill white -draw 'rectangle 0,500 1920,1080' -blur 0x20 \
    "$work/land-mask.png"
convert "$work/dusk.png" \
    \( "$work/dusk.png" -seed 1109 -attenuate 0.6 +noise Gaussian \) \
    "$work/land-mask.png" -composite \
    "${jpeg_options[@]}" -quality 88 default-background.jpg

# --- Tray icon ----------------------------------------------------------------------------

convert -size 32x32 xc:none -fill "$green" -draw 'circle 15.5,15.5 15.5,0.5' \
    -fill white -draw 'circle 11,12 11,10' -draw 'circle 20,12 20,10' \
    -draw 'path "M 8,17 Q 15.5,28 23,17 Q 15.5,22 8,17 Z"' \
    "${png_options[@]}" PNG32:tray-icon.png

# --- Button glyphs ------------------------------------------------------------------------

# A glyph is drawn once as a mask (white where the glyph is) and then filled with one colour
# per picture, so the normal and the hot picture have exactly the same shape. Open paths are
# stroked at most 2 pixels wide: ImageMagick 6 closes wider strokes of open curves into blobs.
mask() {
    local name=$1 size=$2
    shift 2
    convert -size "${size}x${size}" xc:black -fill white -stroke none "$@" \
        -colorspace gray "$work/$name.png"
}

paint() {
    local name=$1 colour=$2 out=$3
    convert "$work/$name.png" \( +clone -fill "$colour" -draw 'color 0,0 reset' \) \
        +swap -alpha off -compose CopyOpacity -composite "${png_options[@]}" "PNG32:$out"
}

ring=(-fill none -stroke white -strokewidth 2.5 -draw 'circle 15.5,15.5 15.5,2'
    -stroke none -fill white)

mask play 32 "${ring[@]}" -draw 'polygon 12.5,9.5 12.5,21.5 22.5,15.5'
paint play "$green" play-paused.png
paint play "$red" play-paused-hot.png

mask pause 32 "${ring[@]}" -draw 'rectangle 11,10 13,21' -draw 'rectangle 18,10 20,21'
paint pause "$green" play-playing.png
paint pause "$red" play-playing-hot.png

mask smile 24 -draw 'circle 11.5,11.5 11.5,0.5' \
    -fill black -draw 'circle 8,9 8,7.4' -draw 'circle 15,9 15,7.4' \
    -fill none -stroke black -strokewidth 2 -draw 'path "M 6.5,13.5 Q 11.5,19.5 16.5,13.5"'
paint smile "$green" smile.png

mask help 24 -draw 'circle 11.5,11.5 11.5,0.5' \
    -fill none -stroke black -strokewidth 2 \
    -draw 'path "M 8,9 C 8,4.6 15,4.6 15,8.6 C 15,11 11.5,11.2 11.5,14.5"' \
    -stroke none -fill black -draw 'circle 11.5,18 11.5,16.5'
paint help "$green" help.png
paint help "$red" help-hot.png

mask shirt 32 -draw 'path "M 11.5,4 L 4,7.5 L 1.5,14 L 6.5,15.5 L 8,12.5 L 8,28 L 23,28 L 23,12.5
    L 24.5,15.5 L 29.5,14 L 27,7.5 L 19.5,4 C 18.5,7.5 12.5,7.5 11.5,4 Z"'
paint shirt "$green" skin.png
paint shirt "$brown" skin-hot.png

mask minimise 24 -draw 'rectangle 6,11 17,12'
paint minimise "$green" minimise.png
paint minimise "$brown" minimise-hot.png

mask maximise 16 +antialias -fill none -stroke white -strokewidth 1 \
    -draw 'rectangle 2,2 13,13' -draw 'line 5,5 10,5'
paint maximise "$green" maximise.png
paint maximise "$orange" maximise-hot.png

mask close 16 +antialias -stroke white -strokewidth 1 -draw 'line 3,3 12,12' -draw 'line 12,3 3,12'
paint close "$green" close.png
paint close "$red" close-hot.png

mask add 24 -draw 'rectangle 4,10 19,13' -draw 'rectangle 10,4 13,19'
paint add "$green" add.png
paint add "$red" add-hot.png

mask bin 24 +antialias -draw 'rectangle 9,2 14,3' -draw 'rectangle 4,5 19,6' \
    -draw 'rectangle 6,8 17,21' \
    -fill black -draw 'rectangle 9,10 9,19' -draw 'rectangle 14,10 14,19'
paint bin "$green" bin.png
paint bin "$red" bin-hot.png
