#pragma once

#include <QString>

#include <functional>

namespace vm::shared {

// Whether a folder can be listed, and if not why, by the numbers of the old run time that the
// file picker tells apart.
namespace LetturaCartella {

inline constexpr int Leggibile = 0;
inline constexpr int PerifericaNonDisponibile = 68; // the network (or the device) does not answer
inline constexpr int ErroreDiAccesso = 75;          // any other failure: access refused, ...
inline constexpr int PercorsoNonTrovato = 76;       // no such folder

// Opens the folder for listing and closes it again.
int errore(const QString &cartella);
// The number for a failure of the system's folder listing (an errno value).
int erroreDiSistema(int errnoValue);

// How the file picker reads a folder; tests hand in one of their own.
using Lettore = std::function<int(const QString &cartella)>;

} // namespace LetturaCartella

} // namespace vm::shared
