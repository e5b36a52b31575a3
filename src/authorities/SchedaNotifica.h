#pragma once

#include "authorities/SchedaOspite.h"

#include <QList>
#include <QString>

namespace vm::db {
class Database;
}

namespace vm::authorities {

class CodiciPolizia;

// The police guest-report record ("scheda di notifica") of one guest: 168 characters of
// fixed-width fields, cut and padded on the Windows-1252 text, and the completeness check that the
// export list shows for each guest. The file of a day joins the records with CR LF.
class SchedaNotifica
{
public:
    static constexpr int Lunghezza = 168;

    // What the record needs of the code tables: the descriptions of these guests, by kind.
    static void leggiCodici(CodiciPolizia &codici, const vm::db::Database &db, const QList<SchedaOspite> &ospiti);

    // The record; a member (lodging-type code "19" or "20") carries blanks in place of its
    // document, a guest born abroad blanks in place of the town and province of birth.
    static QString PreparaRecordSchedaNotifica(const SchedaOspite &ospite, const CodiciPolizia &codici);
    // Arrival to departure in whole days, "30" at most; "00" when either is no date (or the
    // departure lies before the arrival).
    static QString GiorniPermanenza(const QString &arrivo, const QString &partenza);
    // The first item missing, as the list's error cell names it ("Cognome"); "" when complete.
    static QString ControllaCorrettezzaRiga(const SchedaOspite &ospite);

    // The records joined by CR LF, none after the last.
    static QString testoFile(const QStringList &records);
    // "Schede Notifica del ddmmyyyy.txt".
    static QString nomeFile(int giorno, int mese, int anno);

    // A field of `larghezza` Windows-1252 characters: the text cut, or followed by blanks.
    static QString campo(const QString &testo, int larghezza);
};

} // namespace vm::authorities
