// The receivables window's list, its selection parameters and its totals.
#include "ScadenzeFormTest.h"

namespace vm::receivables::test {

namespace {

using vm::documents::test::fattura;

class scadenzeElenco : public ScadenzeFormTest
{
};

TEST_F(scadenzeElenco, APartialSettlementShowsItsResidueInBothForms)
{
    // An instalment of 100,00 with 40,00 already settled is stored as two rows, but the opening
    // view folds them into one: document 100,00, settled 40,00, residue 100 - 40 = 60,00.
    archivio.rata(fattura, "10/03/2025", 5, "10/04/2025", 100.0);
    archivio.saldo(fattura, "10/03/2025", 5, "10/04/2025", 40.0);
    scadenze &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Gestione Crediti / Debiti"));
    ASSERT_EQ(righe(f), 1);
    EXPECT_EQ(testo(f, 1, colonna::ImportoDoc), QStringLiteral("100,00"));
    EXPECT_EQ(testo(f, 1, colonna::TotSaldato), QStringLiteral("40,00"));
    EXPECT_EQ(testo(f, 1, colonna::Residuo), QStringLiteral("60,00"));
    EXPECT_EQ(f.RigheArt->cellBackColor(1, colonna::Residuo), scadenze::RossoChiaro);
    EXPECT_EQ(f.RigheArt->cellBackColor(1, colonna::ValoreSaldo), scadenze::BandaGrigia);
    EXPECT_TRUE(f.RigheArt->cellFontBold(0, colonna::Residuo));
    EXPECT_EQ(f.TotaleResiduo->text(), QStringLiteral("60,00"));
    EXPECT_EQ(f.TotaleCredito->text(), QStringLiteral("100,00"));
    fotografa(&f, QStringLiteral("scadenze"));

    // The same two stored rows are now listed one by one and the columns change with the view: the
    // residue column shrinks to width 0 while the settlement date opens. The residue total must
    // stay 60,00.
    f.CTutti->click();
    ASSERT_EQ(righe(f), 2) << "every stored row";
    EXPECT_EQ(f.RigheArt->colWidth(colonna::DataSaldo), 1200);
    EXPECT_EQ(f.RigheArt->colWidth(colonna::Residuo), 0);
    EXPECT_EQ(testo(f, 2, colonna::DataSaldo), QStringLiteral("10/03/2025"));
    EXPECT_EQ(f.TotaleResiduo->text(), QStringLiteral("60,00"));

    // Back to the folded view. The new row goes into the archive behind the open window, so
    // Aggiorna is needed to read it.
    f.CTutti->click();
    archivio.pagamento(QStringLiteral("Manuale"), QStringLiteral("Nessuno"), "14/03/2025", 1, giorno("14/03/2025"),
                       {{"ImportoFattura", -50.0}, {"ImportoSaldo", 0.0}, {"Saldato", QStringLiteral("Credito")}});
    f.Aggiorna->click();
    EXPECT_EQ(righe(f), 2);
    // The sign of ImportoFattura decides the side, not the Saldato text: -50 marked Credito counts
    // as a debit, shown without its sign. The residue nets both sides, 60 - 50 = 10,00, while the
    // credit total keeps the full 100,00.
    EXPECT_EQ(f.TotaleDebito->text(), QStringLiteral("50,00"));
    EXPECT_EQ(f.TotaleCredito->text(), QStringLiteral("100,00"));
    EXPECT_EQ(f.TotaleResiduo->text(), QStringLiteral("10,00"));
}

TEST_F(scadenzeElenco, AnEmptyArchiveShowsTheHeadersAndZeroTotals)
{
    scadenze &f = apri();
    EXPECT_EQ(righe(f), 0);
    EXPECT_EQ(testo(f, 0, colonna::TipoDoc), QStringLiteral("Tipo Doc."));
    EXPECT_EQ(testo(f, 0, colonna::ValoreSaldo), QString()) << "hidden with its header";
    for (QLineEdit *totale : {f.TotaleDebito, f.TotaleCredito, f.TotaleResiduo})
        EXPECT_EQ(totale->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f.DataScadenze->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(f.DataSaldo->text(), QStringLiteral("15/03/2025"));
    // isVisibleTo asks whether the frame would show along with f, so the answer does not depend on
    // the window being on screen.
    EXPECT_FALSE(f.FMultiAzienda->isVisibleTo(&f));
}

TEST_F(scadenzeElenco, TypedNamesAndDoubleClickedNamesFilterTheList)
{
    archivio.rata(fattura, "10/01/2025", 1, "10/02/2025", 100.0, QStringLiteral("D'ANGELO LUCA"));
    archivio.rata(fattura, "10/01/2025", 2, "10/02/2025", 100.0, QStringLiteral("DANIELI"));
    archivio.rata(fattura, "10/01/2025", 3, "10/02/2025", 100.0, QStringLiteral("BIANCHI"));
    scadenze &f = apri();
    EXPECT_EQ(f.RagSociale->count(), 3) << "the names of the payments";
    entra(f.RagSociale);
    // The apostrophe has to be taken as part of the name: d' finds D'ANGELO LUCA whatever the case
    // and leaves out DANIELI. The list narrows without a Return.
    QTest::keyClicks(f.RagSociale, QStringLiteral("d'"));
    ASSERT_EQ(righe(f), 1);
    EXPECT_EQ(testo(f, 1, colonna::RagSociale), QStringLiteral("D'ANGELO LUCA"));
    f.Tutti->click();
    EXPECT_EQ(righe(f), 3);

    doppioClic(f, 3, colonna::RagSociale);
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("BIANCHI"));
    ASSERT_EQ(righe(f), 1);
    EXPECT_EQ(testo(f, 1, colonna::NroDoc), QStringLiteral("3"));
}

TEST_F(scadenzeElenco, DatesAreTypedAsDigitsAndMovedByTheirButtons)
{
    archivio.rata(fattura, "10/01/2024", 1, "10/02/2024", 10.0);
    archivio.rata(fattura, "10/01/2025", 2, "31/12/2024", 20.0);
    archivio.rata(fattura, "10/02/2025", 3, "01/01/2025", 30.0);
    scadenze &f = apri();
    // Six digits are read as day, month and two-digit year. The document of 10/01/2024 falls out,
    // and this lower bound stays in force for the due-date checks further down.
    digita(f.daDataDoc, QStringLiteral("010125"));
    invio(f.daDataDoc);
    EXPECT_EQ(f.daDataDoc->text(), QStringLiteral("01/01/2025"));
    EXPECT_EQ(righe(f), 2);

    dialogs.expectMessage(QStringLiteral("La data non è corretta")).title(QStringLiteral("DATA"));
    digita(f.aDataDoc, QStringLiteral("999999"));
    invio(f.aDataDoc);
    EXPECT_EQ(f.aDataDoc->text(), QString()) << "no date: cleared";

    f.CMaturati->click();
    digita(f.DataScadenze, QStringLiteral("31122024"));
    invio(f.DataScadenze);
    EXPECT_EQ(f.DataScadenze->text(), QStringLiteral("31/12/2024"));
    // The limit is inclusive: the row due on 31/12/2024 is listed, the one due on 01/01/2025 is
    // not. The row due 10/02/2024 would qualify, but its document date is below the lower bound
    // typed earlier.
    EXPECT_EQ(righe(f), 1) << "due by the last day of 2024";
    // One day forward crosses the year end and lets in the row due 01/01/2025; Command2 goes one
    // day back and drops it.
    f.piu->click();
    EXPECT_EQ(f.DataScadenze->text(), QStringLiteral("01/01/2025"));
    EXPECT_EQ(righe(f), 2);
    f.Command2->click();
    EXPECT_EQ(righe(f), 1);

    f.DataScadenze->clear();
    esce(f.DataScadenze);
    EXPECT_EQ(f.DataScadenze->text(), QStringLiteral("15/03/2025")) << "left empty: today";

    // The 2024 document is listed again, so the lower bound typed earlier no longer applies after
    // this click.
    f.Command6->click();
    EXPECT_EQ(righe(f), 3);
    f.CSaldati->click();
    // No 29 February lies between the two dates, so 365 days before 15/03/2025 is the same day a
    // year earlier.
    EXPECT_EQ(f.daDataDoc->text(), QStringLiteral("15/03/2024")) << "365 days back once the settled rows show";
}

TEST_F(scadenzeElenco, ACompanyHandedOverFiltersTheListUntilItIsCleared)
{
    multiAzienda = true;
    archivio.add("ConfigurazioneMultiAzienda", {{"CodiceAzienda", QStringLiteral("A1")}, {"Attivo", true}});
    archivio.add("ConfigurazioneMultiAzienda", {{"CodiceAzienda", QStringLiteral("B2")}, {"Attivo", true}});
    archivio.testata(QStringLiteral("Fattura\\A1"), "10/01/2025", 1, QStringLiteral("RN"), QStringLiteral("A1"));
    archivio.testata(QStringLiteral("Fattura\\B2"), "10/01/2025", 1, QStringLiteral("RN"), QStringLiteral("B2"));
    archivio.rata(QStringLiteral("Fattura\\A1"), "10/01/2025", 1, "10/02/2025", 100.0);
    archivio.rata(QStringLiteral("Fattura\\B2"), "10/01/2025", 1, "10/02/2025", 200.0);
    // This manual row is given no document header, hence no company: it must be absent while a
    // company filters the list and return when the filter is cleared.
    archivio.pagamento(QStringLiteral("Manuale"), QStringLiteral("Nessuno"), "14/03/2025", 1, giorno("14/03/2025"),
                       {{"ImportoFattura", 5.0}, {"Saldato", QStringLiteral("Credito")}});
    aziendaSelezionata = QStringLiteral("B2");
    scadenze &f = apri();
    EXPECT_TRUE(f.FMultiAzienda->isVisibleTo(&f));
    EXPECT_EQ(f.CodiceAzienda->currentText(), QStringLiteral("B2"));
    EXPECT_EQ(f.CodiceAzienda->count(), 2);
    EXPECT_EQ(f.RigheArt->colWidth(colonna::TipoDoc), 2000);
    ASSERT_EQ(righe(f), 1);
    EXPECT_EQ(testo(f, 1, colonna::TipoDoc), QStringLiteral("Fattura\\B2"));

    // "Crediti/Debiti" again with another company: the open window comes forward as it is.
    aziendaSelezionata = QStringLiteral("A1");
    // The command hands back the same window object, and the company taken at its first opening
    // wins over the new selection.
    EXPECT_EQ(&apri(), &f);
    EXPECT_EQ(f.CodiceAzienda->currentText(), QStringLiteral("B2"));
    ASSERT_EQ(righe(f), 1);
    EXPECT_EQ(testo(f, 1, colonna::TipoDoc), QStringLiteral("Fattura\\B2"));

    f.CAzienda->click();
    EXPECT_EQ(righe(f), 3) << "every company's rows, and the manual ones";
}

} // namespace

} // namespace vm::receivables::test
