/*
 * Drives the customer frame of the beach booking form with keys and clicks, and compares the grid
 * with the rows of TabellaAnagrafiche. The fixture stores one registry customer before any form
 * opens, so the counts and the next code are known. Each test opens the form with apri(), enters
 * or picks customers, and reads the result from the grid, the frame's fields or the database.
 * Prompts are queued in dialogs before the action that raises them.
 */
#include "beach/forms/PrenotazioneSpiaggiaFormTest.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace vm::beach::test {

namespace {

using ui::Answer;

class ClientiFormSpiaggia : public PrenotazioneSpiaggiaFormTest
{
protected:
    // Code 41 is the only one stored, so the next customer gets 42; the company name is the one
    // the duplicate check must find.
    ClientiFormSpiaggia()
    {
        rossi = archivio.riga(QStringLiteral("TabellaAnagrafiche"), {{"CodiceAnagrafica", QStringLiteral("41")},
                                                                      {"Cognome", QStringLiteral("Bianchi")},
                                                                      {"Nome", QStringLiteral("Paolo")},
                                                                      {"RagSociale", QStringLiteral("Bianchi Paolo")},
                                                                      {"Telefono", QStringLiteral("0541 1")}});
    }
    // The operator types a customer and presses "Inserisci".
    void inserisci(F_PrenotazioneSpiaggia &f, const QString &cognome, const QString &nome, bool intestatario = false)
    {
        // keyClicks types into whatever the fields hold, so the frame has to be empty here.
        // Inserting clears it, which lets a test call this several times in a row; setChecked sets
        // the holder flag outright each time.
        QTest::keyClicks(f.Cognome, cognome);
        QTest::keyClicks(f.Nome, nome);
        f.ClienteIntestatario->setChecked(intestatario);
        QTest::mouseClick(f.Command4, Qt::LeftButton);
    }
    // The operator clicks a customer row.
    static void clicca(F_PrenotazioneSpiaggia &f, int riga)
    {
        // The grid's heights are divided by 15 to get viewport pixels. Row 0 is the header, so for
        // riga 2 the heights of rows 0 and 1 are summed and the click lands 5 pixels inside row 2.
        int y = 0;
        for (int r = 0; r < riga; ++r)
            y += f.GrigliaAnagrafiche->rowHeight(r) / 15;
        QTest::mouseClick(f.GrigliaAnagrafiche->viewport(), Qt::LeftButton, {}, QPoint(f.GrigliaAnagrafiche->colWidth(3) / 30, y + 5));
    }
    // Key of the stored Bianchi Paolo row.
    std::int32_t rossi = 0;
};

TEST_F(ClientiFormSpiaggia, ANewCustomerEntersTheRegistryWithTheNextCodeAndTheGridWithItsKey)
{
    F_PrenotazioneSpiaggia &f = apri();
    inserisci(f, QStringLiteral("Rossi"), QStringLiteral("Mario"));
    ASSERT_EQ(f.GrigliaAnagrafiche->rows(), 2);
    EXPECT_EQ(f.GrigliaAnagrafiche->textMatrix(1, ClienteSpiaggia::RagSociale), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(f.GrigliaAnagrafiche->textMatrix(1, ClienteSpiaggia::CodiceAnagrafica), QStringLiteral("42"));
    // The query returns the key, not a count: 0 would mean no such row. It also shows that Maschio
    // is stored though the test picks no sex.
    const auto chiave = conta(QStringLiteral("SELECT Indice FROM TabellaAnagrafiche WHERE CodiceAnagrafica = '42' AND RagSociale = 'Rossi Mario'"
                                             " AND MaschioFemmina = 'Maschio'"));
    EXPECT_GT(chiave, 0);
    EXPECT_EQ(f.GrigliaAnagrafiche->textMatrix(1, ClienteSpiaggia::IndiceCliente), QString::number(chiave));
    EXPECT_EQ(f.CodiceAnagrafica->text(), QString()); // the frame is cleared as "Nuovo" does

    // The company name of another registry row is refused: nothing written, the grid untouched.
    QTest::keyClicks(f.RagSociale, QStringLiteral("Bianchi Paolo"));
    dialogs.expectMessage(QStringLiteral("Il cliente è già in archivio, selezionarlo dall'elenco"));
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    EXPECT_EQ(f.GrigliaAnagrafiche->rows(), 2);
    // Bianchi and Rossi; the refused name added no third row.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaAnagrafiche")), 2);
}

TEST_F(ClientiFormSpiaggia, TheHolderIsOneRowAndRemovingAsksOnlyWithSeveral)
{
    F_PrenotazioneSpiaggia &f = apri();
    inserisci(f, QStringLiteral("Uno"), QStringLiteral("A"), true);
    // Inserting leaves no row selected, so the first removal is refused and the row stays until it
    // is clicked.
    dialogs.expectMessage(QStringLiteral("Selezionare il cliente da cancellare"));
    QTest::mouseClick(f.Command10, Qt::LeftButton);
    EXPECT_EQ(f.GrigliaAnagrafiche->rows(), 2);
    clicca(f, 1);
    QTest::mouseClick(f.Command10, Qt::LeftButton); // the only customer: no question
    EXPECT_EQ(f.GrigliaAnagrafiche->rows(), 1);
    inserisci(f, QStringLiteral("Primo"), QStringLiteral("A"), true);
    inserisci(f, QStringLiteral("Due"), QStringLiteral("B"));
    inserisci(f, QStringLiteral("Tre"), QStringLiteral("C"));
    ASSERT_EQ(f.GrigliaAnagrafiche->rows(), 4);
    // Row 2 made holder.
    clicca(f, 2);
    ASSERT_EQ(f.RigaClienteSelezionato->text(), QStringLiteral("2"));
    EXPECT_EQ(f.Command4->text(), QStringLiteral("Modifica"));
    f.ClienteIntestatario->setChecked(true);
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    // Primo was inserted as holder; making Due the holder clears Primo's flag, and Tre never had
    // one.
    EXPECT_EQ((QStringList{f.GrigliaAnagrafiche->textMatrix(1, ClienteSpiaggia::ClienteIntestatario),
                           f.GrigliaAnagrafiche->textMatrix(2, ClienteSpiaggia::ClienteIntestatario),
                           f.GrigliaAnagrafiche->textMatrix(3, ClienteSpiaggia::ClienteIntestatario)}),
              (QStringList{QString(), QStringLiteral("1"), QString()}));
}

TEST_F(ClientiFormSpiaggia, TheRegistryRowStaysWhenNotToBeUpdatedAndTheTaxChecksWarn)
{
    F_PrenotazioneSpiaggia &f = apri();
    // Setting the key by code loads nothing in this test until CaricaDatiCliente is called.
    f.IndiceCliente->setEditText(QString::number(rossi));
    f.CaricaDatiCliente();
    EXPECT_EQ(f.Cognome->currentText(), QStringLiteral("Bianchi"));
    f.Telefono->setText(QStringLiteral("999"));
    f.NonModificareDatiCliente->setChecked(true);
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    // The new phone number reaches the booking's grid only; the registry keeps 0541 1.
    EXPECT_EQ(f.GrigliaAnagrafiche->textMatrix(1, ClienteSpiaggia::Telefono), QStringLiteral("999"));
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaAnagrafiche WHERE Telefono = '0541 1'")), 1);

    dialogs.expectMessage(QStringLiteral("Controllare Partita Iva"));
    f.Piva->setText(QStringLiteral("12345678901"));
    // setText moves no focus, so the handler is called directly. The number ends in 1 where the
    // standard check digit is 3.
    f.Piva_LostFocus();
    const int finestra = ui::Dialogs::toWindowsRgb(f.palette().color(QPalette::Base));
    // Sixteen characters with a wrong check letter (U would be right) colour the field; with
    // fifteen the code is incomplete and the normal background returns.
    f.CodiceFiscale->setText(QStringLiteral("RSSMRA80A01H501X"));
    EXPECT_EQ(ui::Dialogs::toWindowsRgb(f.CodiceFiscale->palette().color(QPalette::Base)), 0xC0C0FF);
    f.CodiceFiscale->setText(QStringLiteral("RSSMRA80A01H501"));
    EXPECT_EQ(ui::Dialogs::toWindowsRgb(f.CodiceFiscale->palette().color(QPalette::Base)), finestra);
}

} // namespace

} // namespace vm::beach::test
