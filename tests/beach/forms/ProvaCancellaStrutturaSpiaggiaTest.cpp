// The beach layout's whole delete after another workstation placed an umbrella on the layout the
// form shows, between its load and the command.
#include "beach/forms/MappaFormsTestSupport.h"

#include "beach/forms/F_ConfigurazioneSpiaggia.h"

#include "db/Database.h"

#include <QPushButton>
#include <QTest>

namespace vm::beach::test {

namespace {

class ProvaCancellaStrutturaSpiaggia : public MappaFormsTest
{
protected:
    void SetUp() override
    {
        MappaFormsTest::SetUp();
        spiaggia.dimensioni(10, 12);
    }
};

TEST_F(ProvaCancellaStrutturaSpiaggia, APlaceAddedElsewhereSinceTheLoadIsNotDeletedUnseen)
{
    // Umbrella 7 is stored before the form opens, so it belongs to the layout the form has loaded;
    // umbrella 8 does not.
    spiaggia.posto(QStringLiteral("01"), QStringLiteral("7"), 5, 5, 12615680);
    auto &f = forms.show<F_ConfigurazioneSpiaggia>();
    f.activateWindow();
    {
        // A second connection to the same archive file stands for the other workstation. The block
        // closes it, so the insert is over before the command runs.
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        altra.execute(QStringLiteral("INSERT INTO TabellaStrutturaSpiaggia (CodiceArticolo, Numero, ColoreArticolo, X, Y)"
                                     " VALUES ('01', '8', 12615680, 6, 5)"));
    }
    dialogs.setUnexpectedHandler([](const QString &) {}); // the mended form's refusal is recorded
    dialogs.expectMessage(QStringLiteral("ATTENZIONE! QUESTO COMANDO CANCELLERA' COMPLETAMENTE LA STRUTTURA DELLA SPIAGGIA!"))
        .answer(vm::ui::Answer::Ok);
    // The prompt shows the word to type and the scripted answer repeats it, so the command gets
    // past its confirmation.
    dialogs.expectInput(QStringLiteral("PER EFFETTUARE L'OPERAZIONE DI CANCELLAZIONE: hqlksnbp")).answerText(QStringLiteral("hqlksnbp"));
    QTest::mouseClick(f.Command15, Qt::LeftButton);
    // The rows are joined and the number is sought between its bars, so that an 18 or an 80 would
    // not pass for 8.
    EXPECT_TRUE(spiaggia.struttura().join(u',').contains(QStringLiteral("|8|")))
        << "umbrella 8, placed elsewhere after the load, deleted unseen; told: " << dialogs.texts().join(u'|').toStdString();
}

} // namespace

} // namespace vm::beach::test
