#pragma once

#include <cstdint>

namespace vm::rooms {

// The colours of the room types and the room plan, as Windows RGB numbers
// (red + 256 x green + 65536 x blue). The window background is a reference to the system
// colour, never equal to an RGB number: a cell that has it carries no type.
struct ColoriCamere {
    static constexpr int Nero = 0;
    static constexpr int Bianco = 16777215;          // 0xFFFFFF
    static constexpr int NessunColore = 13160660;    // 0xC8D0D4, the swatch before a colour is chosen
    static constexpr int SfondoFinestra = static_cast<int>(0x80000005u);

    // A stored colour (a double in the archive) as the RGB number the screen compares.
    static int daArchivio(double colore) { return static_cast<int>(static_cast<std::int64_t>(colore)); }
};

} // namespace vm::rooms
