// What the document form shows once a save has gone through after another workstation changed
// the document shown (the operator answering Yes): the same as the operator's own reload of it
// right after, the lines and the totals included.
#include "DocumentoFormTest.h"

#include <QPushButton>

namespace vm::documents::test {
namespace {

class DocumentoNew_ERicarica : public DocumentoFormTest
{
protected:
    // Every cell of the lines' grid, the totals and the header's boxes the tests change.
    static QStringList mostrato(const DocumentoNew_E &f)
    {
        QStringList out;
        for (int r = 0; r < f.RigheFatt->rows(); ++r) {
            QStringList celle;
            for (int c = 0; c < f.RigheFatt->cols(); ++c)
                celle << f.RigheFatt->textMatrix(r, c);
            out << celle.join(u'|');
        }
        out << f.txtTotale->text() << f.Indirizzo->text();
        return out;
    }
};

TEST_F(DocumentoNew_ERicarica, AfterASaveOverAnotherWorkstationsChangeTheFormShowsWhatItsReloadShows)
{
    const struct {
        const char *caso;
        const char *altrove;
    } casi[] = {
        {"a line changed", "UPDATE Righe SET Descrizione = 'Colazione', Qta = 3"},
        {"a line added", "INSERT INTO Righe (IndiceRiga, TipoDoc, DataDoc, NroDoc, RigaDoc, Descrizione, Qta, PrezzoIvaInclusa, Iva) "
                         "SELECT IndiceRiga + 100, TipoDoc, DataDoc, NroDoc, 2, 'Cena', 2, 30, 10 FROM Righe"},
        {"the line taken out", "DELETE FROM Righe"},
    };
    DocumentoNew_E &f = apriFatturaUno();
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        scrivi(f.Indirizzo, QStringLiteral("Via ") + QString::fromLatin1(c.caso));
        {
            const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
            altra.execute(QString::fromLatin1(c.altrove));
        }
        dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un Documento già esistente. Continuare?"))
            .answer(vm::ui::Answer::Yes);
        vm::test::attendiDomanda(dialogs, QStringLiteral("il documento Fattura del 02/01/2025 n.ro 1"), false,
                                 {c.caso, vm::test::Altrove::Modifica, vm::test::Risposta::Si});
        f.Registra->setFocus();
        QTest::keyClick(f.Registra, Qt::Key_Space);
        settle();
        EXPECT_TRUE(dialogs.pending().isEmpty());
        EXPECT_FALSE(f.hasUnsavedChanges());
        const QStringList dopoIlSalvataggio = mostrato(f);
        EXPECT_EQ(righe(QStringLiteral("SELECT Descrizione FROM Righe")), QStringList{QStringLiteral("Camera")});

        f.Aggiorna->setFocus();
        QTest::keyClick(f.Aggiorna, Qt::Key_Space);
        settle();
        EXPECT_EQ(dopoIlSalvataggio, mostrato(f));
    }
}

} // namespace
} // namespace vm::documents::test
