#pragma once

// The document engine on a test archive: the document tables, the VAT table at its defaults
// (slot 1 = 20, slot 2 = 10, ...), the numbering group "Fatturazione" of "Fattura" and
// "Fattura Differita", a fixed today (15/03/2025) and a scripted dialog service that answers
// from a queue and fails the test on a prompt that was not announced.

#include "documents/AliquoteIva.h"
#include "documents/DialoghiDocumento.h"
#include "documents/ModelloDocumento.h"
#include "documents/MotoreDocumento.h"

#include "DocumentsTestArchive.h"

#include "core/FixedClock.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace vm::documents::test {

class DialoghiScriptati : public DialoghiDocumento
{
public:
    enum class Tipo { Domanda, Messaggio, Notifica };

    // Announces the next prompt: its kind, a part of its text, the answer to a question and what
    // happens meanwhile (another workstation at work while the operator reads the question).
    DialoghiScriptati &attendi(Tipo tipo, const QString &contiene, bool risposta = true, std::function<void()> intanto = {})
    {
        m_coda.push_back({tipo, contiene, risposta, std::move(intanto)});
        return *this;
    }

    ~DialoghiScriptati() override
    {
        for (const Attesa &a : m_coda)
            ADD_FAILURE() << "prompt announced but never shown: " << a.contiene.toStdString();
    }

    bool domanda(const QString &testo, Icona icona) override { return prendi(Tipo::Domanda, testo, icona); }
    void messaggio(const QString &testo, Icona icona, const QString & = QString()) override { prendi(Tipo::Messaggio, testo, icona); }
    void notifica(const QString &testo) override { prendi(Tipo::Notifica, testo, Icona::Nessuna); }
    bool conferma(const QString &testo, Icona icona, const QString & = QString()) override
    {
        return prendi(Tipo::Domanda, testo, icona);
    }
    void occupato() override { ++occupati; }

    QStringList testi;
    QList<Icona> icone;
    int occupati = 0;

private:
    struct Attesa {
        Tipo tipo;
        QString contiene;
        bool risposta;
        std::function<void()> intanto;
    };

    bool prendi(Tipo tipo, const QString &testo, Icona icona)
    {
        testi << testo;
        icone << icona;
        if (m_coda.empty() || m_coda.front().tipo != tipo || !testo.contains(m_coda.front().contiene)) {
            ADD_FAILURE() << "unexpected prompt: " << testo.toStdString();
            return false;
        }
        Attesa a = std::move(m_coda.front());
        m_coda.pop_front();
        if (a.intanto)
            a.intanto();
        return a.risposta;
    }

    std::deque<Attesa> m_coda;
};

// A line as the operator types it: description, quantity, VAT-inclusive price, rate, discount.
inline RigaFatt riga(const QString &descrizione, const QString &qta, const QString &prezzo, const QString &iva,
                     const QString &sconto = QString())
{
    RigaFatt r;
    r[ColDescrizione] = descrizione;
    r[ColQta] = qta;
    r[ColPrezzoIvaInclusa] = prezzo;
    r[ColIva] = iva;
    r[ColScontoArt] = sconto;
    return r;
}

// Invoice 12 of 31/12/2024, without lines.
inline ModelloDocumento fattura12()
{
    ModelloDocumento doc;
    doc.TipoDoc = QStringLiteral("Fattura");
    doc.DataDoc = QStringLiteral("31/12/2024");
    doc.NroDoc = QStringLiteral("12");
    return doc;
}

// The lines of the worked example: 2 × 12,20 at 20 %, 3 × 5,50 at 10 % less 10 %, 1 × 4,00 at 0 %.
inline std::vector<RigaFatt> righeEsempio()
{
    return {riga(QStringLiteral("Pranzo"), QStringLiteral("2"), QStringLiteral("12,20"), QStringLiteral("20")),
            riga(QStringLiteral("Bibite"), QStringLiteral("3"), QStringLiteral("5,50"), QStringLiteral("10"), QStringLiteral("10")),
            riga(QStringLiteral("Giornale"), QStringLiteral("1"), QStringLiteral("4,00"), QStringLiteral("0"))};
}

class MotoreTest : public ::testing::Test
{
protected:
    using Tipo = DialoghiScriptati::Tipo;

    MotoreTest()
    {
        const vm::archive::LockRetry noRetry(0, {});
        vm::archive::TableProcedure(archivio.db, noRetry).apply(*vm::archive::TableCatalogue::find(QStringLiteral("Righe")));
        archivio.stato.fattura.AliquoteIva = vm::documents::AliquoteIva::Predefinite;
        archivio.stato.configurazione.SiglaImposta = QStringLiteral("Iva");
        archivio.stato.configurazione.DescrizioneImposta = QStringLiteral("Iva");
        archivio.gruppo(QStringLiteral("Fatturazione"), 0, fattura);
        archivio.gruppo(QStringLiteral("Fatturazione"), 1, QStringLiteral("Fattura Differita"));
    }

    // The key of the shown document, as the operator types it.
    void chiave(const QString &tipo, const QString &data, const QString &numero)
    {
        motore.doc.TipoDoc = tipo;
        motore.doc.DataDoc = data;
        motore.doc.NroDoc = numero;
    }

    // Invoice 7 of 10/03/2025 for Rossi Mario, on the payment term given (already in the table),
    // three lines of 1 × 100,00 at 10 %, stored by this engine.
    void fatturaSetteRegistrata(const QString &termine)
    {
        chiave(fattura, QStringLiteral("10/03/2025"), QStringLiteral("7"));
        motore.doc.RagSociale = QStringLiteral("Rossi Mario");
        motore.doc.Pagamento = termine;
        for (int r = 1; r <= 3; ++r)
            motore.doc.RigheFatt.push_back(riga(QStringLiteral("Voce %1").arg(r), QStringLiteral("1"), QStringLiteral("100,00"),
                                                QStringLiteral("10")));
        motore.doc.DocumentoModificato = true;
        dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
        ASSERT_TRUE(motore.Registra_Click().registrato);
    }

    // The rows of a query, each "a|b|c": Null as NULL, numbers in cents, dates dd/mm/yyyy.
    QStringList righe(const QString &sql, const vm::db::Params &params = {}) const
    {
        return righeQuery(archivio.db, sql, params);
    }
    std::int64_t conta(const QString &tabella) const
    {
        return archivio.db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabella)).toLong();
    }

    // A document stored as another workstation stores it: its header and its lines.
    void registrato(const QString &tipo, const char *data, int numero, std::initializer_list<const char *> descrizioni = {}) const
    {
        archivio.documento(tipo, data, numero);
        int r = 0;
        for (const char *d : descrizioni)
            archivio.add("Righe", {{"TipoDoc", tipo}, {"DataDoc", giorno(data)}, {"NroDoc", numero}, {"RigaDoc", ++r},
                                   {"Descrizione", QString::fromUtf8(d)}, {"Qta", 1}, {"PrezzoIvaInclusa", 10.0}, {"Iva", 20}});
    }

    const QString fattura = QStringLiteral("Fattura");
    DocumentsTestArchive archivio;
    vm::core::FixedClock oggi{giorno("15/03/2025")};
    DialoghiScriptati dialoghi;
    MotoreDocumento motore{archivio.stato, archivio.errori, dialoghi};
};

} // namespace vm::documents::test
