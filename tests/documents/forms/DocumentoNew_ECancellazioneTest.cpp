// The document form's delete when another workstation changed the document shown, or added to
// it, between its loading and the delete: nothing is deleted, the operator is told naming the
// document and offered to read it again; read again, the delete goes.
#include "DocumentoFormTest.h"

#include <QPushButton>

#include <functional>

namespace vm::documents::test {
namespace {

using vm::ui::Answer;

struct CasoCancellazione {
    const char *nome;
    const char *altrove; // what the other workstation wrote, as SQL; none: nothing
    bool ricarica;       // the answer to the offer to read the document again
};

class DocumentoNew_ECancellazione : public DocumentoFormTest, public ::testing::WithParamInterface<CasoCancellazione>
{
protected:
    // "Cancella" pressed and its question answered Yes; then what `poi` expects.
    void cancella(DocumentoNew_E &f, const std::function<void()> &poi = {})
    {
        dialogs.expectMessage(QStringLiteral("Attenzione L'operazione Cancella in modo definitivo il Documento Continuare?"))
            .answer(Answer::Yes);
        if (poi)
            poi();
        f.Cancella->setFocus();
        QTest::keyClick(f.Cancella, Qt::Key_Space);
        settle();
    }

    // The refusal naming the document, and the offer to read it again answered `ricarica`.
    void rifiuto(bool ricarica)
    {
        dialogs.expectMessage(QStringLiteral("Attenzione, il documento Fattura del 02/01/2025 n.ro 1 è stato modificato da un'altra "
                                             "postazione dopo la sua apertura: ricaricarlo prima di eliminarlo."));
        dialogs.expectMessage(QStringLiteral("Ricaricare il documento Fattura del 02/01/2025 n.ro 1 dall'archivio? Le modifiche non "
                                             "registrate andranno perse."))
            .answer(ricarica ? Answer::Yes : Answer::No);
    }

    QStringList documento() const
    {
        return righe(QStringLiteral("SELECT 'T', Indirizzo FROM Testate UNION ALL SELECT 'R', Descrizione FROM Righe ORDER BY 1, 2"));
    }
};

TEST_P(DocumentoNew_ECancellazione, WhatCameSinceTheLoadStopsTheDelete)
{
    const CasoCancellazione &caso = GetParam();
    DocumentoNew_E &f = apriFatturaUno();
    if (caso.altrove) {
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        altra.execute(QString::fromLatin1(caso.altrove));
        const QStringList scrittoAltrove = documento();
        cancella(f, [&] { rifiuto(caso.ricarica); });
        EXPECT_TRUE(dialogs.pending().isEmpty());
        EXPECT_EQ(documento(), scrittoAltrove) << "nothing deleted";
        if (!caso.ricarica) {
            // Told again until the document is read again.
            cancella(f, [&] { rifiuto(true); });
            EXPECT_TRUE(dialogs.pending().isEmpty());
            EXPECT_EQ(documento(), scrittoAltrove);
        }
        EXPECT_EQ(f.Indirizzo->text(), righe(QStringLiteral("SELECT Indirizzo FROM Testate")).value(0)) << "the stored document shown";
    }
    // As stored now, the delete goes with its lines.
    cancella(f);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(documento(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casi, DocumentoNew_ECancellazione,
    ::testing::Values(CasoCancellazione{"NothingElsewhere", nullptr, false},
                      CasoCancellazione{"TheHeaderChanged", "UPDATE Testate SET Indirizzo = 'Altrove'", true},
                      CasoCancellazione{"ALineChanged", "UPDATE Righe SET Descrizione = 'Colazione'", false},
                      CasoCancellazione{"ALineAdded",
                                        "INSERT INTO Righe (IndiceRiga, TipoDoc, DataDoc, NroDoc, RigaDoc, Descrizione) "
                                        "SELECT IndiceRiga + 100, TipoDoc, DataDoc, NroDoc, 2, 'Cena' FROM Righe",
                                        true}),
    [](const ::testing::TestParamInfo<CasoCancellazione> &caso) { return std::string(caso.param.nome); });

} // namespace
} // namespace vm::documents::test
