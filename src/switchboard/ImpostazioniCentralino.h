#pragma once

#include "shared/AltraPostazione.h"
#include "shared/NumeroDigitato.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include <QString>

#include <optional>

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::switchboard {

// The six switchboard settings of the row Configurazioni: the switch, the model, the two costs, the
// poll interval and the extension-to-room switch. The form shows the costs with two decimals and
// the interval as stored, a Null field as its default (unticked, "", empty, "60"), and saves the
// numbers it reads from what it shows, so a cost of 0.1234 goes back as 0.12 and an empty cost as 0.
struct ImpostazioniCentralino {
    bool AbilitaGestioneCentralinoTelefonico = false;
    QString Centralino;
    std::optional<double> CostoAScattoCentralino; // none: Null
    std::optional<double> CostoAlMinutoCentralino;
    double SecondiAggiornamentoCentralino = 60;
    bool UtilizzaTabelladiCorrispondenzaCamere = false;

    // The one interval the form keeps, and the message when the operator leaves another.
    static constexpr double Secondi = 60;
    static constexpr const char *MessaggioSecondi = "Attenzione l'intervallo di secondi deve essere 60";
    // Whether the interval box, read as the number it begins with, holds the one interval.
    static bool intervalloValido(const QString &testo);

    // What the boxes show: a cost with two decimals ("" when Null), the interval as stored.
    static QString testoCosto(const std::optional<double> &costo);
    static QString testoSecondi(double secondi);
    // What the boxes take: the costs are amounts; the interval, in seconds, is 0 or more.
    static shared::RegolaNumero regolaSecondi();
    // The switchboard's six columns of the settings row, as the save compares them; the rest of
    // the row belongs to the settings form.
    static const shared::TabellaRecord &dichiarate();

    // The first row of Configurazioni; nothing when there is none or it cannot be read. `lettura`,
    // when given, takes the table's rows whole, as read at the same moment, for the save to compare.
    static std::optional<ImpostazioniCentralino> carica(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori,
                                                        vm::shared::RigheCaricate *lettura = nullptr);
    // Written into the first row, or into a new one when there is none; a cost with no value is
    // written as 0. False when not stored. When the six columns stand changed (or the row deleted,
    // or a row added where there was none) by another workstation since `caricata` (as the form
    // read them), nothing is written and the clash comes back in `scontro`.
    bool salva(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori, const vm::shared::RigheCaricate &caricata = {},
               std::optional<vm::shared::AltraPostazione::Scontro> *scontro = nullptr) const;

private:
    // Inside the save's operation: the six columns written.
    void scriviColonne(const vm::db::Database &db) const;
};

} // namespace vm::switchboard
