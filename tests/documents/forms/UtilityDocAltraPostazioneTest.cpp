// The document utilities' "Cancella" deletes the documents the count showed, as it read them:
// one another workstation changed since, or stored within the selection after the count, stays and
// is named; the others go.
#include "documents/forms/UtilityDoc.h"

#include "DocumentoFormTest.h"

#include "db/Database.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vm::documents::test {

namespace {

class UtilityDocAltraPostazione : public DocumentoFormTest
{
protected:
    UtilityDocAltraPostazione()
    {
        for (const auto &[data, numero, nome] : {std::tuple("10/05/2024", 12, "ROSSI MARIO"), std::tuple("11/05/2024", 13, "VERDI"),
                                                 std::tuple("11/05/2024", 15, "NERI")})
            archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno(data)}, {"NroDoc", numero},
                                     {"RagSociale", QString::fromLatin1(nome)}});
    }
    // The utilities opened from invoice 12, the upper number bound emptied: all three counted.
    UtilityDoc &contati()
    {
        stato().fattura.RichiestaApriDocumento = QStringLiteral("CercaDoc");
        stato().fattura.TipoDocumentoDaAprire = QStringLiteral("Fattura");
        stato().fattura.DataDocumentoDaAprire = QStringLiteral("10/05/2024");
        stato().fattura.NumeroDocumentoDaAprire = QStringLiteral("12");
        DocumentoNew_E &documento = apri();
        documento.Utility->click();
        settle();
        UtilityDoc *f = forms.find<UtilityDoc>();
        EXPECT_NE(f, nullptr);
        f->activateWindow();
        f->aNro->setFocus();
        f->aNro->selectAll();
        QTest::keyClick(f->aNro, Qt::Key_Delete);
        EXPECT_EQ(f->NroDocSel->text(), QStringLiteral("Documenti Selezionati: 3"));
        return *f;
    }
    static void altrove(const QString &percorso, const QString &sql, const vm::db::Params &parametri = {})
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(percorso);
        altra.execute(sql, parametri);
    }
};

// Counted 12, 13, 15; then invoice 13's customer corrected and invoice 14 stored elsewhere. "SI":
// 12 and 15 go; 13 stays as corrected, 14 stays; both named.
TEST_F(UtilityDocAltraPostazione, TheDeleteLeavesADocumentChangedOrStoredElsewhereAfterTheCountAndNamesIt)
{
    UtilityDoc &f = contati();
    const QString percorso = stato().programma.PercorsoArchivio;
    altrove(percorso, QStringLiteral("UPDATE Testate SET RagSociale = 'VERDI CARLA' WHERE NroDoc = 13"));
    altrove(percorso, QStringLiteral("INSERT INTO Testate (Indice, TipoDoc, DataDoc, NroDoc, RagSociale)"
                                     " SELECT max(Indice) + 1, 'Fattura', ?, 14, 'BIANCHI' FROM Testate"),
            {giorno("12/05/2024")});

    dialogs.expectInput(QStringLiteral("Confermare scrivendo SI ")).answerText(QStringLiteral("SI"));
    dialogs.expectMessage(QStringLiteral("Procedura Terminata\n"
                                         "Documenti non cancellati perché modificati o cancellati da un'altra postazione: 1\n"
                                         "- Fattura del 11/05/2024 n.ro 13\n"
                                         "Documenti inseriti da un'altra postazione dopo il conteggio, non cancellati: 1\n"
                                         "- Fattura del 12/05/2024 n.ro 14"));
    f.Command1->setFocus();
    QTest::keyClick(f.Command1, Qt::Key_Space);
    settle();
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(righe(QStringLiteral("SELECT NroDoc, RagSociale FROM Testate ORDER BY NroDoc")),
              (QStringList{"13|VERDI CARLA", "14|BIANCHI"}))
        << "12 and 15 deleted as counted; 13 and 14 left as the other workstation stored them";
}

// A counted document deleted elsewhere: nothing to delete, counted as left; the rest go.
TEST_F(UtilityDocAltraPostazione, ADocumentDeletedElsewhereAfterTheCountIsCountedAsLeft)
{
    UtilityDoc &f = contati();
    altrove(stato().programma.PercorsoArchivio, QStringLiteral("DELETE FROM Testate WHERE NroDoc = 15"));
    dialogs.expectInput(QStringLiteral("Confermare scrivendo SI ")).answerText(QStringLiteral("SI"));
    dialogs.expectMessage(QStringLiteral("Procedura Terminata\n"
                                         "Documenti non cancellati perché modificati o cancellati da un'altra postazione: 1"));
    f.Command1->click();
    settle();
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_TRUE(righe(QStringLiteral("SELECT NroDoc FROM Testate")).isEmpty());
}

} // namespace

} // namespace vm::documents::test
