#!/usr/bin/env bash
# Makes one song clip for the dev server's song store: a plucked melody of a few seconds whose key,
# tempo, contour and rhythm all come from a hex digest of the title (so every title sounds
# different, and the same title always gets the same tune), synthesised by sox and encoded by lame.
# Usage: make_clip.sh OUT.mp3 HEXDIGEST   (32 hex digits)
set -euo pipefail
out=$1
hex=$2
[ ${#hex} -ge 32 ] || { echo "make_clip.sh: need a 32-digit hex digest" >&2; exit 2; }

digit() { echo $((16#${hex:$1:1})); }

# Major pentatonic over two octaves, in semitones above the key's root: it has no dissonant step,
# so any walk over it sounds like a tune.
scale=(0 2 4 7 9 12 14 16 19 21)
roots=(-9 -7 -5 -4 -2)  # C4 D4 E4 F4 G4, as semitones from A4
root=${roots[$(($(digit 0) % 5))]}
beatMs=$((210 + $(digit 1) % 4 * 30))

notes=()
starts=()
atMs=0
index=$(($(digit 2) % 4 + 2))
for i in 0 1 2 3 4 5 6 7 8 9; do
  notes+=("pluck %$((root + scale[index]))")
  starts+=("$(printf '%d.%03d' $((atMs / 1000)) $((atMs % 1000)))")
  # Rhythm: mostly one beat, sometimes two; the last note rests longer.
  beats=$(( $(digit $((12 + i))) % 3 == 0 ? 2 : 1 ))
  atMs=$((atMs + beats * beatMs))
  # Contour: a step of -2..+2 scale degrees, kept inside the scale.
  index=$((index + $(digit $((3 + i))) % 5 - 2))
  ((index < 0)) && index=$((-index))
  ((index > 9)) && index=$((18 - index))
done
# A low root under the first half and its fifth under the second half.
notes+=("pluck %$((root - 12))" "pluck %$((root - 5))")
starts+=("0" "$(printf '%d.%03d' $((atMs / 2000)) $((atMs / 2 % 1000)))")

totalMs=$((atMs + 900))
total=$(printf '%d.%03d' $((totalMs / 1000)) $((totalMs % 1000)))

tmp="$out.part"
# -R: repeatable noise for the plucks, so a rebuild makes the same bytes.
sox -R -V1 -r 44100 -c ${#notes[@]} -n -b 16 -t wav - \
  synth "$total" ${notes[@]} delay ${starts[@]} remix - \
  reverb 20 fade 0 "$total" 0.7 gain -n -4 rate 22050 \
  | lame --quiet -b 64 -m m - "$tmp"
mv -f "$tmp" "$out"
