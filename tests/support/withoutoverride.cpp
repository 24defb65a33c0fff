/*
 * Clears two bits in the calling thread's effective capability set through the raw capget and
 * capset calls, and puts the saved set back in the destructor. Both ends must run on the same
 * thread, because pid 0 in the header means the caller.
 */
#include "support/withoutoverride.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Both numbers are below 32, so the bits lie in data[0]; version 3 spreads each set over two
// structs.
constexpr unsigned override_bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool get_caps(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool set_caps(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

WithoutPermissionOverride::WithoutPermissionOverride()
{
    __user_cap_data_struct data[2] = {};
    if (!get_caps(data)) {
        m_ok = false;
        return;
    }
    m_effective[0] = data[0].effective;
    m_effective[1] = data[1].effective;
    if ((data[0].effective & override_bits) == 0)
        return;  // an ordinary user already
    data[0].effective &= ~override_bits;
    // When capset fails both flags are false, and the destructor then restores nothing.
    m_ok = m_dropped = set_caps(data);
}

WithoutPermissionOverride::~WithoutPermissionOverride()
{
    if (!m_dropped)
        return;
    __user_cap_data_struct data[2] = {};
    if (get_caps(data)) {
        data[0].effective = m_effective[0];
        data[1].effective = m_effective[1];
        (void)set_caps(data);  // ignored on purpose: the permitted set still holds them
    }
}
