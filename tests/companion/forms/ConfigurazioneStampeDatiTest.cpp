/*
 * Exercises how the print layout form picks its data: which archive it opens, which tables and
 * columns a filter file lets through, and how a listed column becomes a field on the layout. The
 * fixture class adds helpers that build the archive, write the filter or request file and read a
 * combo box back. The tests then drive the form's widgets with clicks, keys and drags, and check
 * the lists, the stored records and the hidden controls. The filter and request files are written
 * before the form is opened.
 */
#include "companion/forms/ConfigurazioneStampeFixture.h"

#include "core/TextFile.h"
#include "ui/QtItaliano.h"
#include "ui/WidgetDialogs.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QPainter>
#include <QTranslator>
#include <QLabel>
#include <QListWidget>

using namespace vm::companion;

namespace {

class ConfigurazioneStampeDatiTest : public test::ConfigurazioneStampeFixture
{
protected:
    // A data archive whose engine lists the tables A, B and C; A has the columns Codice, Nome and
    // 228 more.
    QString archivioDati()
    {
        // A file already at this path is returned as it is, so a repeated call doesn't try to
        // create the tables again.
        const QString percorsoDati = percorso("Archivi/Dati.mdb");
        if (QFileInfo::exists(percorsoDati))
            return percorsoDati;
        const auto db = vm::db::Database::create(percorsoDati);
        // B and C keep this single column, while A grows to 230: Codice, Nome, then C1 to C228.
        // The tests check list positions, so the order in which the columns are appended matters.
        for (const char *tabella : {"A", "B", "C"})
            db.createTable(QString::fromLatin1(tabella), {QStringLiteral("Codice"), vm::db::FieldType::Long});
        db.appendField(QStringLiteral("A"), {QStringLiteral("Nome"), vm::db::FieldType::Text, 50});
        for (int i = 1; i <= 228; ++i)
            db.appendField(QStringLiteral("A"), {QStringLiteral("C%1").arg(i), vm::db::FieldType::Double});
        return percorsoDati;
    }
    // ASSERT_TRUE needs a function returning void, and a failure here leaves only this helper; the
    // calling test goes on.
    void filtro(const QByteArray &testo)
    {
        ASSERT_TRUE(vm::core::TextFile::writeBytes(ambiente.fileProgramma(QStringLiteral("QLFiltro.ini")), testo));
    }
    // The form removes this file when it opens, so each opening that should see a request needs a
    // new call.
    void richiesta(const QString &brimvale, const QString &nome, const QString &archivio)
    {
        const QString file = ambiente.fileRichiestaConfigurazione();
        vm::core::IniFile::writeString(file, u"Config", u"Brimvale", brimvale);
        vm::core::IniFile::writeString(file, u"Config", u"Nome Report", nome);
        vm::core::IniFile::writeString(file, u"Config", u"Percorso Data Base", archivio);
    }
    // Returns the entries from top to bottom, so a comparison checks their order as well as their
    // presence.
    static QStringList voci(const QComboBox *c)
    {
        QStringList v;
        for (int i = 0; i < c->count(); ++i)
            v << c->itemText(i);
        return v;
    }
};

TEST_F(ConfigurazioneStampeDatiTest, TheFilterFileOffersTablesAndLabelledColumns)
{
    // B=0 still offers table B: being named under [@Tabelle] is enough here, whatever the value.
    // Codice gets no label on purpose, to show that it is left out at first. The spaces around
    // "Ragione sociale" must be gone from the list.
    QByteArray testo = "[@Tabelle]\r\nA=Anagrafica\r\nB=0\r\nC=Si\r\n[A]\r\nNome= Ragione sociale \r\n";
    for (int i = 1; i <= 228; ++i)
        testo += "C" + QByteArray::number(i) + "=Valore " + QByteArray::number(i) + "\r\n";
    filtro(testo);
    ConfigurazioneStampe &f = apri();
    const QString dati = archivioDati();
    // The answer is prepared before the click, because the form asks for the file while the click
    // is being handled.
    dialogs.expectOpenFile(QStringLiteral("Find Source File")).answerText(dati);
    QTest::mouseClick(f.SelezionaDB, Qt::LeftButton);
    EXPECT_EQ(f.PercorsoDBST->text(), dati);
    // The tables come in the reverse of the order A, B, C in which they were created.
    EXPECT_EQ(voci(f.TabellaST), (QStringList{QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_EQ(f.ListaIntestazione->count(), 0) << "the fields wait for a table";

    f.TabellaST->setFocus();
    // Index 1 is B, so one press of the down key reaches A at index 2. The key press selects the
    // table as a user would.
    f.TabellaST->setCurrentIndex(1);
    QTest::keyClick(f.TabellaST, Qt::Key_Down);
    ASSERT_EQ(f.TabellaST->currentText(), QStringLiteral("A"));
    // 229 offered columns: the first 223 are listed, in the table's order.
    ASSERT_EQ(f.ListaIntestazione->count(), 223);
    EXPECT_EQ(f.NumeroCampiElenco(), 223);
    EXPECT_EQ(f.ListaIntestazione->item(0)->text(), QStringLiteral("Ragione sociale"));
    // Nome takes index 0 and C1 index 1, so the last listed index, 222, holds C222.
    EXPECT_EQ(f.ElencoCampi[222].colonna, QStringLiteral("C222"));

    // Every field asked for: the columns without a label as table.column.
    f.TuttiICampi->click();
    EXPECT_EQ(f.ListaIntestazione->item(0)->text(), QStringLiteral("A.Codice"));
    EXPECT_EQ(f.ListaIntestazione->item(1)->text(), QStringLiteral("Ragione sociale"));

    // A cancelled choice changes nothing.
    dialogs.expectOpenFile(QStringLiteral("Find Source File")).cancel();
    // The space key presses the focused button, so this covers the keyboard route to the same
    // dialog.
    QTest::keyClick(f.SelezionaDB, Qt::Key_Space);
    EXPECT_EQ(f.PercorsoDBST->text(), dati);
}

// The file dialog itself, as the program shows it with Qt's Italian texts: its captions and
// buttons Italian, under the designed title.
TEST_F(ConfigurazioneStampeDatiTest, TheDatabaseIsChosenInAnItalianFileDialog)
{
    ASSERT_TRUE(vm::ui::installaTraduzioniQt(*QCoreApplication::instance()));
    // This test needs the real dialogs instead of the fixture's scripted ones, so it builds its
    // own registry and context and borrows only the fixture's other parts, such as printers and
    // fonts.
    vm::ui::WidgetDialogs vere;
    vm::ui::FormRegistry registro;
    QuirendalContext programma{registro, vere, stato, errori, avvisi, ambiente};
    programma.printers = ctx.printers;
    programma.fonts = ctx.fonts;
    QuirendalForms::registerIn(programma);
    ConfigurazioneStampe &f = registro.show<ConfigurazioneStampe>();
    f.activateWindow();
    settle();
    QString titolo;
    QStringList testi;
    // The click below doesn't return while the dialog is open, so the inspection has to be
    // scheduled beforehand and runs from the dialog's own event loop. The captured locals stay
    // alive meanwhile.
    QTimer::singleShot(300, &f, [&] {
        // The cast gives null when the active modal widget is missing or of another kind, which is
        // reported as a failure.
        auto *dialogo = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialogo) {
            ADD_FAILURE() << "no file dialog";
            return;
        }
        titolo = dialogo->windowTitle();
        // Ampersands mark keyboard shortcuts in Qt texts; without them "&Apri" compares equal to
        // "Apri".
        for (const QLabel *l : dialogo->findChildren<QLabel *>())
            testi << l->text().remove(u'&');
        for (const QPushButton *b : dialogo->findChildren<QPushButton *>())
            testi << b->text().remove(u'&');
        // The picture with the title the window system writes above it.
        const QPixmap finestra = dialogo->grab();
        // grab() leaves out the window frame, so the picture is made 24 pixels taller and the
        // title is drawn in that strip.
        QPixmap conTitolo(finestra.width(), finestra.height() + 24);
        conTitolo.fill(QColor(60, 60, 60));
        QPainter pittore(&conTitolo);
        pittore.setPen(Qt::white);
        pittore.drawText(QRect(8, 0, finestra.width() - 16, 24), Qt::AlignVCenter, titolo);
        pittore.drawPixmap(0, 24, finestra);
        pittore.end();
        vm::test::TestPictures::save(conTitolo, QStringLiteral("quirendal-dialogo-file.png"));
        // Closing the dialog lets the waiting click return, and counts as a cancelled choice.
        dialogo->reject();
    });
    const QString prima = f.PercorsoDBST->text();
    QTest::mouseClick(f.SelezionaDB, Qt::LeftButton);
    EXPECT_EQ(titolo, QStringLiteral("Find Source File"));
    for (const char *testo : {"Cerca in:", "Nome del file:", "File di tipo:", "Apri", "Annulla"})
        EXPECT_TRUE(testi.contains(QString::fromUtf8(testo))) << testo << ": " << testi.join(u'|').toStdString();
    EXPECT_EQ(f.PercorsoDBST->text(), prima) << "cancelled: nothing chosen";
    // The forms go while the context and dialogs they were given still exist.
    registro.unloadAll();
    settle();
    // The translators are children of the application and would outlive this test, leaving Italian
    // texts for the next ones. findChildren returns a separate list, so deleting while looping
    // over it is sound.
    for (QTranslator *traduttore : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(traduttore);
        delete traduttore;
    }
}

TEST_F(ConfigurazioneStampeDatiTest, AnEntryDraggedOntoTheHeaderBecomesADataField)
{
    filtro("[@Tabelle]\r\nA=1\r\n[A]\r\nCodice=Codice cliente\r\nNome=Ragione sociale\r\n");
    ConfigurazioneStampe &f = apri();
    const QString dati = archivioDati();
    f.PercorsoDBST->setText(dati);
    f.TabellaST->setEditText(QStringLiteral("A"));
    // The table name was set from code, so the handler is called directly to fill the column list.
    f.TabellaST_Click();
    ASSERT_EQ(f.ListaIntestazione->count(), 2);

    // Pressed on "Ragione sociale", dragged onto the header and let go there.
    QListWidget *lista = f.ListaIntestazione;
    const QPoint voce = lista->visualItemRect(lista->item(1)).center();
    // The list's viewport receives the whole drag, so the target point in the header is converted
    // into the viewport's coordinates by way of the screen.
    const QPoint nellaTesta = lista->viewport()->mapFromGlobal(f.IntestazioneST->mapToGlobal(QPoint(300, 60)));
    QTest::mousePress(lista->viewport(), Qt::LeftButton, {}, voce);
    EXPECT_TRUE(f.TrascinaNuovoCampo);
    QTest::mouseMove(lista->viewport(), nellaTesta);
    QTest::mouseRelease(lista->viewport(), Qt::LeftButton, {}, nellaTesta);
    EXPECT_FALSE(f.TrascinaNuovoCampo);
    ASSERT_EQ(f.CampoIntestazioneSt.indexes(), QList<int>{1});
    const CampoStampa &c = f.CampiStampa[1];
    EXPECT_EQ(c.NomeCampo, QStringLiteral("Ragione sociale"));
    EXPECT_EQ(c.NomeCampoDB, QStringLiteral("Nome"));
    EXPECT_EQ(c.NomeTabellaDB, QStringLiteral("A"));
    EXPECT_EQ(c.PercorsoDB, dati);
    EXPECT_EQ(c.Tipo, QStringLiteral("CampoDB"));
    EXPECT_EQ(c.Formato, QStringLiteral("Testo"));
    // The drop point (300, 60) gives 4500 - 850.5 = 3649.5 across and 900 + 129.6 = 1029.6 down.
    EXPECT_DOUBLE_EQ(c.x, 300 * 15 - 850.5);
    EXPECT_DOUBLE_EQ(c.y, 60 * 15 + 129.6);

    // A local archive: stored with its name only, found beside the layout database.
    f.DataBaseLocale->setChecked(true);
    scriviNome(f, QStringLiteral("Clienti"));
    registraNuova(f);
    EXPECT_EQ(stampe().scalar(QStringLiteral("SELECT PercorsoInStampaDB FROM TabellaAssociataConfigurazioneStampa")).toString(),
              QStringLiteral("Dati.mdb"));
    // The full path is kept in its own column next to the bare name.
    EXPECT_EQ(stampe().scalar(QStringLiteral("SELECT PercorsoDB FROM TabellaAssociataConfigurazioneStampa")).toString(), dati);
    f.TabellaST->clear();
    f.CompilaListaRecordset_Click();
    EXPECT_EQ(f.TabellaST->count(), 0) << "Dati.mdb is not beside the layout database";
    QFile::copy(dati, ambiente.CartellaDBStampe + QStringLiteral("/Dati.mdb"));
    f.CompilaListaRecordset_Click();
    // Only A appears, although the copied archive also holds B and C, because the filter names A
    // alone.
    EXPECT_EQ(voci(f.TabellaST), QStringList{QStringLiteral("A")});
}

TEST_F(ConfigurazioneStampeDatiTest, VelmorasRequestKeepsTheDesignerToItsArchiveOnlyWhenItSaysSi)
{
    filtro("[@Tabelle]\r\nB=1\r\n");
    const QString dati = archivioDati();
    QFile::copy(dati, ambiente.CartellaDBStampe + QStringLiteral("/Dati.mdb"));
    // Lower case "si" doesn't lock the designer; only the later "Si" hides the archive controls.
    richiesta(QStringLiteral("si"), QStringLiteral("Fattura"), dati);
    {
        ConfigurazioneStampe &f = apri();
        EXPECT_FALSE(QFileInfo::exists(ambiente.fileRichiestaConfigurazione()));
        EXPECT_FALSE(f.TuttiICampi->isHidden());
        EXPECT_FALSE(f.PercorsoDBST->isHidden());
        EXPECT_FALSE(f.DataBaseLocale->isChecked());
        // With a report name in the request the name box is hidden but filled; the second request
        // has an empty name and the box is shown.
        EXPECT_TRUE(f.NomeConfigurazione->isHidden());
        EXPECT_EQ(f.NomeConfigurazione->currentText(), QStringLiteral("Fattura"));
        EXPECT_EQ(f.Indice->currentText(), QStringLiteral("0"));
        EXPECT_EQ(voci(f.TabellaST), QStringList{QStringLiteral("B")});
        f.Fine->click();
    }
    settle();
    // This folder is not where the test put the archive, so tables can be listed only if the form
    // takes the file name and looks beside the layout database.
    richiesta(QStringLiteral("Si"), QString(), QStringLiteral("/altrove/Dati.mdb"));
    ConfigurazioneStampe &f = apri();
    EXPECT_FALSE(QFileInfo::exists(ambiente.fileRichiestaConfigurazione()));
    // The list type is spelled out because the widgets have different pointer types, from which
    // none could be deduced.
    for (QWidget *nascosto : std::initializer_list<QWidget *>{f.TuttiICampi, f.SelezionaDB, f.DataBaseLocale, f.Labeldb, f.PercorsoDBST})
        EXPECT_TRUE(nascosto->isHidden()) << nascosto->objectName().toStdString();
    EXPECT_TRUE(f.DataBaseLocale->isChecked());
    EXPECT_FALSE(f.NomeConfigurazione->isHidden());
    // The archive of that name beside the layout database is the one listed.
    EXPECT_EQ(voci(f.TabellaST), QStringList{QStringLiteral("B")});
    f.Nuovo->click();
    EXPECT_TRUE(f.DataBaseLocale->isChecked()) << "a blank layout keeps the local archive of a locked designer";
}

} // namespace
