/*
 * Turns the lines of a Windows-1252 text file into guests in memory, then stores them in a single
 * write on the archive. Parsing, the display callback and the messages about unknown document
 * types come before the write, so no transaction is open while the operator reads them. Inside the
 * write each record with a company name either updates the first guest of that name or adds a row
 * with a new code. The code, key and notes of the last record are tracked along the way and reach
 * the result only when the write succeeded.
 */
#include "guests/ImportazioneAnagrafiche.h"

#include "guests/TracciatoSevrin.h"

#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/Lookups.h"
#include "shared/StatoGlobale.h"

#include "core/TextFile.h"
#include "db/Database.h"

#include <vector>

namespace vm::guests {

namespace {

using vm::db::Value;

// The fields the file carries, written over a merged guest; the rest of the row stays.
void scriviCampiDelFile(vm::db::Recordset &rs, const Anagrafica &a)
{
    auto set = [&rs](const char *campo, const Value &v) { rs.setValue(QString::fromLatin1(campo), v); };
    // A text that yields no date becomes an empty Value, so a merge also clears the date stored
    // before.
    auto data = [](const QString &testo) {
        const auto d = Anagrafica::dataDaTesto(testo);
        return d ? Value(*d) : Value();
    };
    set("RagSociale", a.RagSociale);
    set("Cognome", a.Cognome);
    set("Nome", a.Nome);
    set("MaschioFemmina", Anagrafica::campoSesso(a.sesso));
    set("Comune", a.Comune);
    set("Indirizzo", a.Indirizzo);
    set("Cap", a.Cap);
    set("Provincia", a.Provincia);
    set("Nazione", a.Nazione);
    set("TipoDocumento", a.TipoDocumento);
    set("NroDocumento", a.NroDocumento);
    set("DataDocumento", data(a.DataDocumento));
    set("LuogoNascita", a.LuogoNascita);
    set("ProvinciaDiNascita", a.ProvinciaDiNascita);
    set("StatoDiNascita", a.StatoDiNascita);
    set("Cittadinanza", a.Cittadinanza);
    set("DataNascita", data(a.DataNascita));
}

} // namespace

// Only references are kept: the three objects must outlive this one.
ImportazioneAnagrafiche::ImportazioneAnagrafiche(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori,
                                                 vm::shared::Avvisi &avvisi)
    : m_stato(stato), m_errori(errori), m_avvisi(avvisi)
{
}

ImportazioneAnagrafiche::Esito ImportazioneAnagrafiche::Importa(const QString &percorso,
                                                                const std::function<void(const Anagrafica &)> &mostra)
{
    Esito esito;
    const auto righe = vm::core::TextFile::readLines(percorso, vm::core::TextFile::Encoding::Windows1252);
    if (!righe) {
        m_avvisi.messaggio(QStringLiteral("Impossibile leggere il file ") + percorso + QStringLiteral(": importazione non eseguita."),
                           vm::shared::Avvisi::Icona::Errore);
        // The default Esito says not executed, with zero records, so an unreadable file never
        // reaches the write.
        return esito;
    }
    std::vector<Anagrafica> record;
    // Index 2 skips the two heading lines; a file of two lines or fewer gives no records, and the
    // write then has nothing to store.
    for (qsizetype i = 2; i < righe->size(); ++i) {
        const TracciatoSevrin::Record r = TracciatoSevrin::leggi(righe->at(i));
        if (mostra)
            mostra(r.anagrafica);
        if (r.tipoSconosciuto)
            m_avvisi.messaggio(*r.tipoSconosciuto, vm::shared::Avvisi::Icona::Nessuna);
        record.push_back(r.anagrafica);
    }

    const vm::shared::Lookups lookups(m_stato, m_errori, m_avvisi);
    int registrate = 0;
    std::int32_t indiceUltima = 0;
    QString codiceUltima;
    QString noteUltima;
    esito.eseguita = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("L'importazione delle anagrafiche non è stata eseguita."),
        [&](const vm::db::Database &db) {
            // The results are reset at the start of the callback, so that running it again would
            // not count records twice.
            registrate = 0;
            indiceUltima = 0;
            codiceUltima.clear();
            QString codiceAggiunto;
            for (const Anagrafica &a : record) {
                // Cleared for each record, so that at the end they describe the last one only: a
                // last record without a company name leaves key 0 and an empty code.
                indiceUltima = 0;
                codiceUltima.clear();
                noteUltima = a.Note;
                if (a.RagSociale.trimmed().isEmpty())
                    continue; // shown, not stored
                // When several guests share the name, the lowest Indice is merged. A second record
                // with the same name finds the row added by the first and merges into it.
                vm::db::Recordset rs = db.openRecordset(
                    QStringLiteral("SELECT * FROM TabellaAnagrafiche WHERE RagSociale = ? ORDER BY Indice"), {a.RagSociale});
                if (!rs.eof()) {
                    // The stored notes are read before the fields are overwritten, and the
                    // record's notes are joined straight after them: "A" and "B" give "AB".
                    const QString note = rs.value(QStringLiteral("Note")).toString();
                    codiceUltima = rs.value(QStringLiteral("CodiceAnagrafica")).toString();
                    rs.edit();
                    scriviCampiDelFile(rs, a);
                    noteUltima = note + a.Note;
                    rs.setValue(QStringLiteral("Note"), noteUltima);
                    rs.update();
                } else {
                    Anagrafica nuova = a;
                    // The registry is read once for the next free code; the rows added after it
                    // inside this transaction take the numbers that follow.
                    bool numerico = false;
                    // Empty before the first addition, so the conversion fails and the code comes
                    // from the registry. After "128" the next guest takes "129"; after a code that
                    // is not a whole number the registry is asked again.
                    const qlonglong ultimo = codiceAggiunto.toLongLong(&numerico);
                    nuova.CodiceAnagrafica = numerico ? QString::number(ultimo + 1) : lookups.NuovoCodiceAnagrafica();
                    codiceAggiunto = nuova.CodiceAnagrafica;
                    codiceUltima = nuova.CodiceAnagrafica;
                    rs.addNew();
                    nuova.scriviInRiga(rs);
                    indiceUltima = std::int32_t(rs.value(QStringLiteral("Indice")).toLong());
                    rs.update();
                }
                ++registrate;
            }
        });
    // The records read and the last of them are reported even when the write failed; what was
    // stored is reported only below.
    esito.lette = int(record.size());
    if (!record.empty())
        esito.ultima = record.back();
    if (esito.eseguita) {
        esito.registrate = registrate;
        esito.indiceUltima = indiceUltima;
        esito.ultima.CodiceAnagrafica = codiceUltima;
        esito.ultima.Note = noteUltima;
    }
    return esito;
}

} // namespace vm::guests
