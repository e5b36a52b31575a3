#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <random>

namespace vm::soak {

// The chances of one sequence, drawn from its seed: the same seed plays the same sequence again.
class Caso
{
public:
    explicit Caso(std::uint64_t seme) : m_motore(seme) {}

    // 0 .. n-1.
    int intero(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_motore); }
    // True `percento` times in a hundred.
    bool su(int percento) { return intero(100) < percento; }
    template <class T>
    const T &uno(const QList<T> &voci)
    {
        return voci.at(intero(int(voci.size())));
    }

private:
    std::mt19937_64 m_motore;
};

} // namespace vm::soak
