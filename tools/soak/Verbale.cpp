/*
 * Writes the record of a run as two text files, the moves made and the whole content of the
 * archive. The archive is opened read-only and its tables are taken by name, each with its rows in
 * an order fixed by their values, so archives with the same content give the same text whatever
 * order the rows were stored in. Values are printed so that their stored type can be told apart. A
 * failing query or a failing read of a table's rows leaves an ERRORE line in the text and does not
 * stop the dump.
 */
#include "tools/soak/Verbale.h"

#include "db/DateTime.h"
#include "db/SqlFunctions.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

namespace vm::soak {

namespace {

// Table and column names cannot be bound as parameters, so they are quoted into the SQL with inner
// quotes doubled: a"b becomes "a""b".
QString identificatore(const QString &nome)
{
    return u'"' + QString(nome).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// A text as an SQL literal on one line: quotes doubled, line ends, tabs and backslashes escaped.
QString letterale(const QString &testo)
{
    QString out;
    out.reserve(testo.size() + 2);
    out += u'\'';
    for (const QChar c : testo) {
        switch (c.unicode()) {
        case '\'': out += QStringLiteral("''"); break;
        // Without this a text holding a backslash and an n would print the same as one holding a
        // line end.
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default: out += c;
        }
    }
    out += u'\'';
    return out;
}

// Goes by the type the value is stored with and not by the column's declaration, so 1, 1.0 and '1'
// stay different in the dump. With data set, numbers also get their date in brackets after the raw
// value.
QString valore(sqlite3_stmt *s, int c, bool data)
{
    switch (sqlite3_column_type(s, c)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 n = sqlite3_column_int64(s, c);
        return QString::number(n) + (data ? QStringLiteral(" [") + vm::DateTime::fromDays(n).toText() + u']' : QString());
    }
    case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(s, c);
        QString testo = QString::number(d, 'g', QLocale::FloatingPointShortest);
        // The test for n leaves inf and nan alone: 5 becomes 5.0, while 2.5 and 1e+20 stay as they
        // are.
        if (!testo.contains(u'.') && !testo.contains(u'e') && !testo.contains(u'n'))
            testo += QStringLiteral(".0"); // a real, never read as an integer
        return testo + (data ? QStringLiteral(" [") + vm::DateTime::fromSerial(d).toText() + u']' : QString());
    }
    case SQLITE_TEXT:
        // The length is passed explicitly, so a text with a zero byte inside is not cut there.
        return letterale(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c)));
    case SQLITE_BLOB: {
        const QByteArray octetti(static_cast<const char *>(sqlite3_column_blob(s, c)), sqlite3_column_bytes(s, c));
        return QStringLiteral("x'") + QString::fromLatin1(octetti.toHex()) + u'\'';
    }
    default: return QStringLiteral("NULL");
    }
}

// A prepared statement, finalized when it goes.
struct Istruzione {
    Istruzione(sqlite3 *db, const QString &sql, const QStringList &parametri = {})
    {
        // A failed prepare leaves s null, and the users of this type test that before stepping.
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
            errore = QStringLiteral("ERRORE ") + QString::fromUtf8(sqlite3_errmsg(db));
        for (const QString &p : parametri)
            testi << p.toUtf8();
        // SQLite numbers parameters from 1. SQLITE_STATIC means it keeps the pointers without
        // copying, so the encoded texts live in a member that outlasts the statement.
        for (int i = 0; s && i < testi.size(); ++i)
            sqlite3_bind_text(s, i + 1, testi[i].constData(), int(testi[i].size()), SQLITE_STATIC);
    }
    ~Istruzione() { sqlite3_finalize(s); }
    // A copy would finalize the same statement twice.
    Istruzione(const Istruzione &) = delete;
    Istruzione &operator=(const Istruzione &) = delete;

    sqlite3_stmt *s = nullptr;
    QList<QByteArray> testi;
    QString errore;
};

// The first column of every row of a query, as text.
QStringList testi(sqlite3 *db, const QString &sql, const QStringList &parametri = {})
{
    QStringList out;
    Istruzione i(db, sql, parametri);
    // A query that cannot be prepared gives an empty list, the same as one without rows.
    while (i.s && sqlite3_step(i.s) == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(i.s, 0)), sqlite3_column_bytes(i.s, 0));
    return out;
}

// The column names of a table, then each of its rows in the order given, its values joined by tabs.
QStringList righe(sqlite3 *db, const QString &tabella, const QStringList &ordine)
{
    Istruzione i(db, QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(identificatore(tabella), ordine.join(QStringLiteral(", "))));
    if (!i.s)
        return {i.errore};
    const int colonne = sqlite3_column_count(i.s);
    QList<bool> date;
    QStringList nomi;
    for (int c = 0; c < colonne; ++c) {
        // Null for a column declared without a type, hence the test before the comparison.
        const char *dichiarato = sqlite3_column_decltype(i.s, c);
        date << (dichiarato && qstricmp(dichiarato, "DATETIME") == 0);
        nomi << QString::fromUtf8(sqlite3_column_name(i.s, c));
    }
    QStringList out{nomi.join(u'\t')};
    int rc;
    while ((rc = sqlite3_step(i.s)) == SQLITE_ROW) {
        QStringList riga;
        for (int c = 0; c < colonne; ++c)
            riga << valore(i.s, c, date[c]);
        out << riga.join(u'\t');
    }
    // Rows already read are kept, and the error follows them.
    if (rc != SQLITE_DONE)
        out << QStringLiteral("ERRORE ") + QString::fromUtf8(sqlite3_errmsg(db));
    return out;
}

bool scriviFile(const QString &percorso, const QString &testo)
{
    QSaveFile f(percorso);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(testo.toUtf8());
    // QSaveFile replaces the target only here; if a write failed, commit returns false and an
    // earlier file stays as it was.
    return f.commit();
}

} // namespace

QString Verbale::archivioComeTesto(const QString &archivio)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(archivio).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed too.
        sqlite3_close(db);
        return QStringLiteral("ERRORE l'archivio non si apre\n");
    }
    vm::db::registerSqlFunctions(db);
    QString out;
    for (const QString &tabella :
         testi(db, QStringLiteral("SELECT name FROM pragma_table_list WHERE schema = 'main' AND type IN ('table', 'virtual')"
                                  " AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY name"))) {
        // By the primary index the data layer keeps for the table, then by every column.
        QStringList ordine;
        for (const QString &campi : testi(db, QStringLiteral("SELECT fields FROM _vm_indexes WHERE tbl = ? AND isprimary <> 0"), {tabella}))
            for (QString campo : campi.split(u';', Qt::SkipEmptyParts)) {
                campo = campo.trimmed();
                // Drops the leading direction signs, so "+a;-b" sorts by a and then b, both
                // ascending.
                while (campo.startsWith(u'+') || campo.startsWith(u'-'))
                    campo = campo.mid(1);
                ordine << identificatore(campo);
            }
        // Every column is added by position to settle ties. A table of three columns with primary
        // field id is ordered by "id", 1, 2, 3; one without a primary index by 1, 2, 3.
        const int colonne = int(testi(db, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabella}).size());
        for (int c = 1; c <= colonne; ++c)
            ordine << QString::number(c);
        const QStringList r = righe(db, tabella, ordine);
        // The first line holds the column names, so the count in the heading leaves it out.
        out += QStringLiteral("== %1 (%2)\n").arg(tabella).arg(r.size() - 1) + r.join(u'\n') + u'\n';
    }
    sqlite3_close(db);
    return out;
}

bool Verbale::scrivi(const QString &form, quint64 seme, const QStringList &mosse, const QString &archivio, const QString &temporanea) const
{
    const QString cartella = QDir(m_cartella).filePath(form);
    if (!QDir().mkpath(cartella))
        return false;
    const QString base = QDir(cartella).filePath(QString::number(seme));
    QString testo = mosse.join(u'\n') + u'\n';
    // Takes the temporary folder's path out of the moves, so that the text does not change with
    // the place the run used.
    testo.replace(temporanea, QStringLiteral("<cartella>"));
    // The archive is dumped only once the moves have been written; either failure gives false.
    return scriviFile(base + QStringLiteral(".mosse.txt"), testo)
           && scriviFile(base + QStringLiteral(".archivio.txt"), archivioComeTesto(archivio));
}

} // namespace vm::soak
