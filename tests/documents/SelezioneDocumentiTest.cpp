/*
 * Checks the selection of documents by typed criteria and the bulk deletion that works on it. The
 * selection is built from the texts of the form's boxes, and its keys and count are compared for a
 * fixed set of documents. The deletion takes the selection together with the rows read from it
 * beforehand, reports progress through a callback, and returns counts that the tests compare with
 * what is left in the tables.
 */
#include "documents/CancellazioneDocumenti.h"
#include "documents/SelezioneDocumenti.h"

#include "MotoreTestSupport.h"

#include <gtest/gtest.h>

using vm::documents::CancellazioneDocumenti;
using vm::documents::SelezioneDocumenti;
using vm::documents::test::giorno;
using vm::documents::test::MotoreTest;

namespace {

class DocumentSelection : public MotoreTest
{
protected:
    DocumentSelection()
    {
        const vm::archive::LockRetry noRetry(0, {});
        // The guest registry has to be created here, because the test of the names adds rows to
        // it.
        vm::archive::TableProcedure(archivio.db, noRetry).apply(*vm::archive::TableCatalogue::find(QStringLiteral("TabellaAnagrafiche")));
        testata(fattura, "12/05/2024", 12, "ROSSI MARIO");
        testata(fattura, "13/05/2024", 13, "L'OSTE");
        testata(fattura, "02/01/2025", 1, "ROSSI MARIO");
        testata(QStringLiteral("Bolla"), "12/05/2024", 12, "ROSSI MARIO");
        // Number 0 is there to show that a selection passes over it even when no lower bound is
        // given.
        testata(fattura, "14/05/2024", 0, "SENZA NUMERO");
    }

    // Writes a header alone, without lines or payments, so these documents leave nothing else in
    // the tables.
    void testata(const QString &tipo, const char *data, int numero, const char *nome) const
    {
        archivio.add("Testate",
                     {{"TipoDoc", tipo}, {"DataDoc", giorno(data)}, {"NroDoc", numero}, {"RagSociale", QString::fromUtf8(nome)}});
    }
    QStringList chiavi(const SelezioneDocumenti &s) const
    {
        QStringList out;
        for (const auto &k : s.chiavi(archivio.db))
            out << k.TipoDoc + u' ' + k.DataDoc.toDateText() + u' ' + QString::number(k.NroDoc);
        return out;
    }
};

struct CasoSelezione {
    const char *nome;
    // Kept as text, as typed in the boxes, so that blanks, impossible dates and words can be tried
    // as well.
    const char *tipo, *daData, *aData, *daNro, *aNro, *ragSociale;
    QStringList attesi;
};

TEST_F(DocumentSelection, EachFilledBoxAddsItsCondition)
{
    // A blank type, an upper number of 0, "abc" and 31/02/2024 all set no bound. The customer is
    // compared as a whole and without regard to case: "l'oste" finds L'OSTE, while "ROSSI" does
    // not find ROSSI MARIO. Results come by date, and on the same date Bolla precedes Fattura.
    const CasoSelezione casi[] = {
        {"the document on screen", "Fattura", "01/01/2024", "31/12/2024", "12", "12", "", {"Fattura 12/05/2024 12"}},
        {"every type", "  ", "01/01/2024", "31/12/2024", "12", "12", "", {"Bolla 12/05/2024 12", "Fattura 12/05/2024 12"}},
        {"no number bounds, never a document numbered 0", "Fattura", "01/01/2024", "31/12/2024", "", "0", "",
         {"Fattura 12/05/2024 12", "Fattura 13/05/2024 13"}},
        {"a date that is no date sets no bound", "Fattura", "31/02/2024", "", "abc", "", "",
         {"Fattura 12/05/2024 12", "Fattura 13/05/2024 13", "Fattura 02/01/2025 1"}},
        {"the customer with an apostrophe", "", "", "", "", "", "l'oste", {"Fattura 13/05/2024 13"}},
        {"the customer's name whole", "", "", "", "", "", "ROSSI", {}},
        {"a number range", "Fattura", "", "", "2", "12", "", {"Fattura 12/05/2024 12"}},
    };
    for (const CasoSelezione &c : casi) {
        SCOPED_TRACE(c.nome);
        const SelezioneDocumenti s = SelezioneDocumenti::daCampi(QString::fromUtf8(c.tipo), QString::fromUtf8(c.daData),
                                                                 QString::fromUtf8(c.aData), QString::fromUtf8(c.daNro),
                                                                 QString::fromUtf8(c.aNro), QString::fromUtf8(c.ragSociale));
        EXPECT_EQ(chiavi(s), c.attesi);
        // The count must agree with the list of keys for the same criteria.
        EXPECT_EQ(s.conta(archivio.db), c.attesi.size());
    }
    EXPECT_EQ(SelezioneDocumenti::TestoConteggio(1), QStringLiteral("Documenti Selezionati: 1"));
    EXPECT_EQ(SelezioneDocumenti::TestoConteggio(0), QStringLiteral("Nessun Documento Selezionato"));
}

TEST_F(DocumentSelection, TheNamesComeFromTheGuestRegistry)
{
    for (const char *nome : {"ZETA", "L'OSTE", "ALFA", "MARE"})
        archivio.add("TabellaAnagrafiche", {{"RagSociale", QString::fromUtf8(nome)}});
    // The text is a starting point in the sorted names, not a prefix filter: MARE and ZETA follow
    // L'OSTE, and ALFA comes before it and is left out.
    EXPECT_EQ(SelezioneDocumenti::NomiAnagrafica(archivio.db, QStringLiteral("L'")), (QStringList{"L'OSTE", "MARE", "ZETA"}));
}

class BulkDelete : public DocumentSelection
{
protected:
    // Puts headers, lines (marked R) and payments in one sorted list, so a row left behind in any
    // of the three tables shows up in the comparison.
    QStringList tutto() const
    {
        return righe(QStringLiteral("SELECT TipoDoc, NroDoc FROM Testate UNION ALL SELECT 'R', RigaDoc FROM Righe "
                                    "UNION ALL SELECT TipoDiPagamento, Saldato FROM Pagamenti ORDER BY 1, 2"));
    }
    CancellazioneDocumenti cancellazione{archivio.stato, archivio.errori, dialoghi};
};

TEST_F(BulkDelete, EveryDocumentGoesWithItsLinesAndInstalmentsAndItsSettlementsAreOpenAgain)
{
    registrato(fattura, "20/05/2024", 20, {"Camera", "Cena"});
    archivio.pagamento(QStringLiteral("DocumentoNew"), fattura, "20/05/2024", 20, giorno("20/06/2024"));
    archivio.pagamento(QStringLiteral("Scadenze"), fattura, "20/05/2024", 20, giorno("20/06/2024"),
                       {{"Saldato", QStringLiteral("Saldato")}});
    // The year 2024 takes in numbers 12, 13 and 20 of this type. Number 0, number 1 of 2025 and
    // the Bolla stay outside.
    const SelezioneDocumenti s = SelezioneDocumenti::daCampi(fattura, QStringLiteral("01/01/2024"), QStringLiteral("31/12/2024"),
                                                             QString(), QString(), QString());
    QList<int> avanzamento;
    const CancellazioneDocumenti::Esito esito = cancellazione.cancella(s, s.leggi(archivio.db), [&](int fatti, int totale) {
        EXPECT_EQ(totale, 3);
        avanzamento << fatti;
    });
    EXPECT_EQ(esito.cancellati, 3);
    EXPECT_EQ(avanzamento, (QList<int>{1, 2, 3}));
    // Asked nothing: the warning of the utilities form stands for the questions.
    EXPECT_TRUE(dialoghi.testi.isEmpty());
    // The settlement row outlives its document, with Saldato turned into Credito, while the
    // DocumentoNew row is gone.
    EXPECT_EQ(tutto(), (QStringList{"Bolla|12", "Fattura|0", "Fattura|1", "Scadenze|Credito"}));
}

TEST_F(BulkDelete, ADocumentChangedMeanwhileIsLeftAlone)
{
    const SelezioneDocumenti s = SelezioneDocumenti::daCampi(QString(), QString(), QString(), QString(), QString(),
                                                             QStringLiteral("ROSSI MARIO"));
    // Another workstation renames the customer of the second document while the first is
    // deleted: the second's deletion checks it again.
    bool rinominato = false;
    // The rows are read before the deletion starts, so the rename made in the first callback
    // leaves the copy of Fattura 12 out of date. The Bolla of the same day is deleted first, then
    // Fattura 12 is found changed and skipped, and Fattura 1 of 2025 is still deleted.
    const CancellazioneDocumenti::Esito esito = cancellazione.cancella(s, s.leggi(archivio.db), [&](int, int) {
        if (!rinominato)
            archivio.db.execute(QStringLiteral("UPDATE Testate SET RagSociale = 'VERDI' WHERE NroDoc = 12 AND TipoDoc = 'Fattura'"));
        rinominato = true;
    });
    // The three selected documents are all accounted for: two deleted and one excluded, which is
    // also named in modificati.
    EXPECT_EQ(esito.selezionati, 3);
    EXPECT_EQ(esito.cancellati, 2);
    EXPECT_EQ(esito.esclusi, 1);
    EXPECT_EQ(esito.modificati, QStringList{QStringLiteral("Fattura del 12/05/2024 n.ro 12")});
    EXPECT_EQ(tutto(), (QStringList{"Fattura|0", "Fattura|12", "Fattura|13"}));
}

TEST_F(BulkDelete, AReadOnlyUserDeletesNothing)
{
    archivio.stato.programma.UtenteCorrente = QStringLiteral("mario");
    archivio.stato.permessi.PermessoDocumentiSoloLettura = true;
    const QStringList prima = tutto();
    // The expected dialog is queued before the call that shows it.
    dialoghi.attendi(Tipo::Messaggio, QStringLiteral("non ha il permesso per questa operazione"));
    const CancellazioneDocumenti::Esito esito = cancellazione.cancella(SelezioneDocumenti(), SelezioneDocumenti().leggi(archivio.db));
    // permessa tells a refusal apart from a selection that merely found nothing to delete.
    EXPECT_FALSE(esito.permessa);
    EXPECT_EQ(tutto(), prima);
}

} // namespace
