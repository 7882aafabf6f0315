#!/usr/bin/env bash
# The Windows installer as an IT department deploys it, in a new Wine prefix whose PATH
# holds nothing of the build: made by cpack with its version information; installed
# silently for all users over an older version, which it replaces; the programs start
# from the installed folder (the plan window on the README's example plan, whose
# sheets it also writes as PDF); the Start-menu entries and the Apps & features entry
# are there; the silent uninstall leaves nothing of its own, and the user's files and
# settings as they were. Then the same per user, into a folder given with /D=, with the
# desktop shortcuts, uninstalled by the entry's own command.
# Usage: test_installer.sh BUILD_DIR README VERSION   (on an X display: xvfb-run)
#   CPACK names the cpack to run (default: the one on PATH).
set -euo pipefail
build=$1 readme=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$here/../../scripts/wine-run.sh
scratch=$(mktemp -d)
# Wine links the user's desktop and documents into HOME: a scratch one keeps them in the test.
export WINEPREFIX=$scratch/wine HOME=$scratch/home
mkdir -p "$HOME/Desktop" "$HOME/Documents"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
source "$here/wine_checks.sh"

# The programs with their Start-menu labels, and the files beside them.
programs=(QUORVANEL.exe "Dobór kątów łuków" quorvanel-plan.exe "Plan gięcia linii")
files=(QUORVANEL.exe quorvanel-calc.exe quorvanel-plan.exe Uninstall.exe README.txt
       Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll
       translations/qtbase_pl.qm libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\QUORVANEL'
# The README's example plan, which the plan window opens.
example_plan=$(dirname "$readme")/docs/examples/joints.csv

cpack_nsis() { "${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -G NSIS "$@" > /dev/null; }
cpack_nsis -B "$scratch/new"
setup=$scratch/new/QUORVANEL-$version-windows-x64-setup.exe
[ -f "$setup" ] || { echo "cpack made $(ls "$scratch/new"), expected $(basename "$setup")" >&2; exit 1; }
# An older version, with a file that this one no longer has; quickly compressed.
mkdir "$scratch/old-only" && echo "0.9.0" > "$scratch/old-only/stale.txt"
cpack_nsis -B "$scratch/old" -D CPACK_PACKAGE_VERSION=0.9.0 -D CPACK_NSIS_COMPRESSOR=zlib \
  -D CPACK_PACKAGE_FILE_NAME=QUORVANEL-0.9.0-windows-x64 -D "CPACK_INSTALLED_DIRECTORIES=$scratch/old-only;."
old_setup=$scratch/old/QUORVANEL-0.9.0-windows-x64-setup.exe

run cmd /c exit
wineserver --wait
wineserver --persistent
drive=$WINEPREFIX/drive_c
user_home=$drive/users/$(id -un)
machine_folder="$drive/Program Files/QUORVANEL"
machine_menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/QUORVANEL"
user_folder=$drive/Apps/QUORVANEL
user_menu="$user_home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/QUORVANEL"
user_desktop=$user_home/Desktop

# Every file and folder of the prefix's drive but Windows' own and the temporary files,
# then of HOME, where Wine links the user's desktop and documents.
drive_contents() {
  (cd "$drive" && find . -path ./windows -prune -o -path "./users/*/Temp" -prune -o -print) | sort
  (cd "$HOME" && find . -print | sed 's|^\.|HOME|') | sort
}
# One wineserver for the whole test, rather than one started anew for each program.
# Stopping it ends every program of the prefix and writes the registry to its files.
restart_wine() { wineserver --kill; wineserver --wait; wineserver --persistent; }

# An uninstaller runs from a copy of itself, which it starts and leaves to finish: done
# once its entry under ROOT is gone (its last step) and FOLDER has no uninstaller.
uninstalled() {
  local root=$1 folder=$2
  for _ in $(seq 120); do
    if ! run reg query "$root\\$key" > /dev/null 2>&1 && [ ! -e "$folder/Uninstall.exe" ]; then
      restart_wine
      return 0
    fi
    sleep 0.5
  done
  echo "the uninstaller has not finished within 60 s"
  return 1
}

# The values of registry key KEY, NAME=VALUE a line, as `reg query` prints them.
reg_values() {
  run reg query "$1" 2> /dev/null | tr -d '\r' | sed -n 's/^    \([^ ]*\)    [^ ]*    \(.*\)$/\1=\2/p'
}
# The value NAME of registry key KEY.
reg_value() { reg_values "$1" | sed -n "s/^$2=//p"; }

# The version information of the installer, as Explorer shows it.
installer_version_information() {
  wrestool -x --raw --type=16 "$setup" > "$scratch/version.bin"
  python3 -B - "$scratch/version.bin" "$version" "$here/../res" <<'EOF'
import sys
sys.path.insert(0, sys.argv[3])
from version_info import VersionInfo
info = VersionInfo(open(sys.argv[1], "rb").read())
version = sys.argv[2]
strings = {key: value for table in info.string_tables.values() for key, value in table.items()}
expected = {"ProductName": "QUORVANEL", "FileDescription": f"QUORVANEL {version} – instalator",
            "FileVersion": version, "ProductVersion": version}
wrong = {key: strings.get(key) for key, value in expected.items() if strings.get(key) != value}
fixed = tuple(int(part) for part in (version + ".0").split("."))
if info.fixed.file_version != fixed:
    wrong["fixed file version"] = info.fixed.file_version
print("\n".join(f"{key}: {value!r}, expected {expected.get(key, fixed)!r}" for key, value in wrong.items()))
sys.exit(1 if wrong else 0)
EOF
}

exits_0() {
  local status=0
  run "$@" || status=$?
  [ "$status" -eq 0 ] || { echo "$* exited with $status"; return 1; }
}

# FOLDER holds every file of the package.
installed_files() {
  local missing=()
  for file in "${files[@]}"; do [ -f "$1/$file" ] || missing+=("$file"); done
  [ ${#missing[@]} -eq 0 ] || { echo "not in $1: ${missing[*]}"; return 1; }
}

# The shortcut of each program in FOLDER.
links_in() {
  local i
  for ((i = 1; i < ${#programs[@]}; i += 2)); do echo "$1/${programs[i]}.lnk"; done
}

# Each program has a shortcut LABEL.lnk in FOLDER that starts it.
shortcuts_in() {
  local folder=$1 i
  for ((i = 0; i < ${#programs[@]}; i += 2)); do
    local program=${programs[i]} link="$folder/${programs[i + 1]}.lnk"
    [ -f "$link" ] || { echo "no $link"; return 1; }
    grep -qaF "$program" "$link" || { echo "$link does not name $program"; return 1; }
  done
}

# The Apps & features entry under ROOT (HKLM, HKCU): VERSION, the folder, its icon, its
# size, and the commands that uninstall it.
uninstall_entry() {
  local root=$1 version=$2 folder=$3 mode=$4 windows_folder size
  windows_folder=$(run winepath -w "$folder" | tr -d '\r')
  local -A expected=(
    [DisplayVersion]=$version [Publisher]=QUORVANEL [InstallLocation]=$windows_folder
    [DisplayIcon]="$windows_folder\\QUORVANEL.exe,0"
    [UninstallString]="\"$windows_folder\\Uninstall.exe\" /$mode"
    [QuietUninstallString]="\"$windows_folder\\Uninstall.exe\" /$mode /S"
    [NoModify]=0x1 [NoRepair]=0x1)
  local name value values status=0
  values=$(reg_values "$root\\$key")
  for name in "${!expected[@]}"; do
    value=$(sed -n "s/^$name=//p" <<< "$values")
    [ "$value" = "${expected[$name]}" ] || { echo "$root $name: '$value', expected '${expected[$name]}'"; status=1; }
  done
  # Exported as UTF-16, where `reg query` writes the console's code page.
  run reg export "$root\\$key" 'C:\entry.reg' /y > /dev/null
  local name_line='"DisplayName"="QUORVANEL – Dobór kątów łuków"'
  iconv -f UTF-16 -t UTF-8 "$drive/entry.reg" | tr -d '\r' | grep -qxF "$name_line" \
    || { echo "$root: no $name_line in"; iconv -f UTF-16 -t UTF-8 "$drive/entry.reg"; status=1; }
  rm -f "$drive/entry.reg"
  # Within a tenth of the folder's size in KiB.
  size=$(( $(sed -n "s/^EstimatedSize=//p" <<< "$values") ))
  local actual
  actual=$(du -sk --apparent-size "$folder" | cut -f1)
  (( size * 10 > actual * 9 && size * 10 < actual * 11 )) || { echo "EstimatedSize $size KiB, folder $actual KiB"; status=1; }
  return $status
}

no_uninstall_entry() {
  if run reg query "$1\\$key" > /dev/null 2>&1; then echo "$1\\$key is still there"; return 1; fi
}

absent() {
  local path status=0
  for path in "$@"; do
    if [ -e "$path" ]; then echo "still there: $path"; status=1; fi
  done
  return $status
}

# What the user made, put there before the upgrade: a file in the program's folder,
# a plan in Documents and the programs' settings.
user_file="$machine_folder/moje notatki.txt"
user_plan="$user_home/Documents/linia A.csv"
settings='HKCU\Software\QUORVANEL\quorvanel-plan'
user_things_kept() {
  [ "$(cat "$user_file" 2> /dev/null)" = notatki ] || { echo "$user_file changed or gone"; return 1; }
  [ "$(cat "$user_plan" 2> /dev/null)" = plan ] || { echo "$user_plan changed or gone"; return 1; }
  [ "$(reg_value "$settings" LastPlan)" = 'C:\plany\linia A.csv' ] || { echo "settings $settings gone"; return 1; }
}

# The drive holds what it held before the first install, and the user's things.
nothing_else_left() {
  local changes
  changes=$(diff <(cat "$scratch/before.txt" - <<< "$1" | sort -u) <(drive_contents | sort -u)) || true
  [ -z "$changes" ] || { echo "the drive differs from before the install:"; echo "$changes"; return 1; }
  # Wine keeps the registry in these files; of ours only the user's settings may be there.
  local left
  left=$(grep -iF quorvanel "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" | grep -vF 'Software\\QUORVANEL\\quorvanel-plan') || true
  [ -z "$left" ] || { echo "left in the registry:"; echo "$left"; return 1; }
}

# Where the check of what is left looks: the registry as Wine wrote it to its files.
registry_file_holds_the_entry() {
  grep -qF 'Uninstall\\QUORVANEL]' "$WINEPREFIX/system.reg" || { echo "no uninstall entry in system.reg"; return 1; }
}

mkdir -p "$drive/Apps"
drive_contents > "$scratch/before.txt"

check installer_version_information

# For all users (Wine's user is an administrator), over the older version.
check exits_0 "$old_setup" /S
check uninstall_entry HKLM 0.9.0 "$machine_folder" AllUsers
mkdir -p "$(dirname "$user_plan")"
echo notatki > "$user_file"
echo plan > "$user_plan"
run reg add "$settings" /v LastPlan /d 'C:\plany\linia A.csv' /f > /dev/null
check exits_0 "$setup" /S
check installed_files "$machine_folder"
check absent "$machine_folder/stale.txt"
check shortcuts_in "$machine_menu"
check uninstall_entry HKLM "$version" "$machine_folder" AllUsers
check no_uninstall_entry HKCU
check user_things_kept
check readme_example "$machine_folder" "$readme"
check window_opens "$machine_folder"
check plan_window_opens "$machine_folder" "$example_plan"
check plan_sheets_written "$machine_folder" "$example_plan"
restart_wine
check registry_file_holds_the_entry

check exits_0 "$machine_folder/Uninstall.exe" /S
check uninstalled HKLM "$machine_folder"
check no_uninstall_entry HKLM
check absent "$machine_menu" "$machine_folder/QUORVANEL.exe" "$machine_folder/quorvanel-plan.exe" \
  "$machine_folder/Uninstall.exe"
check user_things_kept
user_files=$(printf '%s\n' "./${user_file#"$drive"/}" "./$(dirname "${user_file#"$drive"/}")" \
  "HOME/Documents/$(basename "$user_plan")")
check nothing_else_left "$user_files"

# For the user only, into a folder of the user's choice, with the desktop shortcuts.
check exits_0 "$setup" /S /CurrentUser /DESKTOP "/D=$(run winepath -w "$user_folder" | tr -d '\r')"
check installed_files "$user_folder"
check shortcuts_in "$user_menu"
check shortcuts_in "$user_desktop"
check uninstall_entry HKCU "$version" "$user_folder" CurrentUser
check no_uninstall_entry HKLM
check readme_example "$user_folder" "$readme"

# The entry's QuietUninstallString, checked above.
check exits_0 "$user_folder/Uninstall.exe" /CurrentUser /S
check uninstalled HKCU "$user_folder"
check no_uninstall_entry HKCU
mapfile -t desktop_links < <(links_in "$user_desktop")
check absent "$user_folder" "$user_menu" "${desktop_links[@]}"
check user_things_kept
check nothing_else_left "$user_files"
report
