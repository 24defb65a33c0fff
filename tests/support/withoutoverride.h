// Running part of a test as an ordinary user would, for folders and files it may not read.
#pragma once

// While it lives, the calling thread honours file permissions even as the administrator: the
// capabilities that pass over them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) are out of its
// effective set, and come back when it goes. For an ordinary user it changes nothing.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride();
    ~WithoutPermissionOverride();
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

    bool ok() const { return m_ok; }  // false: the capabilities could not be dropped

private:
    bool m_dropped = false;
    bool m_ok = true;
    unsigned m_effective[2] = {};
};
