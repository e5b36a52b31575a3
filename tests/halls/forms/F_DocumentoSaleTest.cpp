// The hall booking window's "Planning", "Stampa" and "Crea Documento", as the operator uses them
// on a stored booking.
#include "halls/forms/F_PrenotazioneSale.h"

#include "HallsFormsTestSupport.h"
#include "halls/PlanningSaleRighe.h"

#include "halls/forms/F_PlanningSale.h"
#include "halls/forms/PannelloDocumentoSale.h"

#include "documents/AliquoteIva.h"
#include "reports/ReportPreview.h"

#include "core/FixedClock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace vm::halls;

namespace {

using D = test::PrenotazioniSaleDiProva;

class DocumentoSaleFinestra : public test::HallsFormsTest
{
protected:
    void SetUp() override
    {
        HallsFormsTest::SetUp();
        archivio.stato.fattura.AliquoteIva = vm::documents::AliquoteIva::Predefinite;
        archivio.stato.configurazione.IvaAbbuono = 20;
        commands.add(QStringLiteral("DocumentoNew_E"), [this](const auto &) { ++documentiAperti; });
        dati.sala(QStringLiteral("SALA1"), QStringLiteral("Sala grande"), 0x102030);
        indice = prenotazioni.prenotazione(3, "01/03/2025", QStringLiteral("Congressi Spa"), QString(), 50);
        prenotazioni.sala(indice, QStringLiteral("SALA1"), "12/03/2025", "13/03/2025", D::ora(9), D::ora(13), 800, 20);
        prenotazioni.accessorio(indice, QStringLiteral("Bar"), QStringLiteral("Caffè"), 10, 15, 10);
        prenotazioni.accessorio(indice, QStringLiteral("Audio"), QStringLiteral("Microfoni"), 2, 60, 20);
    }

    F_PrenotazioneSale &apri()
    {
        EXPECT_TRUE(commands.open(QStringLiteral("F_PrenotazioneSale")));
        auto &f = *forms.find<F_PrenotazioneSale>();
        f.activateWindow();
        settle();
        f.Nuovo->click();
        f.Avanti->click(); // the stored booking
        EXPECT_EQ(f.Indice->text(), QString::number(indice));
        return f;
    }

    vm::core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 3, 20, 10, 0)};
    D prenotazioni{archivio};
    std::int32_t indice = 0;
    int documentiAperti = 0;
};

TEST_F(DocumentoSaleFinestra, TheBookingBecomesAnInvoiceThatTheDocumentFormShows)
{
    F_PrenotazioneSale &f = apri();
    auto *pannello = PannelloDocumentoSale::di(f);
    ASSERT_TRUE(pannello);
    EXPECT_TRUE(f.FrameCreaDoc->isHidden());
    EXPECT_FALSE(pannello->DocumentoDettagliato->isChecked());

    f.Command1->click();
    EXPECT_FALSE(f.FrameCreaDoc->isHidden());
    EXPECT_EQ(pannello->NewDocumento->currentText(), QStringLiteral("Fattura"));
    EXPECT_EQ(pannello->NewData->text(), QStringLiteral("20/03/2025"));
    EXPECT_EQ(pannello->NewNroDoc->text(), QStringLiteral("1"));
    pannello->TrasformaIn->click();

    EXPECT_EQ(documentiAperti, 1);
    EXPECT_TRUE(f.FrameCreaDoc->isHidden());
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, RagSociale, IndiceDocumentoCollegato FROM Testate")),
              QStringList{QStringLiteral("Fattura|1|Congressi Spa|%1").arg(indice)});
    const QStringList righe = archivio.righe(QStringLiteral("SELECT Descrizione, PrezzoIvaInclusa FROM Righe ORDER BY RigaDoc"));
    ASSERT_EQ(righe.size(), 6) << righe.join(u'\n').toStdString();
    EXPECT_TRUE(righe[0].startsWith(QStringLiteral("Sala: SALA1 Dal 12/03/2025 Al 13/03/2025 Dalle 09.00 Alle 13.00|")))
        << righe[0].toStdString();
    EXPECT_EQ(righe.mid(1), (QStringList{"|0", "Audio|60", "Bar|15", "|0", "Abbuono|-50"}));
    EXPECT_EQ(archivio.stato.fattura.RichiestaApriDocumento, QStringLiteral("Fattura"));
}

TEST_F(DocumentoSaleFinestra, PlanningAndPrintOpenFromTheWindow)
{
    F_PrenotazioneSale &f = apri();
    f.Command5->click();
    EXPECT_TRUE(forms.isLoaded<F_PlanningSale>());

    f.activateWindow();
    f.Anteprima->click();
    EXPECT_TRUE(f.findChild<vm::reports::ReportPreview *>()) << "the sheet in a preview";
}

} // namespace
