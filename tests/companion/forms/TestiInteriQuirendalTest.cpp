// Every caption, heading and value of Quirendal's start form, designer and print runner is whole at
// the program's font.
#include "companion/forms/QuirendalFormTest.h"

#include "companion/forms/Avvio.h"
#include "companion/forms/ConfigurazioneStampe.h"
#include "companion/forms/EsecuzioneStampe.h"

#include "support/TestiInteri.h"

#include <QDir>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vm::companion::test {
namespace {

class TestiInteriQuirendal : public QuirendalFormTest
{
};

TEST_F(TestiInteriQuirendal, TheStartFormTheDesignerAndThePrintRunner)
{
    const QString prima = QDir::currentPath();
    Avvio &avvio = forms.show<Avvio>();
    avvio.ChiamaConfigurazioneStampe->click();
    avvio.ChiamaEsecuzioneStampe->click();
    settle();
    QDir::setCurrent(prima);
    for (QWidget *f : std::initializer_list<QWidget *>{&avvio, forms.find<ConfigurazioneStampe>(), forms.find<EsecuzioneStampe>()}) {
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(vm::test::testiInteri(f));
    }
}

// The longest texts the forms show: the longest document type as a layout's name (the layouts
// of Velmora's documents bear their types' names), a number field with its option, the printers.
TEST_F(TestiInteriQuirendal, TheLongestDocumentTypeAsALayoutsNameAndANumberFieldWithItsOption)
{
    const QString nome = QStringLiteral("Fattura Accompagnatoria");
    ConfigurazioneStampe &f = forms.show<ConfigurazioneStampe>();
    settle();
    f.NomeConfigurazione->lineEdit()->setFocus();
    QTest::keyClicks(f.NomeConfigurazione->lineEdit(), nome);
    CampoStampa &c = f.CampiStampa[1];
    c.SezioneST = Sezioni::PiePagina;
    c.NomeCampo = QStringLiteral("Totale");
    c.NomeCampoDB = QStringLiteral("Totale");
    c.Tipo = TipiCampo::CampoDB;
    c.Formato = QStringLiteral("Numero");
    c.Parametri = QStringLiteral("Ometti se Zero");
    c.Decimali = 2;
    c.FontDim = 10;
    c.Lunghezza = 1701;
    c.x = 567;
    c.y = 600;
    c.Visibile = true;
    f.DisegnaCampo(1, Sezioni::PiePagina, QStringLiteral("Crea"));
    dialogs.expectMessage(QStringLiteral("Registrazione Effettuata"));
    f.RegistraConfigurazioneStampa->click();
    f.Campo_MouseDown(Sezioni::PiePagina, 1, 10, 10);
    f.Campo_DragDrop(Sezioni::PiePagina, 1, 10, 10);
    ASSERT_EQ(f.SelParametri->currentText(), QStringLiteral("Ometti se Zero"));
    ASSERT_FALSE(f.Duplica->isHidden());
    EXPECT_TRUE(vm::test::testiInteri(&f));

    EsecuzioneStampe &e = forms.show<EsecuzioneStampe>();
    settle();
    const int at = e.NomeConfigurazione->findText(nome);
    ASSERT_GE(at, 0);
    e.NomeConfigurazione->setCurrentIndex(at);
    e.prnDocs->setEditText(reports::Printers::pdfPrinterName());
    e.NumeroDiCopie->setText(QStringLiteral("999"));
    EXPECT_TRUE(vm::test::testiInteri(&e));
}

} // namespace
} // namespace vm::companion::test
