# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Sourced by the scripts that fetch Debian packages or sources without
# touching this machine's own apt state or installed packages.
#   private_apt STATE_DIR TYPE ARCH   e.g. private_apt "$cache/apt-arm64" deb arm64
# makes STATE_DIR an apt state of its own (lists, downloaded files and an
# empty dpkg status, so that apt takes nothing as installed) whose only
# sources are this machine's own Debian entries from /etc/apt, as TYPE (deb
# or deb-src), for the architecture ARCH alone; and exports APT_CONFIG, so
# that every apt-get after it works there. Nothing of /etc/apt/apt.conf.d or
# the machine's pinning applies. Returns 1 when /etc/apt holds no Debian entry.
private_apt() {
    local state=$1 type=$2 arch=$3 list found=no
    mkdir -p "$state/sources.list.d" "$state/empty" "$state/lists/partial" "$state/archives/partial"
    rm -f "$state/sources.list.d/"*
    [ -f "$state/status" ] || : >"$state/status"
    # An entry limited to the machine's own architecture would give no
    # lists for another.
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -f "$list" ] || continue
        grep -q '^URIs:.*debian' "$list" || continue
        sed -e "s/^Types:.*/Types: $type/" -e '/^Architectures:/d' "$list" \
            >"$state/sources.list.d/$(basename "$list")"
        found=yes
    done
    if [ -f /etc/apt/sources.list ] && grep -q '^deb .*debian' /etc/apt/sources.list; then
        grep '^deb .*debian' /etc/apt/sources.list \
            | sed -e "s/^deb /$type /" -e 's/arch=[^] ]* *//' -e 's/\[ *\] *//' \
            >"$state/sources.list.d/system.list"
        found=yes
    fi
    if [ "$found" = no ]; then
        echo "private_apt: no Debian entry in /etc/apt to fetch from" >&2
        return 1
    fi
    # As root, apt would hand its downloads to the unprivileged _apt user,
    # who cannot write into a folder of ours.
    cat >"$state/apt.conf" <<END
Dir::Etc::Main "/dev/null";
Dir::Etc::Parts "$state/empty";
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$state/sources.list.d";
Dir::Etc::Preferences "/dev/null";
Dir::Etc::PreferencesParts "$state/empty";
Dir::State "$state";
Dir::State::Lists "$state/lists";
Dir::State::status "$state/status";
Dir::Cache "$state";
Dir::Cache::Archives "$state/archives";
APT::Architecture "$arch";
APT::Architectures { "$arch"; };
APT::Install-Recommends "false";
Acquire::Languages "none";
Acquire::GzipIndexes "true";
APT::Sandbox::User "root";
END
    export APT_CONFIG=$state/apt.conf
}
