// The ISTAT and room situation prints, as the operator prints them, write into the shared archive
// only what they store of their own: the C/59 and the C/59 G the day's progressive number (when the
// operator associates a new one), nothing else; the month and the room situation nothing at all.
#include "authorities/forms/F_StampaIstat.h"
#include "authorities/forms/F_StampaSituazione.h"

#include "StampeAutoritaTest.h"

#include "authorities/ContenutoArchivio.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vm::authorities;
using vm::authorities::test::giorno;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

class StampeArchivioInvariatoForm : public test::StampeAutoritaTest
{
protected:
    void SetUp() override
    {
        StampeAutoritaTest::SetUp();
        archivio.camera(QStringLiteral("101"), 0, 0, 0, QStringLiteral("DOP"));
        const auto p = archivio.prenotazione();
        archivio.rigaCamera(p, QStringLiteral("101"), giorno(14, 7, 2025), giorno(17, 7, 2025));
        archivio.ospite("ITALIA", giorno(14, 7, 2025), giorno(17, 7, 2025),
                        {{"IndicePrenotazioneAssociata", p}, {"NroCameraCliente", QStringLiteral("101")}, {"Provincia", QStringLiteral("RM")},
                         {"ResidenzaIstat", QStringLiteral("Roma")}});
        archivio.ospite("Germania", giorno(15, 7, 2025), giorno(16, 7, 2025),
                        {{"IndicePrenotazioneAssociata", p}, {"NroCameraCliente", QStringLiteral("101")},
                         {"ResidenzaIstat", QStringLiteral("Germania")}});
    }

    QString path() const { return archivio.stato.programma.PercorsoArchivio; }
    // The archive now, with the change counter of its file.
    std::pair<test::ContenutoArchivio, quint32> ora() const { return {test::contenutoArchivio(archivio.db()), test::contatoreModifiche(path())}; }
    // What a print changed of the archive; with `numerazione`, TabellaNumerazioneIstat and the
    // catalogue's counter of its rows aside.
    static QString cambiato(const std::pair<test::ContenutoArchivio, quint32> &prima, const std::pair<test::ContenutoArchivio, quint32> &dopo,
                            bool numerazione = false)
    {
        test::ContenutoArchivio a = prima.first, b = dopo.first;
        if (numerazione)
            for (test::ContenutoArchivio *c : {&a, &b}) {
                c->erase(QStringLiteral("TabellaNumerazioneIstat"));
                (*c)[QStringLiteral("_vm_fields")].removeIf([](const QString &r) { return r.startsWith(u"TabellaNumerazioneIstat|"); });
            }
        return test::differenzeArchivio(a, b);
    }
    QStringList numeri() const
    {
        return archivio.righe(QStringLiteral("SELECT Numero, Data FROM TabellaNumerazioneIstat ORDER BY Indice"));
    }
    F_StampaIstat &istat()
    {
        F_StampaIstat &f = forms.show<F_StampaIstat>();
        f.activateWindow();
        return f;
    }
    // To the PDF printer, its notice expected after the questions already expected.
    void pdf(QCheckBox *box)
    {
        if (!box->isChecked())
            box->click();
        dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    }
};

TEST_F(StampeArchivioInvariatoForm, TheC59AndTheC59GStoreTheDaysNumberAndNothingElse)
{
    archivio.riga(QStringLiteral("TabellaNumerazioneIstat"), {{"Numero", QStringLiteral("9")}, {"Data", giorno(14, 7, 2025)}});
    F_StampaIstat &f = istat();
    ASSERT_EQ(f.DataRiferimento->text(), QStringLiteral("15/07/2025"));
    ASSERT_EQ(f.ProgressivoStampa->text(), QStringLiteral("10"));
    const auto prima = ora();
    dialogs.expectMessage(QStringLiteral("associare il numero progressivo: 10 a questa data: 15/07/2025 ?")).buttons(Buttons::YesNo)
        .icon(Icon::Question).answer(Answer::Yes);
    pdf(f.AbilitaStampaPdf);
    f.Command1->click();
    EXPECT_EQ(f.StampaGen.ReportFileName, QStringLiteral("StampaISTAT.rpt"));
    const auto dopoC59 = ora();
    EXPECT_EQ(numeri(), (QStringList{"9|14/07/2025", "10|15/07/2025"}));
    EXPECT_EQ(cambiato(prima, dopoC59, true), QString());

    // The same day again, with its number: nothing stored, the file not written.
    f.Oggi->click();
    pdf(f.AbilitaStampaPdf);
    f.Command1->click();
    EXPECT_EQ(cambiato(dopoC59, ora()), QString());
    EXPECT_EQ(ora().second, dopoC59.second) << "the archive file was written";

    // The C/59 G of the day, its number already associated: nothing stored.
    f.Modello_C_59_G->click();
    f.Oggi->click();
    pdf(f.AbilitaStampaPdf);
    f.Command1->click();
    EXPECT_EQ(f.StampaGen.ReportFileName, QStringLiteral("StampaISTAT_C_59_G.rpt"));
    EXPECT_EQ(cambiato(dopoC59, ora()), QString());
    EXPECT_EQ(ora().second, dopoC59.second) << "the archive file was written";
}

TEST_F(StampeArchivioInvariatoForm, TheMonthAndTheRoomSituationStoreNothing)
{
    F_StampaIstat &f = istat();
    const auto prima = ora();
    pdf(f.AbilitaStampaPdfMese);
    f.StampaMese->click();
    EXPECT_EQ(f.StampaGen.ReportFileName, QStringLiteral("StampaMeseISTAT.rpt"));
    EXPECT_EQ(cambiato(prima, ora()), QString());
    EXPECT_EQ(ora().second, prima.second) << "the archive file was written";
    f.Fine->click();

    F_StampaSituazione &s = forms.show<F_StampaSituazione>();
    s.activateWindow();
    const auto primaSituazione = ora();
    if (!s.AbilitaStampaPdf->isChecked())
        QTest::mouseClick(s.Picture1, Qt::LeftButton);
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    s.Command1->click();
    EXPECT_EQ(s.StampaGen.ReportFileName, QStringLiteral("StampaSituazioneCamere.rpt"));
    EXPECT_EQ(cambiato(primaSituazione, ora()), QString());
    EXPECT_EQ(ora().second, primaSituazione.second) << "the archive file was written";
}

} // namespace
