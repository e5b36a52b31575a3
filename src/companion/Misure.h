#pragma once

namespace vm::companion {

// The designer holds positions and sizes in twips and shows and stores millimetres, at 56.7 twips
// to the millimetre (not the exact 1440 / 25.4): layouts stored with this factor print where they
// were drawn.
constexpr double TwipsPerMillimetro = 56.7;
// A field box is its font size times this many twips high.
constexpr double TwipsPerPunto = 24;
// Font sizes beyond this are drawn at it: the record keeps the size typed.
constexpr double PuntiMassimi = 500;

} // namespace vm::companion
