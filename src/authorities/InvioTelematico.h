#pragma once

#include "authorities/CodiciPolizia.h"
#include "authorities/SchedaOspite.h"

#include "db/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vm::db {
class Database;
class Recordset;
}

namespace vm::shared {
class GestoreErrori;
}

namespace vm::authorities {

// The police guest-report export: the arrived guests of a period, the count the form shows, and
// the file of the day with the stamps of the guests written into it.
class InvioTelematico
{
public:
    // What the list shows: arrivals from `dal` to `al` (each bound only when its text is a day),
    // only guests not exported yet, one company ("" for every one).
    struct Filtro {
        QString dal;
        QString al;
        bool soloDaInviare = true;
        QString azienda;
    };

    enum class Esito {
        Esportate,        // file written, every guest in it stamped
        NessunaRiga,      // nothing marked: nothing written
        GiaInviate,       // every guest marked was exported meanwhile elsewhere: nothing written
        Escluse,          // every guest marked was left out (`escluse`) or exported meanwhile: nothing written
        CodiciNonLetti,   // the code tables could not be read: nothing written
        FileNonScritto,   // the file could not be written: nothing stamped
        TimbriNonScritti, // the stamps could not be written: no file left (the routine told the operator)
    };
    struct Risultato {
        Esito esito = Esito::NessunaRiga;
        int schede = 0;
        // The guests marked that another export (another workstation's) stamped since the list
        // was read: not written again.
        int giaInviate = 0;
        // The guests marked and left out, neither written nor stamped, each as "Rossi Lucia: " and
        // why: taken out of the booking or no longer arrived meanwhile, changed meanwhile into a
        // row the check refuses, a member whose head is not in the file, a family or group that
        // waits for a member who cannot go (named with her fault).
        QStringList escluse;
        QString percorso; // the file
        // Whether the file is a further one of the day, beside the day's earlier files.
        bool ulteriore = false;
        // False when the stamps were committed but the file kept its working name (`percorso`):
        // the next export, or the form's next opening, gives it its name.
        bool nominato = true;
        // The files of an export stopped after its stamps were committed, given their names now.
        QStringList recuperati;
    };

    // The moments of an export at which a stop leaves a state of its own: the working file made,
    // its records written, the stamps written but not committed, the stamps committed with the
    // file not named yet. CreaFile tells each one to the observer it is given.
    enum class Passo { FileCreato, RecordScritti, TimbriScritti, TimbriConfermati };
    using OsservatorePassi = std::function<void(Passo)>;

    explicit InvioTelematico(shared::GestoreErrori &errori) : m_errori(errori) {}

    // The guests listed, ordered by arrival, booking and role: each single guest or head is
    // followed by its own family or group members (CapoGruppoFamiglia equal to its RagSociale),
    // so that the file, which ties a member to the head before it, ties each to the right one.
    // Failures go to the error routine; "go on" gives the rows read so far.
    QList<SchedaOspite> Elenco(const vm::db::Database &db, const Filtro &filtro) const;
    // The guests counted by the form's total: those the list shows (the same period, option and
    // company).
    int Totale(const vm::db::Database &db, const Filtro &filtro) const;
    // The police codes of the guests' descriptions, for their records and their check. Failures
    // go to the error routine; "go on" gives the codes read so far.
    CodiciPolizia Codici(const vm::db::Database &db, const QList<SchedaOspite> &ospiti) const;

    // The list's check of each row: the row's own (SchedaNotifica::ControllaCorrettezzaRiga, for a
    // file of `giorno`), then for a member not sent yet whose head the list does not hold to send
    // (not arrived, of another day, sent already) the head it names: "Capofamiglia già inviato:
    // Rossi Mario" when the archive holds him as arrived and sent, else "Capofamiglia non
    // presente: Rossi Mario"; "" for a complete row. Failures go to the error routine; "go on"
    // names every such head as not present.
    QStringList ControllaElenco(const vm::db::Database &db, const QList<SchedaOspite> &righe, const CodiciPolizia &codici,
                                const vm::DateTime &giorno) const;

    // Writes the guests of `marcate` into a new file of the day of `adesso` in `cartella` and
    // stamps them, in one operation, each as stored now (read again under the operation's lock):
    // a guest that another workstation's export stamped meanwhile is neither stamped nor written
    // again, so that no guest is reported twice; a guest shown as sent and marked again is sent
    // again; a guest changed since the list is written as stored when its row passes the check
    // (for a file of that day), and left out otherwise, as is a guest gone from its booking or no
    // longer arrived. A head takes with it the arrived members of its booking and arrival day not
    // sent yet, each passing its own check as stored, or the family or group waits whole and the
    // member is named; a member is written only right after its own head or a fellow member. The
    // order is that of `marcate` (the list's), each head followed by its members.
    // The records go into a working file (FileSchedeInCorso), the stamps are committed with its
    // mark, and the file then takes the day's first free name: a file of the day already there (an
    // earlier export of this or another workstation) is never replaced, the new records go into
    // the next name ("Schede Notifica del 01082024_2.txt"). A stop at any moment leaves no file of
    // the day with guests not stamped and no guest stamped outside a whole file; Recupera, run
    // first, ends what a stopped export left.
    // The list's check was made for a file of `giornoElenco`: a marked row standing as the list
    // read it is written whatever that check said (it was shown), but for an arrival that the
    // file of `adesso` cannot carry and the list's day could (a list read before midnight): the
    // operator was never told, so the guest is left out and named with the check's text.
    Risultato CreaFile(const vm::db::Database &db, const QString &cartella, const QList<SchedaOspite> &marcate,
                       const vm::DateTime &adesso, const vm::DateTime &giornoElenco, const OsservatorePassi &osservatore = {}) const;
    // The same for a list checked for the file's day.
    Risultato CreaFile(const vm::db::Database &db, const QString &cartella, const QList<SchedaOspite> &marcate,
                       const vm::DateTime &adesso, const OsservatorePassi &osservatore = {}) const;
    // Ends what a stopped export left: a working file whose stamps were committed takes its name
    // (wherever its folder), one of `cartella` whose stamps were not is removed when this archive
    // made it (another archive's is that archive's to end). The files named. Run when the form
    // opens and by every export. Failures go to the error routine, which has
    // told the operator; the working files then wait for the next time.
    QStringList Recupera(const vm::db::Database &db, const QString &cartella) const;

    // "Creato il dd/mm/yyyy alle hh:mm:ss".
    static QString Timbro(const vm::DateTime &adesso);
    // The order of Elenco applied to rows already in the order of arrival, booking, code, head
    // and rank.
    static QList<SchedaOspite> capiConMembri(const QList<SchedaOspite> &righe);

    // The columns the list reads, and a row of them read into a guest.
    static QString colonne();
    static SchedaOspite scheda(const vm::db::Recordset &rs);

    static constexpr const char *TimbriNonEseguiti =
        "Attenzione, le schede di notifica non sono state segnate come inviate: il file non è stato creato.";
    static constexpr const char *NomeNonDato =
        "Attenzione, il file delle schede di notifica non ha ancora preso il suo nome: lo prenderà alla prossima esportazione.";
    static constexpr const char *RecuperoNonEseguito =
        "Attenzione, il file di un'esportazione interrotta non è stato completato: lo sarà alla prossima esportazione.";

private:
    shared::GestoreErrori &m_errori;
};

} // namespace vm::authorities
