/*
 * Writes print layouts and a data archive straight into their databases, so that a print test
 * starts from known rows without going through the designer. Fields are described as CampoProva
 * values, made by speciale or dato, and handed as a list to layout, which stores one row for the
 * layout and one for each field, tied by the layout's key. The path returned by dati can be given
 * to layout as the archive its table columns read. After printing, filePdf lists what was left in
 * the test's directory and testoPdf turns a file into text to compare.
 */
#pragma once

// Layouts stored as the designer stores them, and data archives for them to print, for the print
// runner's tests.

#include "companion/forms/QuirendalFormTest.h"

#include "companion/DatabaseStampe.h"
#include "companion/PianoPagine.h"

#include "db/Database.h"

#include "support/PdfStampe.h"

#include <QBuffer>
#include <QImage>

namespace vm::companion::test {

// One field of a test layout, in millimetres as stored.
struct CampoProva {
    // Stored unchanged in SezioneST, so it has to be the section's stored name, such as CorpoST or
    // IntestazioneST.
    QString sezione;
    QString tipo;
    QString colonna;
    double x = 0;
    double y = 5;
    // Reaches the database only for a CampoDB field; layout stores an empty format for other
    // types.
    QString formato = QStringLiteral("Testo");
    QString tabella;
    // A message's text, or a name of its own for the field; when empty, layout stores colonna in
    // its place.
    QString nomeCampo;
    int allineamento = 0;
    int decimali = 0;
    double lunghezza = 30;
    // Font size, from which layout also works out the field's height.
    double dimensione = 10;
};

// A special field: its kind, section, place and alignment; a message's text.
inline CampoProva speciale(const QString &sezione, const QString &tipo, double x, double y, int allineamento = 0,
                           const QString &testo = QString())
{
    CampoProva c;
    c.sezione = sezione;
    c.tipo = tipo;
    c.x = x;
    c.y = y;
    c.allineamento = allineamento;
    c.nomeCampo = testo;
    return c;
}

// A column of a table, in its format.
inline CampoProva dato(const QString &sezione, const QString &tabella, const QString &colonna, const QString &formato, double x,
                       double y, int allineamento = 0, int decimali = 0)
{
    // nomeCampo stays empty here, so the stored field takes the column's name.
    CampoProva c = speciale(sezione, TipiCampo::CampoDB, x, y, allineamento);
    c.tabella = tabella;
    c.colonna = colonna;
    c.formato = formato;
    c.decimali = decimali;
    return c;
}

class StampaTest : public QuirendalFormTest
{
protected:
    // A layout row with its fields; its key.
    qint64 layout(const QString &nome, const PianoPagine::Sezioni &s, const QString &archivio, const QList<CampoProva> &campi,
                  bool immagine = false)
    {
        DatabaseStampe::CreazioneDB(ambiente.PercorsoDBStampe);
        const db::Database db = stampe();
        // The condition matches no row: the recordset gives the columns to fill and is used only
        // for adding.
        db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaConfigurazioneStampa WHERE 1 = 0"));
        rs.addNew();
        // The key can be read as soon as the row is added, before update; the field rows below
        // need it to point back to their layout.
        const qint64 chiave = rs.value(QStringLiteral("Indice")).toLong();
        rs.setValue(QStringLiteral("NomeConfigurazione"), nome);
        rs.setValue(QStringLiteral("H_IntestazioneST"), s.intestazione);
        // The two body heights are easy to swap: H_CorpoST takes the height of a single row,
        // H_CorpoTotST that of the whole body.
        rs.setValue(QStringLiteral("H_CorpoST"), s.riga);
        rs.setValue(QStringLiteral("H_CorpoTotST"), s.corpo);
        rs.setValue(QStringLiteral("H_PiePaginaST"), s.piePagina);
        rs.setValue(QStringLiteral("IntestazioneOgniPagina"), s.intestazioneOgniPagina ? 1 : 0);
        rs.setValue(QStringLiteral("PiePaginaOgniPagina"), s.piePaginaOgniPagina ? 1 : 0);
        rs.setValue(QStringLiteral("CorpoInizioPagina"), s.corpoInizioPagina ? 1 : 0);
        rs.setValue(QStringLiteral("CorpoFinePagina"), s.corpoFinePagina ? 1 : 0);
        rs.setValue(QStringLiteral("DataBaseLocale"), 0);
        rs.setValue(QStringLiteral("Dx"), 0.0);
        rs.setValue(QStringLiteral("Dy"), 0.0);
        rs.setValue(QStringLiteral("Immagine_Visibile"), immagine ? 1 : 0);
        rs.setValue(QStringLiteral("Immagine_Left"), 0.0);
        rs.setValue(QStringLiteral("Immagine_Top"), 0.0);
        // The picture's frame is a whole A4 page, 210 by 297 mm, and is stored even when there is
        // no picture.
        rs.setValue(QStringLiteral("Immagine_Width"), 210.0);
        rs.setValue(QStringLiteral("Immagine_Height"), 297.0);
        if (immagine) {
            QImage sfondo(20, 30, QImage::Format_RGB32);
            sfondo.fill(QColor(230, 240, 255));
            QByteArray byte;
            // The buffer needs no open call: the image writer opens a closed device for writing by
            // itself.
            QBuffer buffer(&byte);
            sfondo.save(&buffer, "PNG");
            rs.setValue(QStringLiteral("ImmagineST"), byte);
        }
        rs.update();
        db::Recordset righe = db.openRecordset(QStringLiteral("SELECT * FROM TabellaAssociataConfigurazioneStampa WHERE 1 = 0"));
        int n = 0;
        for (const CampoProva &c : campi) {
            righe.addNew();
            righe.setValue(QStringLiteral("IndiceAssociato"), chiave);
            // Fields are numbered from 1 in the order of the list, so the first of campi is field
            // 1 of its layout.
            righe.setValue(QStringLiteral("IndiceCampo"), ++n);
            righe.setValue(QStringLiteral("SezioneST"), c.sezione);
            righe.setValue(QStringLiteral("Tipo"), c.tipo);
            righe.setValue(QStringLiteral("Formato"), c.tipo == u"CampoDB" ? c.formato : QString());
            righe.setValue(QStringLiteral("NomeCampo"), c.nomeCampo.isEmpty() ? c.colonna : c.nomeCampo);
            righe.setValue(QStringLiteral("NomeCampoDB"), c.colonna);
            righe.setValue(QStringLiteral("NomeTabellaDB"), c.tabella);
            // Both path columns get the same archive, and stay empty for fields that read no
            // table.
            righe.setValue(QStringLiteral("PercorsoDB"), c.tipo == u"CampoDB" ? archivio : QString());
            righe.setValue(QStringLiteral("PercorsoInStampaDB"), c.tipo == u"CampoDB" ? archivio : QString());
            righe.setValue(QStringLiteral("x"), c.x);
            righe.setValue(QStringLiteral("y"), c.y);
            righe.setValue(QStringLiteral("Lunghezza"), c.lunghezza);
            // The height follows the font size: size 10 gives 10 * 24 / 56.7, about 4.23 mm.
            righe.setValue(QStringLiteral("Altezza"), c.dimensione * 24 / 56.7);
            righe.setValue(QStringLiteral("Font"), QStringLiteral("Arial"));
            righe.setValue(QStringLiteral("FontDim"), c.dimensione);
            righe.setValue(QStringLiteral("Grassetto"), false);
            righe.setValue(QStringLiteral("Allineamento"), c.allineamento);
            righe.setValue(QStringLiteral("Decimali"), c.decimali);
            righe.setValue(QStringLiteral("Parametri"), QString());
            righe.setValue(QStringLiteral("Dx"), 0.0);
            righe.setValue(QStringLiteral("Dy"), 0.0);
            righe.setValue(QStringLiteral("Visibile"), true);
            righe.update();
        }
        return chiave;
    }

    // A data archive with the table Dati: Indice 1..n and Valore 10, 20, ...
    QString dati(int righe)
    {
        // The file name is fixed, so two calls in one test mean the same file.
        const QString percorsoDati = percorso("Archivi/Dati.mdb");
        const db::Database db = db::Database::create(percorsoDati);
        db.createTable(QStringLiteral("Dati"), {QStringLiteral("Indice"), db::FieldType::Long});
        db.appendField(QStringLiteral("Dati"), {QStringLiteral("Valore"), db::FieldType::Double});
        db.appendIndex(QStringLiteral("Dati"), {QStringLiteral("PrimaryKey"), QStringLiteral("Indice"), true, true});
        // One transaction holds all the rows. With righe = 3 it writes (3, 30), (2, 20) and (1,
        // 10); with 0 the table stays empty.
        db::Transaction scrittura(db);
        // Written last to first: the print follows the key, not the order of writing.
        for (int i = righe; i >= 1; --i)
            db.execute(QStringLiteral("INSERT INTO Dati (Indice, Valore) VALUES (?, ?)"), {i, i * 10.0});
        scrittura.commit();
        return percorsoDati;
    }

    // The text of a PDF file, pages apart by form feeds.
    static QString testoPdf(const QString &file) { return vm::test::pdfText(file); }
    // Bare file names in name order, without subdirectories; join one to the test directory's path
    // before giving it to testoPdf.
    QStringList filePdf() const
    {
        return QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }
};

} // namespace vm::companion::test
