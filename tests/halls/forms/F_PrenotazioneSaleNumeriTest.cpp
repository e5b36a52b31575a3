// Every number box of the hall booking window typed as the operator types it, then saved: each text
// is stored as the number it is, or refused with a message naming the box and nothing written.
#include "halls/forms/PrenotazioneSaleFormTest.h"
#include "support/NumeroNelBox.h"

#include "halls/forms/F_PrenotazioneSale.h"

#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <optional>

namespace vm::halls::test {

namespace {

using vm::ui::Answer;

// Where a box's number is stored: the header, a hall row or an extra.
enum class Riga { Testata, Sala, Accessorio };

struct Testo {
    const char *testo;
    bool incollato; // pasted rather than typed key by key
};
// The texts every box is tried with, in the order of the answers below.
constexpr Testo kTesti[] = {{"1.234,50", false}, {"1.234,50", true}, {"1e5", false},        {"-1", false},
                            {"", false},         {"abc", false},     {"2147483648", false}, {"99999999999", false}};
constexpr int kNumeroTesti = int(std::size(kTesti));

// What is stored for each text; NaN: refused.
constexpr double R = NAN;
using Risposte = std::array<double, kNumeroTesti>;
// An amount whose box turns a typed "." into ",": "1.234,50" typed is "1,234,50", no number; an
// exponent ("1e5") is no number typed.
constexpr Risposte kImporto{R, 1234.5, R, -1, 0, R, 2147483648.0, 99999999999.0};
// The booking's total typed over: read as an amount, but what is stored is the total of the stored
// lines (none here), never the text.
constexpr Risposte kTotale{R, 0, R, 0, 0, R, 0, 0};
// A booking number: a whole number from 1 that a Long holds.
constexpr Risposte kNumero{R, R, R, R, R, R, R, R};
// A count of meals or persons: a whole number from 0.
constexpr Risposte kConteggio{R, R, R, R, 0, R, R, R};
// A VAT rate: from 0 to 100, as the room price lists take it; its box turns "." into ",".
constexpr Risposte kAliquota{R, R, R, R, 0, R, R, R};
// The quantity of an extra: any amount but 0 (a line may give back).
constexpr Risposte kQuantita{R, 1234.5, R, -1, R, R, 2147483648.0, 99999999999.0};
// The VAT rate of an extra: above 0 and up to 100.
constexpr Risposte kAliquotaAccessorio{R, R, R, R, R, R, R, R};

struct Casella {
    const char *nome;    // the control
    const char *campo;   // the field the refusal names
    Riga riga;
    const char *colonna; // the field stored
    const Risposte &risposte;
    int colonnaGriglia = -1; // the hall rows grid's column that shows it
};

const Casella kCaselle[] = {
    {"NumeroPrenotazione", "Prenotazione N.ro", Riga::Testata, "NumeroPrenotazione", kNumero},
    {"Abbuono", "Abbuono", Riga::Testata, "Abbuono", kImporto},
    {"Totale", "Totale", Riga::Testata, "Totale", kTotale},
    {"NroPersonePrenotazioneSala", "Persone", Riga::Sala, "NroPersonePrenotazioneSala", kConteggio, 11},
    {"Colazioni", "Colazioni", Riga::Sala, "Colazioni", kConteggio, 12},
    {"PrezzoColazione", "Prezzo Colazione", Riga::Sala, "PrezzoColazione", kImporto, 13},
    {"Pranzi", "Pranzi", Riga::Sala, "Pranzi", kConteggio, 14},
    {"PrezzoPranzo", "Prezzo Pranzo", Riga::Sala, "PrezzoPranzo", kImporto, 15},
    {"Cene", "Cene", Riga::Sala, "Cene", kConteggio, 16},
    {"PrezzoCena", "Prezzo Cena", Riga::Sala, "PrezzoCena", kImporto, 17},
    {"PrezzoSala", "Prezzo Totale", Riga::Sala, "Avere", kImporto, 18},
    {"IvaSala", "Iva", Riga::Sala, "Iva", kAliquota, 19},
    {"Qta", "Qtà", Riga::Accessorio, "Qta", kQuantita},
    {"Prezzo", "Prezzo", Riga::Accessorio, "Avere", kImporto},
    {"Iva", "Iva", Riga::Accessorio, "Iva", kAliquotaAccessorio},
};

void PrintTo(const Casella &c, std::ostream *os)
{
    *os << c.nome;
}

class F_PrenotazioneSaleNumeriTest : public PrenotazioneSaleFormTest, public ::testing::WithParamInterface<Casella>
{
protected:
    // The box emptied and the text typed key by key, or pasted, as the operator does.
    static void scrivi(QLineEdit *box, const QString &testo, bool incollato)
    {
        box->setFocus(Qt::TabFocusReason);
        settle();
        vm::test::scriviOIncolla(box, testo, incollato);
    }

    QString memorizzato(const Casella &c, std::int32_t indice) const
    {
        const QString chiave = QString::number(indice);
        const QString dove = c.riga == Riga::Testata ? QStringLiteral("TabellaPrenotazioniSale WHERE Indice = ") + chiave
                             : c.riga == Riga::Sala
                                 ? QStringLiteral("TabellaMovimentiSale WHERE Tipo = 'PrenotazioneSala' AND IndicePrenotazioneAssociata = ") + chiave
                                 : QStringLiteral("TabellaMovimentiSale WHERE Tipo = 'Accessori' AND IndicePrenotazioneAssociata = ") + chiave;
        return archivio.righe(QStringLiteral("SELECT %1 FROM %2").arg(QString::fromLatin1(c.colonna), dove)).join(u'/');
    }
};

TEST_P(F_PrenotazioneSaleNumeriTest, EachTextIsStoredAsItsNumberOrRefusedNamingTheBox)
{
    const Casella &c = GetParam();
    const QString nome = QString::fromLatin1(c.nome);
    archivio.stato.configurazione.DescrizioneImposta = QStringLiteral("Iva");
    F_PrenotazioneSale &f = apri();
    auto *box = f.findChild<QLineEdit *>(nome);
    ASSERT_NE(box, nullptr);
    for (int i = 0; i < kNumeroTesti; ++i) {
        const QString testo = QString::fromLatin1(kTesti[i].testo);
        const double atteso = c.risposte[std::size_t(i)];
        SCOPED_TRACE((nome + QStringLiteral(" «") + testo + (kTesti[i].incollato ? QStringLiteral("» incollato") : QStringLiteral("»")))
                         .toStdString());
        f.activateWindow(); // the notice of the last save closed
        settle();
        if (f.hasUnsavedChanges()) // what the last refusal left typed is dropped
            dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
        f.Nuovo->click();
        f.Command2->click();
        f.Command3->click();
        f.Cognome->setEditText(QStringLiteral("Cliente %1").arg(i));
        if (c.riga == Riga::Sala) {
            f.CodiceTipologia->setEditText(QStringLiteral("SALA1"));
            const QString giorno = QStringLiteral("%1/06/2026").arg(i + 1, 2, 10, QLatin1Char('0'));
            f.Dal->setText(giorno);
            f.Al->setText(giorno);
        } else if (c.riga == Riga::Accessorio) {
            f.Data->setText(QStringLiteral("01/06/2026"));
            f.Tipo->setEditText(QStringLiteral("BAR"));
            f.Descrizione->setEditText(QStringLiteral("Caffè"));
            if (box != f.Qta)
                f.Qta->setText(QStringLiteral("2"));
        }
        scrivi(box, testo, kTesti[i].incollato);
        if (box == f.Abbuono)
            f.Contatto->setFocus(Qt::TabFocusReason); // leaving the discount
        if (c.riga == Riga::Sala) {
            if (box != f.PrezzoSala)
                f.PrezzoSala->setText(QStringLiteral("100,00"));
            if (box != f.IvaSala)
                f.IvaSala->setText(QStringLiteral("22"));
        } else if (c.riga == Riga::Accessorio) {
            if (box != f.Prezzo)
                f.Prezzo->setText(QStringLiteral("10,00"));
            if (box != f.Iva)
                f.Iva->setText(QStringLiteral("10"));
        }

        const bool rifiutato = std::isnan(atteso);
        const QString campo = QStringLiteral("campo ") + QString::fromUtf8(c.campo);
        if (rifiutato)
            dialogs.expectMessage(campo);
        if (c.riga != Riga::Testata) {
            QPushButton *aggiungi = c.riga == Riga::Sala ? f.InsSala : f.Ins;
            ui::FlexGrid *griglia = c.riga == Riga::Sala ? f.Griglia : f.RigheArt;
            QTest::mouseClick(aggiungi, Qt::LeftButton);
            settle();
            if (rifiutato) {
                EXPECT_EQ(griglia->rows(), 1) << "a refused row stays out of the grid";
                EXPECT_TRUE(box->hasFocus()) << "the focus back on the box refused";
                continue;
            }
            ASSERT_EQ(griglia->rows(), 2);
        }
        QTest::mouseClick(f.Registra, Qt::LeftButton);
        settle();
        const std::int32_t indice = f.Indice->text().toInt();
        if (rifiutato) {
            EXPECT_EQ(indice, 0) << "nothing saved";
            EXPECT_TRUE(archivio.righe(QStringLiteral("SELECT Indice FROM TabellaPrenotazioniSale WHERE Cognome = 'Cliente %1'").arg(i))
                            .isEmpty());
            continue;
        }
        ASSERT_NE(indice, 0) << dialogs.texts().join(u'\n').toStdString();
        EXPECT_EQ(shared::LeggiNumeroDigitato(memorizzato(c, indice)), atteso) << memorizzato(c, indice).toStdString();
        if (c.colonnaGriglia >= 0) {
            EXPECT_EQ(shared::LeggiNumeroDigitato(f.Griglia->textMatrix(1, c.colonnaGriglia)), atteso) << "the grid shows what is stored";
        }
    }
    EXPECT_TRUE(dialogs.pending().isEmpty()) << dialogs.pending().join(u'\n').toStdString();
}

using F_PrenotazioneSaleDigitazione = PrenotazioneSaleFormTest;

// Where a typed "." is a comma, "1.234,50" typed is "1,234,50": refused with an example the box
// takes by keys, never with "1.234,50", which it cannot take.
TEST_F(F_PrenotazioneSaleDigitazione, TheDiscountAndTheTotalRefuseWhatTheirBoxesCannotTake)
{
    F_PrenotazioneSale &f = apri();
    for (QLineEdit *box : {f.Abbuono, f.Totale}) {
        SCOPED_TRACE(box->objectName().toStdString());
        if (f.hasUnsavedChanges()) // what the last refusal left typed is dropped
            dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
        f.Nuovo->click();
        f.Cognome->setEditText(QStringLiteral("Bianchi"));
        box->setFocus(Qt::TabFocusReason);
        settle();
        vm::test::digitaNumero(box, QStringLiteral("1.234,50"));
        EXPECT_EQ(box->text(), QStringLiteral("1,234,50"));
        if (box == f.Abbuono)
            f.Contatto->setFocus(Qt::TabFocusReason); // leaving the discount
        dialogs.expectMessage(QStringLiteral("«1,234,50» nel campo ") + box->objectName()
                              + QStringLiteral(" non è un numero corretto: scrivere ad esempio 1234,50."));
        QTest::mouseClick(f.Registra, Qt::LeftButton);
        settle();
        EXPECT_FALSE(dialogs.texts().constLast().contains(QStringLiteral("1.234,50"))) << dialogs.texts().constLast().toStdString();
        EXPECT_EQ(f.Indice->text().toInt(), 0) << "nothing saved";
    }
}

// The amount of an extra follows its quantity and unit price while they are typed, never from a
// number half typed: on the way to "1.234,50" the quantity (whose "." is a comma) reads "1,234",
// then reads no more.
TEST_F(F_PrenotazioneSaleDigitazione, TheAmountOfAnExtraIsNeverShownFromAHalfTypedQuantity)
{
    F_PrenotazioneSale &f = apri();
    vm::test::digitaNumero(f.PrezzoUnitario, QStringLiteral("10"));
    vm::test::digitaNumero(f.Qta, QStringLiteral("1.234"));
    EXPECT_EQ(f.Qta->text(), QStringLiteral("1,234"));
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("12,34"));
    QTest::keyClicks(f.Qta, QStringLiteral(",50"));
    EXPECT_EQ(f.Qta->text(), QStringLiteral("1,234,50"));
    EXPECT_EQ(f.Prezzo->text(), QString()) << "no amount from a quantity that does not read";
    vm::test::digitaNumero(f.Qta, QStringLiteral("1234,5"));
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("12.345,00"));
}

std::string nomeCasella(const ::testing::TestParamInfo<Casella> &caso)
{
    return caso.param.nome;
}

INSTANTIATE_TEST_SUITE_P(Caselle, F_PrenotazioneSaleNumeriTest, ::testing::ValuesIn(kCaselle), nomeCasella);

} // namespace

} // namespace vm::halls::test
