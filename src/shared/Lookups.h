#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "db/Value.h"

namespace vm::shared {

class Avvisi;
class GestoreErrori;
struct StatoGlobale;

// The small read-only lookups over the archive at PercorsoArchivio that many forms share: values
// of catalogue and booking rows by code, room number, colour or booking index; the guards that
// refuse deleting a catalogue item still in use; the police code of a name; and the guest codes.
// Texts compare as the archive compares them (letter case and trailing blanks do not count).
// Each call opens its own handle and reads one selection; failures go to the shared error
// routine, and a lookup that cannot read its row gives its not-found value, a guard that cannot
// count refuses.
class Lookups
{
public:
    // The colour of a window background, as the system-colour reference Windows numbered it: the
    // colour of a hall that has none of its own.
    static constexpr double ColoreSfondoFinestra = double(std::int32_t(0x80000005u));

    Lookups(const StatoGlobale &stato, GestoreErrori &errori, Avvisi &avvisi);

    // By code or room number (not found: 0, the window background, "" or false as said).
    double ColoreTipologiaCamera(const QString &codiceTipologia) const;   // 0
    double TrovaColoreTipologiaSala(const QString &codiceSala) const;     // ColoreSfondoFinestra
    QString NomeTipologiaCamera(const QString &codiceTipologia) const;
    QString NomeArticoloSpiaggia(const QString &codiceArticolo) const;
    QString NomeSettoreSpiaggia(const QString &codiceSettore) const;
    QString NomeAttrezzaturaSpiaggia(const QString &codiceAttrezzatura) const;
    QString NomePacchettoSpiaggia(const QString &codicePacchetto) const;
    QString TipologiaDellaCamera(const QString &numeroCamera) const;
    bool EsisteCamera(const QString &numeroCamera) const;
    // False only when the article's Tipo is exactly "Non Prenotabile"; an unknown article is bookable.
    bool ArticoloSpiaggiaPrenotabile(const QString &codiceArticolo) const;

    // By colour (a Windows RGB number), the first row that has it.
    QString TipologiaCameraDaColore(double colore) const;
    QString CodiceArticoloSpiaggiaDaColore(double colore) const;
    QString NomeArticoloSpiaggiaDaColore(double colore) const;
    QString CodiceSettoreDaColore(double colore) const;

    // "Prenotazione N° 12 del: 03/05/2024" for the booking's Indice; "" when there is none.
    QString DescrizionePrenotazione(std::int32_t indicePrenotazione) const;

    // Delete guards of the catalogue forms: true, after the error box, when the item is in use.
    // `tipo` is "Articolo", "Attrezzatura" or "Pacchetto".
    bool ArticoloInListinoSpiaggia(const QString &codice, const QString &tipo) const;
    bool ArticoloInStrutturaSpiaggia(const QString &codiceArticolo) const;
    bool TipologiaInStrutturaCamere(const QString &codiceTipologia) const;

    // The police code of a name; `tipo` is "Comune", "Stato", "Documento" or "Tipo Alloggiato",
    // compared exactly. "" when none. Towns of one name in different provinces (CASTRO in BG and
    // in LE) are told apart by `provincia`, the two-letter code of the town's province: the town
    // of that name in it; with no province, or none of that name there, the first of the name.
    QString TrovaCodice(const QString &nome, const QString &tipo, const QString &provincia = QString()) const;

    // True, after naming its holder in an error box, when another guest than `indiceAnagrafica`
    // (0 for a guest not yet saved) holds the code.
    bool CodiceAnagraficaUsato(const QString &codice, std::int32_t indiceAnagrafica) const;
    // One more than the largest numeric value of the guest codes ("12A" counts 12, "A1" 0); "1"
    // for a registry without numeric codes. It reserves nothing: the unique index refuses a
    // second guest saved with the same code.
    QString NuovoCodiceAnagrafica() const;

private:
    // The first column of the selection's first row; nullopt when there is none or it cannot be read.
    std::optional<vm::db::Value> first(const QString &sql, const vm::db::Params &params) const;
    QString text(const QString &sql, const vm::db::Params &params) const;
    // A guard: whether the selection counts a row, after `messaggio`; a failure counts as in use.
    bool inUse(const QString &sql, const vm::db::Params &params, const char *messaggio) const;

    const StatoGlobale &m_stato;
    GestoreErrori &m_errori;
    Avvisi &m_avvisi;
};

} // namespace vm::shared
