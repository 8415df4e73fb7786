#!/usr/bin/env bash
# Takes the README's screenshots of the quiz scene and of the screens over it again: the built game
# headless at 540x960 on its own fixed clock and seed, against a dev server of its own (a state
# folder and a free port in a temporary folder, so no other server or player is touched). Each
# shot starts from a fresh data folder, seeded beforehand where a shot needs a player who has
# already played (stored preferences, written the way the game stores them).
# Usage: tools/screenshots.sh BUILD_DIR [NAME...]   (NAME: a file in docs/screenshots without .png;
#        default: every shot this script knows). SHOTS_DIR=... writes elsewhere.
set -euo pipefail
build=${1:?usage: tools/screenshots.sh BUILD_DIR [NAME...]}
shift
only=("$@")
known=" question cash-out-notice battle-button roll-wheel-button lottery roll-wheel roll-wheel-turning
  prize-panel right-answer wrong-answer right-answer-shown pause energy background-wipe
  unlock-announced background-unlocked exchange award-in-use red-open red-received red-wallet
  red-threshold red-form red-review red-history red-fly battle-win battle-loss battle-opponents
  battle-history battle-revenge seven-day-dialog battle-notice "
for name in "${only[@]}"; do
  [[ "$known" == *[[:space:]]"$name"[[:space:]]* ]] || { echo "no shot is called $name; known:$known" >&2; exit 2; }
done
root=$(cd "$(dirname "$0")/.." && pwd)
game="$build/src/lyricanto"
server="$build/src/lyricanto-devserver"
out=${SHOTS_DIR:-$root/docs/screenshots}
for tool in "$game" "$server"; do
  [ -x "$tool" ] || { echo "no $tool: build the lyricanto and lyricanto-devserver targets first" >&2; exit 1; }
done
for tool in jq python3 curl; do
  command -v "$tool" >/dev/null || { echo "this script needs $tool" >&2; exit 1; }
done
mkdir -p "$out"

# shellcheck source=devserver-lib.sh
source "$root/tools/devserver-lib.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/lyricanto-shots.XXXXXX")
finish() {
  stop_devserver
  rm -rf "$work"
}
trap finish EXIT

# The test hooks let a shot have the player robbed (the revenge tab).
start_devserver "$server" "$work/server.log" --state-dir "$work/server" --port 0 --seed 1 --test-hooks ||
  exit 1
origin=$devserver_origin
ca=$devserver_ca
write_devserver_settings "$work/settings.json"

NOW=2026-03-02T10:00:00
runs=0
# The seed of every draw, the device's id included: each group of shots below has its own, so its
# player is a server account of its own too.
SEED=1
# play DATA_DIR SCRIPT_TEXT [paced]: one headless run of the game, as fast as it goes unless paced
# to real time (then the server's answers come at the same moments of game time in every run); its
# log is shown only when it fails.
play() {
  local data=$1 script="$work/run$((++runs)).txt" fast=--fast
  [ "${3:-}" != paced ] || fast=
  printf '%s\n' "$2" >"$script"
  if ! "$game" --headless $fast --seed "$SEED" --tz UTC --now "$NOW" --window 540x960 \
      --settings "$work/settings.json" --data-dir "$data" --script "$script" \
      --analytics-log "$work/analytics.jsonl" --log-level warning 2>"$work/game.log"; then
    { echo "this script failed:"; cat "$script"; echo "the game's log:"; cat "$work/game.log"; } >&2
    exit 1
  fi
}

# stored DATA_DIR KEY=int:N|float:X|string:TEXT ...: preferences as an earlier session left them.
stored() {
  local data=$1
  shift
  mkdir -p "$data"
  chmod 700 "$data"
  python3 - "$data/preferences.db" "$@" <<'EOF'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")
kinds = {"int": (0, int), "float": (1, float), "string": (2, str)}
for pair in sys.argv[2:]:
    key, typed = pair.split("=", 1)
    kind, value = typed.split(":", 1)
    code, convert = kinds[kind]
    db.execute("INSERT OR REPLACE INTO preferences(key, type, value) VALUES (?, ?, ?)", (key, code, convert(value)))
db.commit()
EOF
}

# question KEY=TYPE:VALUE...: the first question that a player with these stored values meets (the
# run repeats: same seed, same stored data). Sets RIGHT (the clip playing) and WRONG (another title).
question() {
  local probe="$work/probe$runs"
  stored "$probe" "$@"
  play "$probe" "wait 12
dump $probe.json"
  RIGHT=$(jq -r '[.. | objects | select(.path? == "QuizRoot") | .audio[] | select(.playing) | .clip][0]' "$probe.json")
  WRONG=$(jq -r --arg right "$RIGHT" '[.. | objects | select((.path? // "") | test("^QuizCanvas/QuizPage/Answer[0-3]/Label$"))
    | .text | select(. != $right)][0]' "$probe.json")
  [ -n "$RIGHT" ] && [ "$RIGHT" != null ] && [ -n "$WRONG" ] && [ "$WRONG" != null ] ||
    { echo "no question found in $probe.json" >&2; exit 1; }
}

shot() { echo "screenshot $out/$1.png"; }
wanted() {
  local name
  [ ${#only[@]} -eq 0 ] && return 0
  for name in "$@"; do
    [[ " ${only[*]} " == *" $name "* ]] && return 0
  done
  return 1
}

# ---- the quiz page: the question, the cash-out notice, the lottery over it -----------------------
if wanted question cash-out-notice battle-button roll-wheel-button lottery; then
  SEED=1
  # Paced, so that the notices (a new one every few seconds from the login on) come in at the
  # same moments.
  play "$work/quiz" "wait 7
$(shot question)
wait 5
$(shot cash-out-notice)
$(shot battle-button)
$(shot roll-wheel-button)
open-view LotteryView
wait 0.6
$(shot lottery)" paced
fi

# ---- the roll wheel: opened, turning, and the prize panel (this seed's spin wins energy) ----------
if wanted roll-wheel roll-wheel-turning prize-panel; then
  SEED=5
  play "$work/wheel" "wait 10
tap QuizCanvas/QuizPage/WheelButton
wait 0.6
$(shot roll-wheel)
tap-text 免费抽奖
wait 2
$(shot roll-wheel-turning)
wait 8
$(shot prize-panel)"
fi

# ---- answers: right, wrong and the right title shown after it, no energy left, the pause ---------
if wanted right-answer wrong-answer right-answer-shown pause; then
  SEED=2
  question
  # The result panels come in, then their plain "next" stays locked for 2 s (the countdown shows).
  wanted right-answer && play "$work/right" "wait 12
tap-text $RIGHT
wait 2
$(shot right-answer)"
  # A lost question shows its right title in green for 1.2 s before the next song.
  wanted wrong-answer right-answer-shown && play "$work/wrong" "wait 12
tap-text $WRONG
wait 1.6
$(shot wrong-answer)
wait 2.7
tap-text 下一首
wait 0.6
$(shot right-answer-shown)"
  # The cash-out notice is rolling at this moment: the pause shows it still clear of the record.
  wanted pause && play "$work/pause" "wait 12
open-view PauseView
wait 0.4
$(shot pause)"
fi

if wanted energy; then
  SEED=3
  # Energy runs out: full again only at 12:30, 150 minutes after the clock's 10:00.
  empty=(powerMonth=int:3 powerDay=int:2 powerHour=int:12 powerMinute=int:30)
  question "${empty[@]}"
  stored "$work/energy" "${empty[@]}"
  play "$work/energy" "wait 12
tap-text $WRONG
wait 0.8
$(shot energy)"
fi

# ---- the twentieth right answer: the second background's wipe and tip, the exchange, the list ----
if wanted background-wipe unlock-announced background-unlocked exchange award-in-use; then
  SEED=11
  # One right answer short of the second background (at 20), past the first money milestone.
  nineteen=(rightMusicNumber=int:19 musicNumber=int:20 allMoneyNumber=int:1 moneyNumber=int:1
    moneyMusicNumberIndex=int:1 goldNumber=int:20000)
  question "${nineteen[@]}"
  stored "$work/unlock" "${nineteen[@]}"
  cells=QuizCanvas/DressPage/Scroll/Viewport/Content/BgPlane/BgListGrid
  # The unlock waits 1.2 s for its sound, then the new picture wipes in over 0.4 s; its tip follows.
  play "$work/unlock" "wait 12
tap-text $RIGHT
wait 4.3
tap-text 直接领取
wait 1.3
$(shot background-wipe)
wait 0.4
$(shot unlock-announced)
wait 3
$(shot background-unlocked)
tap QuizCanvas/QuizPage/TopBar/Gold
wait 0.6
$(shot exchange)
tap QuizCanvas/ExchangePanel/Card/CloseButton
wait 0.6
tap QuizCanvas/TabBar/Tab3
wait 1
tap ${cells}3
wait 0.5
$(shot award-in-use)"
fi

# ---- red packets: open, bank, the wallet below the threshold, the form, review, history, flying --
if wanted red-open red-received red-wallet red-threshold red-form red-review red-history red-fly; then
  SEED=6
  v=CanvasRoot
  ms() { echo $(($(date -u -d "$1" +%s) * 1000)); }
  play "$work/red" "wait 12
open-view RedPackageView1 redType=0
wait 0.5
$(shot red-open)
tap $v/RedPackageView1/Panel/OpenBtn
wait 1.5
$(shot red-received)
tap $v/RedPackageView2/Panel/OkBtn
wait 1
$(shot red-wallet)
tap $v/RedPackageView3/Panel/WithdrawBtn
wait 0.5
$(shot red-threshold)
tap $v/RedDialogView/Panel/BtnOk
wait 0.5
tap $v/RedPackageView3/Panel/CloseBtn
wait 0.5
open-view RedPackageView5
wait 0.5
type $v/RedPackageView5/Panel/ZfbRow/Zfb pay@example.test
type $v/RedPackageView5/Panel/NameRow/Name 张三
type $v/RedPackageView5/Panel/ContactRow/Contact 1380000
wait 0.3
$(shot red-form)
tap $v/RedPackageView5/Panel/CloseBtn
wait 0.5
open-view RedPackageView4
wait 0.5
$(shot red-review)
tap $v/RedPackageView4/Panel/CloseBtn
wait 0.5
open-view RedPackageHistoryView redrawM=20260302104500123456 bonusT=$(ms '2026-03-02 10:45:00') redrawM=20260218203015654321 bonusT=$(ms '2026-02-18 20:30:15') redrawM=20260201091244987123 bonusT=$(ms '2026-02-01 09:12:44')
wait 0.5
$(shot red-history)
tap $v/RedRedrawHistoryView/Panel/CloseBtn
wait 0.5
open-view RedPackageFlyView
wait 0.7
$(shot red-fly)"
fi

# ---- the world battle: a won and a lost robbery, the list after three, the history, revenge -------
if wanted battle-win battle-loss battle-opponents battle-history battle-revenge; then
  SEED=7
  main=CanvasRoot/BattleMainView/Panel
  row() { echo "$main/BattleList/Viewport/Content/BattleItem$1/BtnBattle"; }
  # The group the server hands out depends on the account and the day, and the player keeps it
  # for the day: a first run opens the screen to learn its names, the cast tells the outcomes.
  play "$work/battle" "wait 12
tap QuizCanvas/QuizPage/BattleButton
wait 2
dump $work/battle.json"
  names=$(jq -r '[.. | objects | select((.path? // "") | test("/BattleList/Viewport/Content/BattleItem[0-4]/Name$"))
    | {path, text}] | sort_by(.path) | .[].text' "$work/battle.json")
  results=()
  while read -r name; do
    results+=("$(jq -r --arg n "$name" '[.groups[][] | select(.name == $n) | .result][0]' "$root/data/devserver/battle.json")")
  done <<<"$names"
  won=() lost=()
  for i in "${!results[@]}"; do
    if [ "${results[$i]}" = 1 ]; then won+=("$i"); else lost+=("$i"); fi
  done
  [ ${#results[@]} -eq 5 ] && [ ${#won[@]} -ge 2 ] && [ ${#lost[@]} -ge 1 ] ||
    { echo "the battle list was not as expected: ${results[*]}" >&2; exit 1; }
  duel() { printf 'tap %s\nwait 0.5\ntap-text 停！\nwait 1.2\n' "$(row "$1")"; }
  play "$work/battle" "wait 12
tap QuizCanvas/QuizPage/BattleButton
wait 2
$(duel "${won[0]}")
$(shot battle-win)
key back
wait 0.6
$(duel "${lost[0]}")
$(shot battle-loss)
key back
wait 0.6
$(duel "${won[1]}")
key back
wait 0.6
$(shot battle-opponents)
tap $main/BtnHistory
wait 1
$(shot battle-history)"
  # Two robbers take their share; the revenge tab lists them, and the first is fought back.
  for _ in 1 2; do
    curl -fsS --cacert "$ca" -d "" "$origin/__test/rob" >/dev/null
  done
  play "$work/battle" "wait 12
tap QuizCanvas/QuizPage/BattleButton
wait 2
tap $main/Tabs/TgRevenge
wait 1
tap $main/RecordList/Viewport/Content/RevengeItem0/BtnBattle
wait 0.5
tap-text 停！
wait 1.2
key back
wait 1
$(shot battle-revenge)"
fi

# ---- over the quiz: the seven-day dialog (two days checked, today a red-packet day) and the notice
# of a robbery as a heartbeat brings it -------------------------------------------------------------
if wanted seven-day-dialog battle-notice; then
  SEED=8
  play "$work/seven" "wait 12
open-view LoginRewardView day=1:1:0 day=1:1:0 day=2:0:58 day=3:1:0 day=3:0:88 day=3:1:0 day=3:0:188
wait 0.6
$(shot seven-day-dialog)"
  play "$work/notice" "wait 12
open-view BattleNotifyView title=通知 content=路过的海鸥抢走了你0.45元，快去抢回来吧！
wait 0.6
$(shot battle-notice)"
fi

echo "screenshots written to $out" >&2
