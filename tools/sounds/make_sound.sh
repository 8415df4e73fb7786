#!/usr/bin/env bash
# Synthesises one of the game's sounds with sox. Every sound is made of plain tones, plucks and
# filtered noise, so nothing recorded or third-party is shipped, and -R keeps the bytes the same
# from build to build.
# Usage: make_sound.sh NAME OUT   (OUT ends in .wav or .ogg)
set -euo pipefail
name=$1
out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=22050

# A new temp file name (the helpers run in command substitutions, so no shared counter).
temp() { mktemp -p "$work" XXXXXXXX.wav; }

# tone TYPE FREQ SECONDS [GAIN-dB]: one enveloped note into a new temp file, whose name it prints.
tone() {
  local type=$1 freq=$2 len=$3 gain=${4:--6}
  local f
  f=$(temp)
  sox -R -V1 -n -r $rate -c 1 -b 16 "$f" synth "$len" "$type" "$freq" \
    fade q "$(awk "BEGIN{print $len*0.2}")" "$len" "$(awk "BEGIN{print $len*0.6}")" gain "$gain"
  echo "$f"
}

# rest SECONDS: silence.
rest() {
  local f
  f=$(temp)
  sox -R -V1 -n -r $rate -c 1 -b 16 "$f" trim 0 "$1"
  echo "$f"
}

# join OUT FILES...: one after the other, normalised a little below full scale.
join() {
  local target=$1 joined
  shift
  joined=$(temp)
  sox -R -V1 "$@" "$joined"
  sox -R -V1 "$joined" "$target" gain -n -3
}

# mix OUT FILES...: played together.
# chord FILES...: played together; prints the new file's name.
chord() {
  local f
  f=$(temp)
  sox -R -V1 -m "$@" "$f"
  echo "$f"
}

# A bar of a looping tune: melody notes (semitones from A4) over a bass note, one beat each.
bar() {
  local beat=$1 bass=$2
  shift 2
  local notes=()
  for semi in "$@"; do
    if [ "$semi" = "-" ]; then
      notes+=("$(rest "$beat")")
    else
      notes+=("$(tone pluck "%$semi" "$beat" -8)")
    fi
  done
  local melody bassline total
  melody=$(temp)
  bassline=$(temp)
  sox -R -V1 "${notes[@]}" "$melody"
  total=$(awk "BEGIN{print $beat*$#}")
  sox -R -V1 -n -r $rate -c 1 -b 16 "$bassline" synth "$total" triangle "%$bass" \
    fade q 0.02 "$total" 0.2 gain -16
  chord "$melody" "$bassline"
}

case "$name" in
  Sound/right)  # bright rising major arpeggio
    join "$out" "$(tone sine %3 0.09)" "$(tone sine %7 0.09)" "$(tone sine %10 0.09)" "$(tone sine %15 0.35)" ;;
  Sound/wrong)  # two falling buzzes
    join "$out" "$(tone square %-10 0.18 -14)" "$(tone square %-14 0.4 -14)" ;;
  Sound/gold1)  # a coin: two high pings a fifth apart
    join "$out" "$(tone sine %27 0.06)" "$(tone sine %34 0.3)" ;;
  Sound/taskSound)  # a task done: a short chime of three notes and a held chord
    join "$out" "$(tone pluck %12 0.12)" "$(tone pluck %16 0.12)" "$(tone pluck %19 0.12)" \
      "$(chord "$(tone pluck %12 0.5)" "$(tone pluck %16 0.5)" "$(tone pluck %19 0.5)")" ;;
  Sound/tili)  # energy refilled: a quick upward sweep
    sox -R -V1 -n -r $rate -c 1 -b 16 "$out" synth 0.45 sine 400-1600 fade q 0.01 0.45 0.2 gain -n -3 ;;
  Sound/Zhuan)  # the wheel turning: ticks that slow down
    ticks=()
    for gap in 0.05 0.05 0.06 0.06 0.07 0.08 0.09 0.1 0.12 0.14 0.17 0.2; do
      ticks+=("$(tone square %20 0.015 -10)" "$(rest "$gap")")
    done
    join "$out" "${ticks[@]}" ;;
  Sound/bgup)  # a new background: a little fanfare
    join "$out" "$(tone sawtooth %3 0.1 -14)" "$(tone sawtooth %7 0.1 -14)" "$(tone sawtooth %10 0.1 -14)" \
      "$(tone sawtooth %15 0.5 -14)" ;;
  audio/button)  # a soft click
    sox -R -V1 -n -r $rate -c 1 -b 16 "$out" synth 0.05 sine 1200 fade q 0.002 0.05 0.04 gain -n -6 ;;
  audio/go321)  # three beeps and a higher "go"
    join "$out" "$(tone sine %3 0.2)" "$(rest 0.8)" "$(tone sine %3 0.2)" "$(rest 0.8)" \
      "$(tone sine %3 0.2)" "$(rest 0.8)" "$(tone sine %15 0.6)" ;;
  audio/drag)  # a short swish of filtered noise
    sox -R -V1 -n -r $rate -c 1 -b 16 "$out" synth 0.25 pinknoise bandpass 2000 1.5q \
      fade q 0.05 0.25 0.15 gain -n -6 ;;
  audio/failed)  # a sad falling line
    join "$out" "$(tone triangle %-2 0.25)" "$(tone triangle %-3 0.25)" "$(tone triangle %-4 0.25)" \
      "$(tone triangle %-5 0.7)" ;;
  audio/getmoney)  # coins: a run of pings
    join "$out" "$(tone sine %27 0.05)" "$(tone sine %31 0.05)" "$(tone sine %34 0.05)" \
      "$(tone sine %31 0.05)" "$(tone sine %34 0.05)" "$(tone sine %39 0.3)" ;;
  audio/peak)  # a single bright ping
    join "$out" "$(tone sine %24 0.35)" ;;
  audio/win)  # a fanfare ending on a chord
    join "$out" "$(tone pluck %3 0.15)" "$(tone pluck %3 0.15)" "$(tone pluck %7 0.15)" "$(tone pluck %10 0.3)" \
      "$(chord "$(tone pluck %3 0.8)" "$(tone pluck %7 0.8)" "$(tone pluck %10 0.8)" "$(tone pluck %15 0.8)")" ;;
  audio/spin)  # the roll wheel: fast ticks
    ticks=()
    for _ in $(seq 1 16); do ticks+=("$(tone square %22 0.012 -10)" "$(rest 0.05)"); done
    join "$out" "${ticks[@]}" ;;
  audio/bgm)  # a calm four-bar loop in C
    join "$out" "$(bar 0.3 -33 3 7 10 7)" "$(bar 0.3 -28 5 8 12 8)" "$(bar 0.3 -26 7 10 14 10)" \
      "$(bar 0.3 -33 3 7 10 -)" ;;
  audio/game_bgm)  # a livelier loop in G
    join "$out" "$(bar 0.2 -26 10 14 17 14 10 14 17 22)" "$(bar 0.2 -31 5 9 12 9 5 9 12 17)" \
      "$(bar 0.2 -24 12 15 19 15 12 15 19 24)" "$(bar 0.2 -26 10 14 17 22 17 14 10 -)" ;;
  *)
    echo "make_sound.sh: unknown sound $name" >&2
    exit 2 ;;
esac
