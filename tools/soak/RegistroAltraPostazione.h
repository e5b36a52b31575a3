#pragma once

#include "tools/soak/ScrittureAltrove.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace vm::db {
class Database;
}

namespace vm::soak {

// The rows the second workstation's checks follow, as stored at one moment: the bookings of
// rooms, halls and the beach with their lines, guests and contacts, the restaurant bookings'
// charges and the documents, each row by its key, with the columns compared and the whole row.
class Istantanea
{
public:
    struct Riga {
        QStringList valori; // the columns compared, in the table's order
        QString tutto;      // every column
    };

    static Istantanea leggi(const vm::db::Database &db);

    const Riga *riga(const QString &tabella, const QString &chiave) const;
    // The row's name: what tells it from the table's other rows (the booking, the text, the
    // amounts); "" for a row that has none (a header, a row of no text).
    static QString nome(const QString &tabella, const Riga &riga);
    // How many rows of the table bear the name.
    int copie(const QString &tabella, const QString &nome) const;
    // The compared column `colonna` of the row; "" when the table has no such column.
    static QString valore(const QString &tabella, const Riga &riga, const QString &colonna);
    // The tables whose rows differ, whole rows compared, but those of `tranne`.
    QStringList diverse(const Istantanea &altra, const QStringList &tranne = {}) const;
    // The booking table a row of `tabella` belongs to through its IndicePrenotazioneAssociata
    // (the table itself for a header); "" for none.
    static QString testata(const QString &tabella);
    static bool intestazione(const QString &tabella);
    // The key of the booking a row belongs to.
    static QString prenotazione(const QString &tabella, const QString &chiave, const Riga &riga);
    // Whether the row is the empty line a booking stored without customers keeps in their place.
    static bool segnaposto(const QString &tabella, const Riga &riga);

    QMap<QString, QMap<QString, Riga>> tabelle;
    // Each beach booking's charge line to a room as its stored number and date name it, by key.
    QMap<QString, QString> lineeSpiaggia;
};

// What the second workstation wrote that must stand: the rows it added, the columns it changed
// (a document's reference on a booking, a booking closed, a deposit marked invoiced, a charge's
// link), and the rows it deleted, which must not come back. An operator's move may change or
// remove what it wrote only when the form had loaded it (a row added elsewhere that the form has
// shown since), a question named it, or the operator deleted the booking it belongs to.
class RegistroAltraPostazione
{
public:
    struct Scritta {
        QString tabella, chiave;
        QString colonna; // "" for a row added: `valore` is its columns compared, joined
        QString valore;
        int copie = 1;      // the rows of its name when it was written
        bool vista = false; // a row added that the form has shown since
    };

    void azzera();
    // A write of the second workstation took the archive from `prima` to `dopo`.
    void annota(const Istantanea &prima, const Istantanea &dopo);
    // Rows the form shows now: from here on they are the operator's too.
    void mostrate(const QList<RigaMostrata> &righe);
    // An operator's move took the archive from `prima` to `dopo` (`riuscita`: it told "Operazione
    // Effettuata!"); `consente` is the form's say on what it may change, `diNuovo` on a row like
    // one deleted that it may store anew (table, name). Every violation, in words.
    void controlla(const Istantanea &prima, const Istantanea &dopo, bool riuscita, const std::function<bool(const Scritta &)> &consente,
                   const std::function<bool(const QString &, const QString &)> &diNuovo, QStringList &violazioni);
    // Whether the second workstation deleted the booking.
    bool cancellata(const QString &testata, const QString &chiave) const;

private:
    struct Tolta {
        QString tabella, chiave, nome;
        int restanti = 0; // the rows of its name left when it was deleted
    };

    static QString descrivi(const Scritta &s);
    // Whether `adesso` is the beach charge line `s` renamed with its booking, which the move gave
    // another number or date.
    static bool rinominata(const Scritta &s, const QString &adesso, const Istantanea &prima, const Istantanea &dopo);

    QList<Scritta> m_scritte;
    QList<Tolta> m_tolte;
};

} // namespace vm::soak
