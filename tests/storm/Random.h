/*
 * Turns a seed into a repeatable stream of numbers: next() advances the state and scrambles a copy
 * of it, and the helpers cut the result down to a range, a chance or an element of an array.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace storm {

// splitmix64: small, fast, and the same sequence on every platform.
class Random
{
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % std::uint64_t(n)); }
    // Both ends count: between(-2, 1) adds -2 to below(4), which is 0 to 3. high must not be less
    // than low.
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int p) { return below(100) < p; }
    template<typename T, std::size_t N>
    const T &pick(const T (&items)[N]) { return items[below(int(N))]; }

private:
    std::uint64_t m_state;
};

} // namespace storm
