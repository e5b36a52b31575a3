// The amounts of a beach booking's documents, typed and billed through the form: a unit price the
// weekly rate leaves with more decimals than the cent.
#include "beach/forms/OperatorePrenotazioneSpiaggiaTest.h"

#include "support/Operatore.h"

namespace vm::beach::test {

namespace {

using ui::Answer;

// Ten days, so that the sunbeds take their weekly rate.
const PostoPrenotazioneSpiaggia kPostoSettimana =
    postoPrenotazioneSpiaggia(QStringLiteral("01"), QStringLiteral("9"), QStringLiteral("10/07/2025"), QStringLiteral("19/07/2025"));

class ImportiDocumentoSpiaggia : public OperatorePrenotazioneSpiaggia
{
protected:
    ImportiDocumentoSpiaggia()
    {
        // Sunbeds 27,10 a week: a ten-day line is 10 × 27,10 / 7 = 38,714285… each. The umbrella
        // 79,99 for ten days.
        archivio.listino(QStringLiteral("LET"), QStringLiteral("Attrezzatura"), giornoSpiaggia(1, 6, 2025), giornoSpiaggia(31, 8, 2025),
                         QStringLiteral("07"), 27.10);
        archivio.listino(QStringLiteral("01"), QStringLiteral("Articolo"), giornoSpiaggia(1, 6, 2025), giornoSpiaggia(31, 8, 2025),
                         QStringLiteral("10"), 79.99);
    }

    // The operator enters a line of the selected place, `qta` typed over the "1" the box proposes.
    static void riga(F_PrenotazioneSpiaggia &f, QRadioButton *tipo, const QString &codice, const QString &qta)
    {
        QTest::mouseClick(tipo, Qt::LeftButton);
        rigaDigitata(f, codice, QStringLiteral("Estate"), qta);
    }

    // Each row of a query with bound values, its values joined by "|".
    QStringList lette(const QString &sql, const db::Params &params) const
    {
        QStringList out;
        for (db::Recordset rs = archivio.db().openRecordset(sql, params); !rs.eof(); rs.moveNext()) {
            QStringList valori;
            for (int c = 0; c < rs.fieldCount(); ++c)
                valori << rs.value(c).toString();
            out << valori.join(u'|');
        }
        return out;
    }

    QStringList righeDi(const QString &tipo) const
    {
        return lette(QStringLiteral("SELECT RigaDoc, Qta, PrezzoIvaInclusa, TotaleIvato FROM Righe WHERE TipoDoc = ?"
                                             " AND Qta <> 0 ORDER BY RigaDoc"),
                              {tipo});
    }
    QStringList totaliDi(const QString &tipo) const
    {
        return lette(QStringLiteral("SELECT t.totale, (SELECT SUM(ImportoFattura) FROM Pagamenti p WHERE p.TipoDoc = t.TipoDoc"
                                             " AND p.NroDoc = t.NroDoc) FROM Testate t WHERE t.TipoDoc = ?"),
                              {tipo});
    }
    QStringList testataDi(const F_PrenotazioneSpiaggia &f) const
    {
        return lette(QStringLiteral("SELECT Riferimento, Saldato FROM TabellaPrenotazioniSpiaggia WHERE Indice = ?"),
                              {std::int32_t(f.Indice->currentText().toInt())});
    }
    QStringList lineeSpiaggia() const
    {
        return archivio.righe(
            QStringLiteral("SELECT Qta, PrezzoUnitario, Avere FROM TabellaMovimentiSpiaggia WHERE Tipo = 'Attrezzature' ORDER BY IndiceRiga"));
    }
};

// Three sunbeds at the weekly rate and an umbrella: the booking stores the sunbeds' line at
// 3 × 38,714285… = 116,142857… → 116,14 and its total 116,14 + 79,99 = 196,13. The invoice and the
// receipt bill each line at its stored unit price (3 × 38,714285… = 116,14 to the cent, written as
// 116,14 / 3 = 38,71333333), not at the unit the form shows cut to the cent (3 × 38,71 = 116,13), so they
// total 196,13 as the booking does, and so do their instalments. Loading and saving the booking
// again changes none of its lines.
TEST_F(ImportiDocumentoSpiaggia, TheInvoiceAndTheReceiptBillWhatTheBookingTotals)
{
    consegnaPosti({kPostoSettimana});
    F_PrenotazioneSpiaggia &f = apri();
    riga(f, f.Attrezzature, QStringLiteral("LET"), QStringLiteral("3"));
    riga(f, f.Articoli, QStringLiteral("01"), QStringLiteral("1"));
    ASSERT_EQ(f.RigheArt->rows(), 3);
    EXPECT_EQ(f.RigheArt->textMatrix(1, RigaSpiaggia::Avere), QStringLiteral("116,14"));
    EXPECT_EQ(f.Totale->text(), QStringLiteral("196,13"));
    f.ClienteIntestatario->setChecked(true);
    inserisci(f, QStringLiteral("Rossi"), QStringLiteral("Mario"), QStringLiteral("0541"));
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    const QStringList comeSalvate{QStringLiteral("3|38,7142857142857|116,14"), QStringLiteral("1|79,99|79,99")};
    ASSERT_EQ(lineeSpiaggia(), comeSalvate);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioniSpiaggia")), QStringList{"196,13"});
    // Shown to the cent, as loaded.
    EXPECT_EQ(f.RigheArt->textMatrix(1, RigaSpiaggia::PrezzoUnitario), QStringLiteral("38,71"));
    EXPECT_EQ(f.Totale->text(), QStringLiteral("196,13"));

    // Loaded again and saved: the unit price keeps its decimals.
    dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    EXPECT_EQ(lineeSpiaggia(), comeSalvate);

    // The invoice, the booking settled.
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    dialogs.expectMessage(kSaldata).answer(Answer::Yes);
    QTest::mouseClick(f.TrasformaIn, Qt::LeftButton);
    EXPECT_EQ(righeDi(QStringLiteral("Fattura")), (QStringList{QStringLiteral("1|3|38,71333333|116,14"), QStringLiteral("2|1|79,99|79,99")}));
    EXPECT_EQ(totaliDi(QStringLiteral("Fattura")), QStringList{QStringLiteral("196,13|196,13")});
    EXPECT_EQ(testataDi(f), QStringList{QStringLiteral("Fattura del 15/07/2025 n.ro 1|1")});

    // The receipt of the same booking after the question on its reference; not settled, it stays settled.
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    vm::test::scegli(f.NewDocumento, QStringLiteral("Ricevuta Fiscale"), vm::test::Con::Mouse);
    dialogs.expectMessage(QStringLiteral("risulta già: Fattura del 15/07/2025 n.ro 1. Creare comunque il documento?")).answer(Answer::Yes);
    dialogs.expectMessage(kSaldata).answer(Answer::No);
    QTest::mouseClick(f.TrasformaIn, Qt::LeftButton);
    EXPECT_EQ(righeDi(QStringLiteral("Ricevuta Fiscale")),
              (QStringList{QStringLiteral("1|3|38,71333333|116,14"), QStringLiteral("2|1|79,99|79,99")}));
    EXPECT_EQ(totaliDi(QStringLiteral("Ricevuta Fiscale")), QStringList{QStringLiteral("196,13|196,13")});
    EXPECT_EQ(testataDi(f), QStringList{QStringLiteral("Ricevuta Fiscale del 15/07/2025 n.ro 1|1")});
    EXPECT_EQ(lineeSpiaggia(), comeSalvate);
}

} // namespace

} // namespace vm::beach::test
