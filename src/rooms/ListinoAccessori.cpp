/*
 * Reads, checks, saves and deletes the rows of the extras price list. righe fills the grid and can
 * also hand back the rows as read; a row picked from them goes to salva or cancella with that
 * copy, so the shared save code can tell whether the stored row has changed since. controlla
 * judges the typed texts and is not called by salva, so it has to run first. Both writing methods
 * ask for the right to change price lists before they touch the archive.
 */
#include "rooms/ListinoAccessori.h"

#include "rooms/AliquotaListino.h"
#include "rooms/PrezzoListino.h"
#include "rooms/RigheElenco.h"

#include "shared/ControlloPermessi.h"
#include "shared/RegistrazioneRiga.h"
#include "shared/GestoreErrori.h"
#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::rooms {

namespace {

// A row as the messages name it: by its accessory as the list read it.
shared::AltraPostazione::Record accessorioNominato(const shared::RigheCaricate &caricata, std::int32_t indice)
{
    // The name comes from the values read with the list, not from the typed ones: a row renamed
    // from "Culla" to "Lettino" is still called "Culla" in the message.
    return {QStringLiteral("la riga dell'accessorio ") + caricata.valore(indice, QStringLiteral("Descrizione")).toString(), true};
}

} // namespace

ListinoAccessori::ListinoAccessori(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

// Gives back only the first refusal, with its message and the box it concerns; nullopt means that
// the row may be saved.
std::optional<Rifiuto> ListinoAccessori::controlla(const RigaListinoAccessori &riga, const QString &descrizioneImposta)
{
    if (riga.descrizione.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire una descrizione!"), QStringLiteral("Descrizione")};
    if (std::optional<Rifiuto> rifiuto = PrezzoListino::controlla(riga.prezzo, riga.iva, descrizioneImposta))
        return rifiuto;
    return std::nullopt;
}

bool ListinoAccessori::puoScrivere() const
{
    using shared::ControlloPermessi;
    return ControlloPermessi(m_stato).consente(ControlloPermessi::Area::Listini, ControlloPermessi::Azione::Modifica);
}

QList<QStringList> ListinoAccessori::righe(const QString &tipo, shared::RigheCaricate *caricate) const
{
    shared::RigheCaricate::Selezione selezione{QStringLiteral("TabellaListinoAccessori"), QStringLiteral("Indice > 0"), {}};
    if (!tipo.isEmpty()) {
        selezione.condizione += QStringLiteral(" AND Tipo = ?");
        selezione.parametri.push_back(tipo);
    }
    // The 3 is the position of Prezzo in the field list, counted from 0, the column shown as
    // "0,00"; it must follow when fields are added or moved.
    return RigheElenco::leggi(m_errori, m_stato.programma.PercorsoArchivio, QStringLiteral("Indice, Tipo, Descrizione, Prezzo, Iva"),
                              selezione, QStringLiteral("Tipo, Descrizione, Indice"), 3, caricate);
}

QStringList ListinoAccessori::tipi() const
{
    QStringList tipi = m_errori.columnTexts(m_stato.programma.PercorsoArchivio,
                                            QStringLiteral("SELECT Tipo FROM TabellaListinoAccessori GROUP BY Tipo ORDER BY Tipo"));
    tipi.removeDuplicates(); // an empty kind and none read alike
    return tipi;
}

const shared::TabellaRecord &ListinoAccessori::dichiarata()
{
    using shared::TipoValore;
    static const shared::TabellaRecord t = shared::TabellaRecord(QStringLiteral("TabellaListinoAccessori"))
                                               .proprie(TipoValore::Testo, {"Tipo", "Descrizione"})
                                               .proprie(TipoValore::Numero, {"Prezzo", "Iva"});
    return t;
}

bool ListinoAccessori::esiste(std::int32_t indice) const
{
    // 0 marks a row not stored yet, so the archive is not opened for it.
    if (indice == 0)
        return false;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    // False also comes back when the archive could not be opened, so it does not prove that the
    // row is gone.
    return db && m_errori.test([&] {
        return !db->openRecordset(QStringLiteral("SELECT Indice FROM TabellaListinoAccessori WHERE Indice = ?"), {indice}).eof();
    });
}

bool ListinoAccessori::salva(const RigaListinoAccessori &riga, std::optional<shared::AltraPostazione::Scontro> *scontro)
{
    // The numbers stored are the ones the checks read; a text that is no number writes nothing.
    const std::optional<double> prezzo = shared::LeggiNumeroDigitato(riga.prezzo);
    const std::optional<double> iva = AliquotaListino::letta(riga.iva);
    // A rate such as "4 %" reads as nothing and stops the save here, before scontro is touched;
    // the caller's variable then keeps what it held.
    if (!puoScrivere() || !prezzo || !iva)
        return false;
    const shared::AltraPostazione::Record record = accessorioNominato(riga.caricata, riga.indice);
    shared::RigaRecord scritti(dichiarata(), riga.indice);
    scritti.imposta(QStringLiteral("Tipo"), riga.tipo)
        .imposta(QStringLiteral("Descrizione"), riga.descrizione)
        .imposta(QStringLiteral("Prezzo"), *prezzo)
        .imposta(QStringLiteral("Iva"), *iva);
    // Not stored: a new row, or one the list read and another workstation deleted since, which the save's comparison has asked about
    // first; it is added.
    const shared::RegistrazioneRiga::Esito esito = shared::RegistrazioneRiga::salva(
        m_errori, m_stato.programma.PercorsoArchivio, QStringLiteral("La riga del listino non è stata salvata."), dichiarata(),
        riga.caricata, {riga.indice, scritti, {}}, record);
    // Copied after each attempted save, whatever its outcome, so a clash left from an earlier try
    // is replaced.
    if (scontro)
        *scontro = esito.scontro;
    return esito.registrata;
}

bool ListinoAccessori::cancella(std::int32_t indice, const shared::RigheCaricate &caricata,
                                std::optional<shared::AltraPostazione::Conflitto> *conflitto)
{
    // Without the right to write, the && skips the deletion altogether, and conflitto stays as the
    // caller passed it.
    return puoScrivere()
           && shared::RegistrazioneRiga::elimina(m_errori, m_stato.programma.PercorsoArchivio,
                                                 QStringLiteral("La riga del listino non è stata cancellata."), dichiarata(), caricata,
                                                 vm::db::Value(indice), accessorioNominato(caricata, indice), conflitto);
}

} // namespace vm::rooms
