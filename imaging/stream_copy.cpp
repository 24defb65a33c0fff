/*
 * Copies through SSE2 streaming stores when the build has SSE2 and the block is long enough, and
 * through plain memcpy otherwise.
 */
#include "imaging/stream_copy.h"

#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

void stream_copy(void* to, const void* from, std::size_t size)
{
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
#ifdef __SSE2__
    // Streaming stores need a 16-byte aligned target: address 0x1005 gives a head of 11, and the
    // outer % 16 turns 16 into 0 for an aligned one.
    const std::size_t head = (16 - reinterpret_cast<std::uintptr_t>(out) % 16) % 16;
    if (size >= head + 64) {
        std::memcpy(out, in, head);
        out += head, in += head, size -= head;
        for (; size >= 64; size -= 64, out += 64, in += 64) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16));
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 32));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 48));
            _mm_stream_si128(reinterpret_cast<__m128i*>(out), a);
            _mm_stream_si128(reinterpret_cast<__m128i*>(out + 16), b);
            _mm_stream_si128(reinterpret_cast<__m128i*>(out + 32), c);
            _mm_stream_si128(reinterpret_cast<__m128i*>(out + 48), d);
        }
    }
#endif
    // Takes the 0 to 63 bytes the loop leaves, or the whole block when it was too short.
    std::memcpy(out, in, size);
}

void finish_stream_copies()
{
#ifdef __SSE2__
    // Streaming stores are weakly ordered; the fence puts them before any later store, such as a
    // flag announcing the data.
    _mm_sfence();
#endif
}
