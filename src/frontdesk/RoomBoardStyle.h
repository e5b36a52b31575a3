#pragma once

namespace vm::frontdesk {

// The board's look, the checked entry of Configurazioni > Grafica, with the value it is
// remembered under as "Avvio_Grafica".
enum class RoomBoardStyle { PorteModerne = 0, PorteClassiche = 1, Simboli = 2 };

// A colour as the board's colours are given: a Windows RGB number, red + 256 green + 65536 blue.
constexpr int boardRgb(int red, int green, int blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

} // namespace vm::frontdesk
