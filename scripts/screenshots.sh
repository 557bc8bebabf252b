#!/usr/bin/env bash
# Takes the pictures of the README again: makes a fresh demo installation,
# starts 澜杉 in it on a virtual screen (Xvfb), walks there by keyboard as an
# operator would (xdotool) and saves what the screen shows as PNG files in
# docs/:
#   docs/login.png        the whole screen at the start, with the login form
#   docs/main-menu.png    the main menu of user 104, who has every right,
#                         with the data-entry pad open
#   docs/entry-form.png   the applicant entry form with the demo's walk-in
#                         applicant typed in, her photo found
#   docs/print-preview.png  the preview of a printed applicant list: the
#                         unnumbered applicants of the two schools, by unit
#                         and level
# Run it after a change to what these screens show, and commit the pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
build=${LANSHAN_BUILD:-build}
root=$(pwd)
docs="$root/docs"
mkdir -p "$docs"

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$build/install/lanshan-kit" --demo --admin-password 123456 --gate-password 1234567890 "$work/demo" >/dev/null

# The walk-in applicant of the demo: the last line of the photo list.
IFS='|' read -r walkin_id walkin_name _ < <(grep '|walk-in$' install/pictures/demo-photos.txt)

# A screen of its own, on the first free display number.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "screenshots: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

(cd "$work/demo" && exec "$root/$build/src/main/lanshan") >"$work/lanshan.log" 2>&1 &
app_pid=$!

# The window whose title contains $1, once it is shown.
window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "screenshots: no window \"$1\"" >&2
  cat "$work/lanshan.log" >&2
  exit 1
}
focus() { xdotool windowfocus --sync "$1"; sleep 0.3; }
keys() { for k in "$@"; do xdotool key "$k"; sleep 0.15; done; }
type_text() { xdotool type --delay 40 "$1"; sleep 0.2; }
# Saves the part WxH+X+Y of the screen (the whole screen without one).
shot() {
  local file="$docs/$1" area=${2:-}
  sleep 0.8
  if [ -n "$area" ]; then
    import -window root -crop "$area" +repage "png:$file"
  else
    import -window root "png:$file"
  fi
  echo "  $file"
}
# The area of a window with a margin around it.
around() {
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  local m=$2
  echo "$((WIDTH + 2 * m))x$((HEIGHT + 2 * m))+$((X - m))+$((Y - m))"
}

echo "Pictures of 澜杉 in $docs:"
login=$(window "身份验证")
focus "$login"
shot login.png

type_text 104
keys Tab
type_text 444444
keys Return
main=$(window "使用单位")
focus "$main"
keys alt+p Right
shot main-menu.png 720x260+0+0

keys Return
entry=$(window "申报人员数据录入")
focus "$entry"
# The next field, then the n-th row of its list (each list is built when
# the field is entered, so the rows are chosen after a pause).
next_row() { keys Tab; sleep 0.5; for _ in $(seq "$1"); do keys Down; done; }
type_text "$walkin_name"
keys Tab
type_text "$walkin_id"
keys Tab                                   # sex, birth date and the photo follow from the ID
keys ctrl+a
type_text 西郊区人民医院
keys Tab; sleep 0.5; keys Up Up Up Up Up Down   # 单位性质: from the first row to 事业单位
next_row 2                                 # 申报级别: 中级
next_row 2                                 # 申报评委会: 卫生技术中级评委会
next_row 1                                 # 申报类型: 正常申报
keys Tab Tab Tab ctrl+a                    # past 需否测试 and 机关分流 to 毕业时间
type_text 2013
keys Tab
type_text 07
keys Tab
type_text 东岭医科大学
keys Tab
type_text 护理学
next_row 4                                 # 学历: 大学本科
keys Tab                                   # past 第二学历
next_row 4                                 # 从事专业: 护理
keys Tab
type_text 12
keys Tab
type_text 护师
keys Tab
type_text 8
keys Tab                                   # past 曾任
next_row 3                                 # 申报职务: 主管护师
keys Tab Tab Tab ctrl+a                    # past 兼报 and 行政职务 to 优秀
type_text 1
keys Tab ctrl+a
type_text 4
keys Tab
next_row 2                                 # 外语: B级合格
next_row 1                                 # 计算机: 考试合格
keys Tab space                             # 继续教育: 合格
shot entry-form.png "$(around "$entry" 0)"

# A second session for the printed list: 打印 › 市内评审人员数据打印（未编码人员）
# › 按单位、级别顺序, the work unit "西郊区第" as the only condition, every
# applicant listed chosen, the narrow printer.
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
(cd "$work/demo" && exec "$root/$build/src/main/lanshan") >"$work/lanshan.log" 2>&1 &
app_pid=$!
login=$(window "身份验证")
focus "$login"
type_text 104
keys Tab
type_text 444444
keys Return
main=$(window "使用单位")
focus "$main"
keys alt+r Right Return
combo=$(window "打印人员选择条件")
focus "$combo"
keys Tab                                   # from 姓名 to 工作单位
type_text 西郊区第
keys shift+Tab shift+Tab shift+Tab space   # back past 姓名 and 退出 to 确认
choice=$(window "打印人员选择")
focus "$choice"
keys ctrl+a Tab Tab space                  # every row, past 全选 to 确定
sleep 0.5
keys Tab space                             # 是否使用宽行打印机? No
preview=$(window "打印预览")
focus "$preview"
shot print-preview.png "$(around "$preview" 0)"
