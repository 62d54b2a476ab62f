# Wine on its own display and prefix, for tests, the demo and screenshots. Sourced by ./dev and cmake/wine/run.
#
# Focus, the cursor, the clipboard and the registry belong to an X display and a Wine prefix, so every
# concurrent run gets its own of both. A template prefix is made once per checkout (build/wine/template)
# and each run works in a cheap copy of it, deleted afterwards. Displays come from `Xvfb -displayfd`, so
# several checkouts can test at once.

ox_wine_root=${OX_WINE_ROOT:-$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")/build/wine}

# Debian's `wine` wrapper prefers the 32-bit loader, which some kernels refuse: call the loaders directly.
ox_loader64=/usr/lib/wine/wine64
ox_loader32=/usr/lib/wine/wine
export WINESERVER=/usr/lib/wine/wineserver64
export WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8
# No Mono or Gecko installers, and no menu entries on the host.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe="

ox_packaged() { dpkg -L "$1" | grep "/$2\$" | tail -n 1; }

# How 32-bit programs run: "direct" when the kernel runs 32-bit executables, else "qemu". OX_I686_MODE forces
# one, to try the other path.
ox_i686_mode() {
  [[ -n ${OX_I686_MODE:-} ]] && ox_i686_mode_cache=$OX_I686_MODE
  if [[ -z ${ox_i686_mode_cache:-} ]]; then
    if "$ox_loader32" --version >/dev/null 2>&1; then ox_i686_mode_cache=direct; else ox_i686_mode_cache=qemu; fi
  fi
  echo "$ox_i686_mode_cache"
}

# Sets the array ox_command to the start of a command line that runs a Windows program of ARCH.
ox_wine_command() {
  if [[ $1 != i686 ]]; then
    ox_command=("$ox_loader64")
  elif [[ $(ox_i686_mode) == direct ]]; then
    ox_command=("$ox_loader32")
  else
    # Without -R, Wine spends 40 s probing the emulator's address space. An emulated process can't start
    # 32-bit children.
    ox_command=(env WINELOADERNOEXEC=1 qemu-i386 -R 0x82000000 "$ox_loader32")
  fi
}
ox_wine() { # ARCH PROGRAM [ARGUMENT...]
  local ox_command
  ox_wine_command "$1"
  shift
  "${ox_command[@]}" "$@"
}
ox_wine64() { ox_wine x86_64 "$@"; }
ox_wine32() { ox_wine i686 "$@"; }

# Starts a virtual screen of our own; sets DISPLAY and ox_xvfb_pid. Its log goes to $1/xvfb.log.
ox_start_xvfb() {
  local folder=$1
  local number=$folder/display
  rm -f "$number"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number" 2>"$folder/xvfb.log" &
  ox_xvfb_pid=$!
  local tries=0
  until [[ -s $number ]]; do
    if ((++tries > 200)) || ! kill -0 "$ox_xvfb_pid" 2>/dev/null; then
      echo "ox: Xvfb did not start, see $folder/xvfb.log" >&2
      return 1
    fi
    sleep 0.05
  done
  export DISPLAY=":$(<"$number")"
}

ox_stop_xvfb() {
  if [[ -n ${ox_xvfb_pid:-} ]]; then
    kill "$ox_xvfb_pid" 2>/dev/null || true
    wait "$ox_xvfb_pid" 2>/dev/null || true
  fi
  ox_xvfb_pid=
}

# Makes the template prefix once; concurrent callers wait for the first.
# A template made by another version of Wine is made again.
ox_wine_template() {
  local template=$ox_wine_root/template version
  version=$("$ox_loader64" --version)
  [[ -f $template/.ox-ready && $(<"$template/.ox-ready") == "$version" ]] && return 0
  mkdir -p "$ox_wine_root"
  (
    flock 9
    [[ -f $template/.ox-ready && $(<"$template/.ox-ready") == "$version" ]] && exit 0
    echo "ox: making the Wine prefix template (once per checkout)" >&2
    local work=$ox_wine_root/template.new log=$ox_wine_root/template.log
    rm -rf "$work" "$template"
    mkdir -p "$work"
    ox_start_xvfb "$ox_wine_root" || exit 1
    trap '"$WINESERVER" -k 2>/dev/null || true; ox_stop_xvfb' EXIT
    export WINEPREFIX=$work/prefix
    {
      ox_wine64 wineboot -i
      local key
      # No window manager: Wine draws and moves the frames itself.
      for key in Managed Decorated; do ox_wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v $key /d N /f; done
      # A crash must end the program, never wait on a dialog or a debugger.
      ox_wine64 reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
      for key in 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
        'HKLM\Software\Wow6432Node\Microsoft\Windows NT\CurrentVersion\AeDebug'; do
        ox_wine64 reg delete "$key" /v Debugger /f || true
      done
      cp "$(dirname "$(ox_packaged fonts-wine marlett.ttf)")"/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
      # Real 32-bit builtin DLLs in place of the placeholders, which an emulated process can't resolve.
      cp "$(dirname "$(ox_packaged libwine:i386 i386-windows/user32.dll)")"/* "$WINEPREFIX/drive_c/windows/syswow64/"
      "$WINESERVER" -w
      "$WINESERVER" -p
      ox_wine64 cmd /c exit # the 64-bit desktop and services, which a 32-bit process relies on
      ox_wine32 'C:\windows\syswow64\rundll32.exe' setupapi,InstallHinfSection Wow64Install 128 \
        "$(ox_wine64 winepath -w "$(ox_packaged libwine:amd64 wine.inf)")"
      "$WINESERVER" -k
      "$WINESERVER" -w
    } >"$log" 2>&1 || { echo "ox: making the Wine prefix failed, see $log" >&2; exit 1; }
    ox_wine_list_writable "$work"
    echo "$version" >"$work/.ox-ready"
    mv "$work" "$template"
  ) 9>"$ox_wine_root/template.lock"
}

# Copies the template into a new prefix at $1 in about 50 ms, where a full copy of its 1.3 GB takes 1.5 s:
# the executable images and fonts, which nothing writes, are hard links; the registry, the .ini files and the
# other texts, which Wine rewrites in place, are real copies (listed once in the template's .ox-writable).
ox_wine_copy_prefix() {
  local from=$ox_wine_root/template/prefix to
  to=$(realpath -m "$1")
  cp -al "$from" "$to"
  (cd "$from" && xargs -0 cp -a --parents --remove-destination -t "$to") <"$ox_wine_root/template/.ox-writable"
}

# Lists the template's files that are not executable images or fonts.
ox_wine_list_writable() {
  local images='dll|exe|drv|sys|ocx|cpl|acm|ax|tlb|ttf|ttc|fon|nls|ds|msstyles|com|vxd|dll16|exe16|drv16|mod16|cat|mui'
  (cd "$1/prefix" && find . -type f ! -iregex ".*\\.\\($(sed 's/|/\\|/g' <<<"$images")\\)") | tr '\n' '\0' >"$1/.ox-writable"
}
