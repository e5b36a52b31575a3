// Every caption, heading and value of the forms of the reports to the authorities is whole at the
// program's font, with the longest texts they show: the largest numbers their boxes take, and the
// longest names of the code tables the program ships (towns, states, documents, lodging types).
#include "AuthoritiesFormTest.h"

#include "authorities/CodesArchive.h"
#include "authorities/forms/F_ArchivioCodici.h"
#include "authorities/forms/F_InvioTelematico.h"
#include "authorities/forms/F_StampaIstat.h"
#include "authorities/forms/F_StampaSituazione.h"
#include "authorities/forms/Istat_Sitra.h"

#include "support/TestiInteri.h"

#include <QLineEdit>
#include <QRadioButton>

namespace vm::authorities::test {
namespace {

class TestiInteriAutorita : public AuthoritiesFormTest
{
protected:
    // The shipped row of the table whose description is the longest: code, description and the
    // further fields, as the source list holds them.
    static QStringList piuLunga(const char *tabella)
    {
        const CodesArchive::List elenco = CodesArchive::readList(QStringLiteral(VM_SOURCE_DIR "/resources/codes"), QString::fromLatin1(tabella));
        QStringList piu;
        for (const QStringList &riga : elenco.rows)
            if (piu.isEmpty() || riga.value(1).size() > piu.value(1).size())
                piu = riga;
        return piu;
    }
};

TEST_F(TestiInteriAutorita, ThePoliceReportTheRegionalFileAndTheIstatAndRoomPrints)
{
    for (const char *comando : {"F_InvioTelematico", "Istat_Sitra", "F_StampaIstat", "F_StampaSituazione"}) {
        comandi.value(QString::fromLatin1(comando))();
        settle();
    }
    // The largest numbers the boxes take.
    auto *sitra = forms.find<Istat_Sitra>();
    ASSERT_NE(sitra, nullptr);
    sitra->CamereTotali->setText(QStringLiteral("999"));
    sitra->LettiTotali->setText(QStringLiteral("9999"));
    sitra->CamereDisponibili->setText(QStringLiteral("-999"));
    sitra->LettiDisponibili->setText(QStringLiteral("-9999"));
    auto *istat = forms.find<F_StampaIstat>();
    ASSERT_NE(istat, nullptr);
    istat->ProgressivoStampa->setText(QStringLiteral("2147483647"));
    for (QWidget *f : std::initializer_list<QWidget *>{forms.find<F_InvioTelematico>(), sitra, istat, forms.find<F_StampaSituazione>()}) {
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(vm::test::testiInteri(f));
    }
}

// The code-table editor with the longest description of each table loaded into its fields from
// the list, as the operator picks it ("PASSAPORTO ORDINARIO" among the documents).
TEST_F(TestiInteriAutorita, TheCodeTableEditorWithTheLongestNames)
{
    const QStringList comune = piuLunga("TabellaCodiciComuni");
    const QStringList stato = piuLunga("TabellaCodiciStati");
    const QStringList documento = piuLunga("TabellaCodiciDocumenti");
    const QStringList tipo = piuLunga("TabellaCodiciTipoAlloggiato");
    archivio.add("TabellaCodiciComuni",
                 {{"Codice", comune[0]}, {"Comune", comune[1]}, {"Provincia", comune[2]}, {"Cap", comune[3]}, {"PrefissoTelefonico", "0000"}});
    archivio.add("TabellaCodiciStati", {{"Codice", stato[0]}, {"Stato", stato[1]}, {"Provincia", stato[2]}});
    archivio.add("TabellaCodiciDocumenti", {{"Codice", documento[0]}, {"Documento", documento[1]}});
    archivio.add("TabellaCodiciDocumenti", {{"Codice", "PASOR"}, {"Documento", "PASSAPORTO ORDINARIO"}});
    archivio.add("TabellaCodiciTipoAlloggiato", {{"Codice", tipo[0]}, {"TipoAlloggiato", tipo[1]}});
    comandi.value(QStringLiteral("F_ArchivioCodici"))();
    settle();
    auto *f = forms.find<F_ArchivioCodici>();
    ASSERT_NE(f, nullptr);
    const struct {
        QRadioButton *tabella;
        int righe;
    } tabelle[] = {{f->Comuni, 1}, {f->Stati, 1}, {f->TipoAlloggiato, 1}, {f->Documenti, 2}};
    for (const auto &t : tabelle) {
        QTest::mouseClick(t.tabella, Qt::LeftButton, {}, QPoint(8, t.tabella->height() / 2));
        ASSERT_EQ(f->RigheArt->rows(), t.righe + 1) << t.tabella->text().toStdString();
        for (int r = 1; r <= t.righe; ++r) {
            clicca(f->RigheArt, r, 2);
            ASSERT_FALSE(f->Descrizione->text().isEmpty());
            EXPECT_TRUE(vm::test::testiInteri(f)) << f->Descrizione->text().toStdString();
        }
    }
    fotografa(f, QStringLiteral("archivio-codici-documenti"));
}

} // namespace
} // namespace vm::authorities::test
