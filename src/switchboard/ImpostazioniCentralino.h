#pragma once

#include <QString>

#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::switchboard {

// The six switchboard settings of the row Configurazioni as the switchboard form shows them, and
// back: the switch, the model, the two costs (two decimals, "," decimal), the poll interval and
// the extension-to-room switch. A Null field shows its default: unticked, "" or "60". What the
// form saves is what it shows, so a cost of 0.1234 goes back as 0.12 and an empty cost as 0.
struct ImpostazioniCentralino {
    bool AbilitaGestioneCentralinoTelefonico = false;
    QString Centralino;
    QString CostoAScattoCentralino;
    QString CostoAlMinutoCentralino;
    QString SecondiAggiornamentoCentralino = QStringLiteral("60");
    bool UtilizzaTabelladiCorrispondenzaCamere = false;

    // The one interval the form keeps, and the message when the operator leaves another.
    static constexpr double Secondi = 60;
    static constexpr const char *MessaggioSecondi = "Attenzione l'intervallo di secondi deve essere 60";
    // Whether the interval box, read as the number it begins with, holds the one interval.
    static bool intervalloValido(const QString &testo);

    // The first row of Configurazioni; nothing when there is none or it cannot be read.
    static std::optional<ImpostazioniCentralino> carica(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori);
    // Written into the first row, or into a new one when there is none; false when not stored.
    bool salva(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori) const;
};

} // namespace vm::switchboard
