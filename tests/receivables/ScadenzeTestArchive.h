/*
 * Gives each test an archive file of its own that already holds the extra tables, and helpers that
 * fill it with rows. The constructor runs after the base has opened its archive, and swaps that
 * file for a copy of the extended model. modello() hides the base function of the same name and
 * builds on its result. Instalments and settlements both go into Pagamenti and share no key: a
 * test ties them by passing the same type, date, number and due date.
 */
#pragma once

// The document tables of the documents' test archive, with the companies and the guests' registry
// beside them: what the receivables read and write. Its own model is made once per test program;
// each test's archive starts as a copy.

#include "documents/DocumentsTestArchive.h"

namespace vm::receivables::test {

using vm::documents::test::Campi;
using vm::documents::test::giorno;

class ScadenzeTestArchive : public vm::documents::test::DocumentsTestArchive
{
public:
    ScadenzeTestArchive()
    {
        const QString percorso = stato.programma.PercorsoArchivio;
        // The order matters: the handle is released before its file is replaced, and QFile::copy
        // fails when the target exists, so the old file is removed first.
        db.close();
        QFile::remove(percorso);
        if (!QFile::copy(modello(), percorso))
            throw std::runtime_error("model archive not copied");
        // QFile::copy carries over the source's permissions, so write access is set explicitly.
        QFile::setPermissions(percorso, QFile::ReadOwner | QFile::WriteOwner);
        db = vm::db::Database::open(percorso);
    }

    static QString modello()
    {
        static QTemporaryDir cartella;
        // The static initialiser runs the lambda on the first call only; cartella is static too,
        // so the directory outlives every copy made from it.
        static const QString path = [] {
            const QString p = cartella.filePath(QStringLiteral("Archivio.mdb"));
            if (!QFile::copy(DocumentsTestArchive::modello(), p))
                throw std::runtime_error("model archive not copied");
            QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner);
            const vm::db::Database model = vm::db::Database::open(p);
            const vm::archive::LockRetry noRetry(0, {});
            for (const char *table : {"ConfigurazioneMultiAzienda", "TabellaAnagrafiche", "Variabili"}) {
                const vm::archive::TableLayout *layout = vm::archive::TableCatalogue::find(QString::fromLatin1(table));
                // A name missing from the catalogue, or a non-empty result from apply, stops the
                // set-up here.
                if (!layout || !vm::archive::TableProcedure(model, noRetry).apply(*layout).empty())
                    throw std::runtime_error(std::string("table not made: ") + table);
            }
            return p;
        }();
        return path;
    }

    // An instalment row of a document ("DocumentoNew"), open, of a customer.
    std::int64_t rata(const QString &tipo, const char *data, int numero, const char *scadenza, double importo,
                      const QString &cliente = QStringLiteral("ROSSI MARIO"), Campi altri = {}) const
    {
        const std::int64_t indice =
            pagamento(QStringLiteral("DocumentoNew"), tipo, data, numero, giorno(scadenza),
                      {{"ImportoFattura", importo}, {"ImportoSaldo", 0.0}, {"Saldato", QStringLiteral("Credito")},
                       {"DesCliente", cliente}, {"CodCliente", QStringLiteral("7")}, {"TipoCliFor", QStringLiteral("CLIENTE")},
                       {"DescrizionePagamento", QStringLiteral("Rimessa Diretta")}});
        // Applied after the insert, so a field given here replaces the default: {"Saldato",
        // "Saldato"} turns the open row into a settled one. Column names cannot be bound as
        // parameters, hence the arg().
        for (const auto &[field, value] : altri)
            db.execute(QStringLiteral("UPDATE Pagamenti SET %1 = ? WHERE Indice = ?").arg(QString::fromLatin1(field)), {value, indice});
        return indice;
    }
    // A settlement registered against an instalment ("Scadenze").
    std::int64_t saldo(const QString &tipo, const char *data, int numero, const char *scadenza, double importo,
                       const QString &statoRiga = QStringLiteral("Credito"), const QString &cliente = QStringLiteral("ROSSI MARIO")) const
    {
        // The amount goes in ImportoSaldo with ImportoFattura at zero, so sums over both rows give
        // the residual: 100 due less 60 and 40 settled leaves 0. The settlement day is the
        // document's own date.
        return pagamento(QStringLiteral("Scadenze"), tipo, data, numero, giorno(scadenza),
                         {{"ImportoFattura", 0.0}, {"ImportoSaldo", importo}, {"Saldato", statoRiga}, {"DesCliente", cliente},
                          {"DataSaldo", giorno(data)}, {"TipoCliFor", QStringLiteral("CLIENTE")}});
    }
    // Writes the heading alone; a test that needs an instalment adds it with rata().
    void testata(const QString &tipo, const char *data, int numero, const QString &provincia,
                 const QString &azienda = QString()) const
    {
        add("Testate", {{"TipoDoc", tipo}, {"DataDoc", giorno(data)}, {"NroDoc", numero}, {"Provincia", provincia},
                        {"CodiceAzienda", azienda}});
    }
};

} // namespace vm::receivables::test
