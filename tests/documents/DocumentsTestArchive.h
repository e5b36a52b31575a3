#pragma once

// A main archive in a temporary folder with the document tables as the archive creation makes
// them (settings row, headers, numbering groups, payment terms, payment rows), the shared state
// pointing at it, a recording message service and the error routine. Days are written dd/mm/yyyy.

#include "shared/GestoreErrori.h"
#include "shared/LookupsTestArchive.h"
#include "shared/StatoGlobale.h"

#include "archive/LockRetry.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"

#include "db/Database.h"

#include "support/QtPrinters.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <utility>

// Readable failure messages for lists of texts (texts: support/QtPrinters.h).
inline void PrintTo(const QStringList &list, std::ostream *os) { *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']'; }

namespace vm::documents::test {

using Avvisi = vm::shared::lookupstest::RecordingAvvisi;
using Campi = std::initializer_list<std::pair<const char *, vm::db::Value>>;

inline vm::DateTime giorno(const char *testo)
{
    const auto d = vm::DateTime::parse(QString::fromLatin1(testo));
    if (!d)
        throw std::invalid_argument(std::string("not a day: ") + testo);
    return *d;
}

// The document type of most tests.
inline const QString fattura = QStringLiteral("Fattura");

// The rows of a query, each "a|b|c": Null as NULL, numbers in cents, dates dd/mm/yyyy.
inline QStringList righeQuery(const vm::db::Database &db, const QString &sql, const vm::db::Params &params = {})
{
    QStringList out;
    for (vm::db::Recordset rs = db.openRecordset(sql, params); !rs.eof(); rs.moveNext()) {
        QStringList valori;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const vm::db::Value v = rs.value(i);
            if (v.isNull())
                valori << QStringLiteral("NULL");
            else if (v.kind() == vm::db::Value::Kind::Double)
                valori << QString::number(std::llround(v.toDouble() * 100));
            else if (v.kind() == vm::db::Value::Kind::Date)
                valori << v.toDate().toDateText();
            else
                valori << v.toString();
        }
        out << valori.join(u'|');
    }
    return out;
}

class DocumentsTestArchive
{
public:
    DocumentsTestArchive()
    {
        EXPECT_TRUE(dir.isValid());
        stato.programma.PercorsoArchivio = dir.filePath(QStringLiteral("Archivio.mdb"));
        // The administrator logged in, whom no right stops; the tests of rights log in others.
        stato.programma.UtenteCorrente = QStringLiteral("Amministratore");
        if (!QFile::copy(modello(), stato.programma.PercorsoArchivio))
            throw std::runtime_error("model archive not copied");
        QFile::setPermissions(stato.programma.PercorsoArchivio, QFile::ReadOwner | QFile::WriteOwner);
        db = vm::db::Database::open(stato.programma.PercorsoArchivio);
    }

    // The document tables made once per test program; each test's archive starts as a copy.
    static QString modello()
    {
        static QTemporaryDir cartella;
        static const QString path = [] {
            const QString p = cartella.filePath(QStringLiteral("Archivio.mdb"));
            const vm::db::Database model = vm::db::Database::create(p);
            const vm::archive::LockRetry noRetry(0, {});
            for (const char *table : {"Configurazioni", "Testate", "TabellaDocumenti", "TabellaPagamenti", "Pagamenti"}) {
                const vm::archive::TableLayout *layout = vm::archive::TableCatalogue::find(QString::fromLatin1(table));
                if (!layout || !vm::archive::TableProcedure(model, noRetry).apply(*layout).empty())
                    throw std::runtime_error(std::string("table not made: ") + table);
            }
            return p;
        }();
        return path;
    }

    // Adds a row as the program does; returns its Indice when the table numbers one.
    std::int64_t add(const char *table, Campi values) const
    {
        vm::db::Recordset rs = db.openTable(QString::fromLatin1(table));
        rs.addNew();
        for (const auto &[field, value] : values)
            rs.setValue(QString::fromLatin1(field), value);
        const std::int64_t indice = rs.hasField(QStringLiteral("Indice")) ? rs.value(QStringLiteral("Indice")).toLong() : 0;
        rs.update();
        return indice;
    }

    void documento(const QString &tipo, const char *data, const vm::db::Value &numero) const
    {
        add("Testate", {{"TipoDoc", tipo}, {"DataDoc", giorno(data)}, {"NroDoc", numero}});
    }
    void gruppo(const QString &nome, int slot, const QString &tipo) const
    {
        add("TabellaDocumenti", {{"Gruppo", nome}, {"IndiceGruppo", slot}, {"TipoDoc", tipo}});
    }

    // A payment term as the form stores it.
    void termine(const QString &descrizione, int rate, const QString &ripartizione, int mesiDaPrima = 0, int giorniDaPrima = 0,
                 int mesiTra = 0, int giorniTra = 0, const QString &decorrenza = QStringLiteral("Data fattura")) const
    {
        add("TabellaPagamenti", {{"DescrizionePagamento", descrizione}, {"Nota", QString()}, {"NumeroDiRate", rate},
                                 {"GiorniTraRate", giorniTra}, {"DecorrenzaRate", decorrenza}, {"MesiTraRate", mesiTra},
                                 {"GiorniDaPrimaRata", giorniDaPrima}, {"MesiDaPrimaRata", mesiDaPrima},
                                 {"RipartizioneIva", ripartizione}, {"SegnaPagato", 0}, {"InStampaRiba", 0}});
    }

    // One row of Pagamenti of a document: kind, due date and the fields given.
    std::int64_t pagamento(const vm::db::Value &tipoPagamento, const QString &tipoDoc, const char *dataDoc, int nroDoc,
                           const vm::db::Value &scadenza, Campi altri = {}) const
    {
        const std::int64_t indice = add("Pagamenti", {{"TipoDiPagamento", tipoPagamento}, {"TipoDoc", tipoDoc},
                                                      {"DataDoc", giorno(dataDoc)}, {"NroDoc", nroDoc},
                                                      {"DataScadenzaRata", scadenza}});
        for (const auto &[field, value] : altri)
            db.execute(QStringLiteral("UPDATE Pagamenti SET %1 = ? WHERE Indice = ?").arg(QString::fromLatin1(field)),
                       {value, indice});
        return indice;
    }

    // The rows of Pagamenti, in the order written, with the fields asked for joined by "|" (money
    // in cents, dates dd/mm/yyyy, Null as "NULL").
    QStringList righe(const QString &campi, const QString &condizione = QStringLiteral("1 = 1")) const
    {
        return righeQuery(db, QStringLiteral("SELECT %1 FROM Pagamenti WHERE %2 ORDER BY Indice").arg(campi, condizione));
    }

    QTemporaryDir dir;
    vm::shared::StatoGlobale stato;
    Avvisi avvisi;
    vm::shared::GestoreErrori errori{stato, avvisi};
    vm::db::Database db;
};

} // namespace vm::documents::test
