# Sourced by run.sh and test.sh: installs the Debian packages of tools/packages.txt
# (or of the list given) that are missing, running apt-get update once first, and makes sure the
# comma-decimal locale that the number-format tests switch to exists.

vanu_install_missing()
{
	local root missing=() pkg list
	root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
	list=${1:-tools/packages.txt}
	while read -r pkg; do
		case "$pkg" in ''|'#'*) continue ;; esac
		dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
	done < "$root/$list"
	if [ ${#missing[@]} -gt 0 ]; then
		echo "Installing: ${missing[*]}"
		local sudo=""
		[ "$(id -u)" -ne 0 ] && sudo="sudo"
		$sudo apt-get update -qq
		DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
			"${missing[@]}" >/dev/null
	fi
	if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
		local sudo=""
		[ "$(id -u)" -ne 0 ] && sudo="sudo"
		$sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1 || true
	fi
}

# Configures (once) and builds the tree into the folder given.
vanu_build()
{
	local root build=$1; shift
	root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
	if [ ! -f "$build/build.ninja" ]; then
		cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null || return 1
	fi
	ninja -C "$build" || return 1
}
