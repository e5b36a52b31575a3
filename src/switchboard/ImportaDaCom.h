#pragma once

#include "switchboard/AddebitoChiamate.h"

#include "db/DateTime.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

namespace vm::shared {
class Avvisi;
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::switchboard {

// The import cycle of the hidden form F_ImportaDaCom: what the switchboard has sent down the
// serial line since the last cycle is written to ExportCentralino.txt in the program folder,
// its calls stored once each, the file copied into ImportazioniCentralinoOld under the day and
// time, and every call not charged yet charged to the rooms. The program keeps one, for as long
// as it runs: the main window's poll runs it at every tick, the switchboard form's import button
// on demand.
//
// Nothing received is lost: the line is read whole (no receive buffer drops what comes between
// two cycles); a record cut by the end of a reading waits for the rest of it at the next cycle;
// and a text that could not be stored (the archive held elsewhere) stays in the import file, with
// what comes next added to it, and is tried again at every later cycle, the first cycle of the
// program's next run included. A call is imported once: the calls stored are recorded by their
// own identity (ExportCentralino.importato beside the import file, with the fingerprint of the
// text stored last), so that a switchboard that sends its buffer again, in whatever bytes, brings
// no call back that the operator deleted since. A line that gives no call is kept
// (ChiamateNonLette.txt) for the switchboard window to tell. The cycle shows nothing.
class ImportaDaCom
{
public:
    // The part of a line kept for the next cycle, at most: a longer one is taken as it stands.
    static constexpr int RestoMassimo = 1024;

    ImportaDaCom(vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori, vm::shared::Avvisi &avvisi);

    // The import file: the program folder's ExportCentralino.txt.
    QString FileDaImportare() const;
    // The record of the calls imported: the SHA-256 of the text stored last, in hexadecimal, then
    // the identities of the latest calls (RecordChiamata::identita), one a line.
    QString FileImportato() const;
    // The lines received that gave no call, kept until the operator is told.
    QString FileNonLette() const;
    // Those lines, the record of them emptied: the switchboard window tells them.
    QStringList prendiRigheNonLette() const;
    // What the operator is told of them; "" when there is none.
    static QString messaggioNonLette(const QStringList &righe);
    // The text received in the latest cycle, as far as its last whole line.
    QString StringaLetta() const;
    // A cycle is under way (waiting while the line still sends, or for a busy archive).
    bool inCorso() const { return m_inCorso; }
    // An import that could not be stored waits for the next cycle.
    bool importazioneInSospeso() const { return m_inSospeso; }
    // The outcome of the latest charging.
    const AddebitoChiamate::Esito &ultimoAddebito() const { return m_ultimoAddebito; }

    // One cycle on the line (none: nothing is read, the calls are still charged). A cycle asked
    // for while one is under way does not start.
    void Esegui_Click(QIODevice *linea);

    // Reads the line while it keeps sending: after each read that brings something, a wait of
    // attesaLettura() seconds with pending events running, then another read.
    void LeggiBuffer_Click(QIODevice *linea);
    // Writes the text received into the import file: a new file, or, while an import waits, the
    // text added to the one that waits. False when the file could not be written.
    bool CreaFileTxt_Click();
    // Stores the calls of the import file in one transaction and then copies the file; true when
    // stored (or there was no file, or its text was stored already).
    bool ImportaMovimentiDaFile_Click();
    void AddebitaMovimenti_Click();

    // The name of the copy made at a moment: day, month, year, hour, minutes and seconds run
    // together, then ".txt" (16/12/2026 14:30:05 gives "16122026143005.txt").
    static QString nomeCopia(const vm::DateTime &momento);
    static constexpr const char *CartellaCopie = "ImportazioniCentralinoOld";
    static constexpr const char *NomeFile = "ExportCentralino.txt";
    static constexpr const char *NomeFileImportato = "ExportCentralino.importato";
    static constexpr const char *NomeFileNonLette = "ChiamateNonLette.txt";
    // How many calls the record of the calls imported keeps, the latest.
    static constexpr int ChiamateRicordate = 20000;

    // One second unless set (tests shorten it).
    double attesaLettura() const { return m_attesaLettura; }
    void setAttesaLettura(double secondi) { m_attesaLettura = secondi; }

private:
    struct MemoriaImportate {
        QString firma;        // of the text stored last
        QStringList chiamate; // the calls imported, oldest first
    };
    MemoriaImportate leggiMemoria() const;
    void scriviMemoria(MemoriaImportate memoria) const;
    void conservaNonLette(const QStringList &righe) const;
    void copiaFile() const;

    vm::shared::StatoGlobale &m_stato;
    vm::shared::GestoreErrori &m_errori;
    vm::shared::Avvisi &m_avvisi;
    QByteArray m_letti;      // the text of this cycle, whole lines
    QByteArray m_resto;      // the end of the last reading after its last line break
    QByteArray m_nonScritto; // received, but the import file could not be written
    bool m_inSospeso = true; // the import file of the last run is tried, unless its text was stored
    bool m_daCopiare = false; // the import file holds text received in this run, not copied yet
    bool m_inCorso = false;
    double m_attesaLettura = 1.0;
    AddebitoChiamate::Esito m_ultimoAddebito;
};

} // namespace vm::switchboard
