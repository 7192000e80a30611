#pragma once
/// The package's platform flags ("CONF/platform_flags.json"): client version and channel sent
/// with every request, the server-list variant and the boss-dialogue switch.

class PlatformFlags {
public:
    int sv = 0;
    int cv = 0;
    int ad = 0;
    bool noBossDialog = false;

    /// Read from the package and kept once it has a build number (`cv`); while `cv` is 0 the
    /// file is read at every call. A missing file or member reads as 0 / false.
    static const PlatformFlags& get();
    /// Replaces the flags in use for good (tests).
    static void set(const PlatformFlags& flags);
};
