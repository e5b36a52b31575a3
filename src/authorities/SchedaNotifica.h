#pragma once

#include "authorities/SchedaOspite.h"

#include "db/DateTime.h"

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
    // After the items missing, the items the record would not write as the row holds them: a
    // text with control characters or letters Windows-1252 cannot hold ("Cognome con caratteri
    // non validi") and a description whose code the tables lack ("Comune di Nascita senza
    // codice"), each where the record writes it.
    // A sex the record does not write as "1" or "2" ("Sesso né Maschio né Femmina": only
    // "Maschio" and "Femmina" are written, in any letter case).
    // Then what the police portal refuses of a record: a field written as stored that starts with
    // a blank ("Cognome con spazio iniziale"; fields are left-aligned), a state of birth that the
    // born-in-Italy option contradicts (born in Italy is born in the state ITALIA, and only then
    // are a town and a province of birth written), a birth before 1900 or after the arrival, an
    // arrival that the file of `giornoFile` cannot carry (ControllaGiornoArrivo). Born in Italy
    // reads as the record reads it: the option, or neither option.
    static QString ControllaCorrettezzaRiga(const SchedaOspite &ospite, const CodiciPolizia &codici, const vm::DateTime &giornoFile);
    // The check's last rule alone: an arrival that the file of `giornoFile` cannot carry (the
    // portal takes only that day's arrivals and the day before's), named as the check names it;
    // "" otherwise, and for an arrival that is no date.
    static QString ControllaGiornoArrivo(const SchedaOspite &ospite, const vm::DateTime &giornoFile);

    // Whether the guest is a family or group member (the record's lodging-type code "19" or
    // "20"). The police tie a member to the head before it: a member is reported right after its
    // own head (code "17" or "18") or a fellow member, in the same file.
    static bool membro(const SchedaOspite &ospite, const CodiciPolizia &codici);
    // What ties a member to its head: the key of a head of family or group (its booking, arrival
    // day, code and name, compared as the archive compares texts), and the key of the head that a
    // member names (a head of its kind, of its booking and day, named by its CapoGruppoFamiglia);
    // "" for a guest that is no such head, or no member.
    static QString chiaveCapo(const SchedaOspite &ospite, const CodiciPolizia &codici);
    static QString chiaveDelCapo(const SchedaOspite &membro, const CodiciPolizia &codici);
    // What the check tells of a member whose head is not with it: "Capofamiglia non presente:
    // Rossi Mario" (a group member's: "Capogruppo non presente: "); of one whose head was sent
    // already: "Capofamiglia già inviato: Rossi Mario" ("Capogruppo già inviato: ").
    static QString capoMancante(const SchedaOspite &membro, const CodiciPolizia &codici);
    static QString capoInviato(const SchedaOspite &membro, const CodiciPolizia &codici);

    // The records joined by CR LF, none after the last.
    static QString testoFile(const QStringList &records);
    // "Schede Notifica del ddmmyyyy.txt"; the day's further files, from the second, end in
    // "_2", "_3" and so on ("Schede Notifica del ddmmyyyy_2.txt").
    static QString nomeFile(int giorno, int mese, int anno, int progressivo = 1);

    // A field of `larghezza` Windows-1252 characters: the text cut, or followed by blanks; a
    // control character is a blank.
    static QString campo(const QString &testo, int larghezza);
};

} // namespace vm::authorities
