#pragma once
/// The package's platform flags ("CONF/platform_flags.json"): client version and channel sent
/// with every request, the server-list variant and the boss-dialogue switch.

class PlatformFlags {
public:
    int sv = 0;
    int cv = 0;
    int ad = 0;
    bool noBossDialog = false;

    /// Read once from the package; a missing file or member reads as 0 / false.
    static const PlatformFlags& get();
    /// Replaces the flags in use (tests).
    static void set(const PlatformFlags& flags);
};
