/*
 * Builds a new archive through the fixture, reads its tables back and compares them with two
 * separate descriptions. One is the catalogue itself, walked table by table for both the main and
 * the pay-TV file. The other is a hand-written text for three tables, which does not move when a
 * layout in the catalogue is edited. Stored and expected fields pass through the same describe
 * function, so both sides become short codes in which order counts. The last test needs no archive
 * and holds the log lines of selected tables to fixed wording.
 */
#include "ArchiveTestSupport.h"

#include "archive/TableCatalogue.h"

#include <QRegularExpression>

using namespace vm::archive;
using namespace vm::db;
using archivetest::ArchiveTest;

namespace {

// A field as the layouts are written down: name, kind, size, empty allowed, numbered.
QString describe(const QString &name, FieldType type, int size, bool allowZero, bool autoNumber)
{
    // The switch has no default, so a type without a case would leave the kind empty and give just
    // "Name:". Only Long looks at the numbering flag, and only Text and Memo look at whether empty
    // text is allowed; a difference in those flags on another type does not show up in a
    // comparison.
    QString kind;
    switch (type) {
    case FieldType::Long: kind = autoNumber ? QStringLiteral("C") : QStringLiteral("L"); break;
    case FieldType::Integer: kind = QStringLiteral("I"); break;
    case FieldType::Double: kind = QStringLiteral("D"); break;
    case FieldType::Date: kind = QStringLiteral("Dt"); break;
    case FieldType::Boolean: kind = QStringLiteral("B"); break;
    case FieldType::Memo: kind = allowZero ? QStringLiteral("M") : QStringLiteral("M!"); break;
    case FieldType::LongBinary: kind = QStringLiteral("X"); break;
    case FieldType::Text: kind = (allowZero ? QStringLiteral("T") : QStringLiteral("R")) + QString::number(size); break;
    }
    // A text field of size 50 that accepts empty text reads "Nome:T50", and "Nome:R50" if it
    // refuses it. A numbered Long reads "Indice:C".
    return name + u':' + kind;
}

// Keeps the order in which the database lists the fields, so comparing two of these lists also
// checks column order. The size is passed on as read, because describe uses it for Text alone.
QStringList describeStored(const Database &db, const QString &table)
{
    QStringList out;
    for (const FieldInfo &f : db.fields(table))
        out << describe(f.name, f.type, f.size, f.allowZeroLength, f.autoNumber);
    return out;
}

// Gives one code per index in the order received, such as "Primario(DataDoc;NroDoc;TipoDoc)P". The
// order of the fields inside the brackets is part of the comparison.
QStringList describeIndexes(const QList<IndexDef> &indexes)
{
    QStringList out;
    // Primary is tested before unique, so an index that is both is marked P and not U. An index
    // that is neither ends at the bracket.
    for (const IndexDef &i : indexes)
        out << QStringLiteral("%1(%2)%3").arg(i.name, i.fields, i.primary ? QStringLiteral("P") : i.unique ? QStringLiteral("U") : QString());
    return out;
}

// Cuts at every run of blanks or line breaks, which lets the layouts below be wrapped and indented
// freely. Skipping empty parts drops the piece before the first word. A name or an index field
// list must therefore contain no space.
QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Written out from the tables' own descriptions, apart from the catalogue.
struct WrittenLayout {
    // The name is used as it stands to ask the database for the table's fields and indexes.
    const char *table;
    // Words in the form describe produces, in column order.
    const char *fields;
    // Words in the form describeIndexes produces, in the order the database is expected to list
    // the indexes.
    const char *indexes;
};

// Adding, moving or resizing a column in one of these tables means changing its text here too. The
// index texts are made of adjacent literals that the compiler joins, so each piece but the last
// needs its trailing space, or two indexes would merge into one word.
const WrittenLayout kWritten[] = {
    {"Testate", R"(
        DataDoc:Dt NroDoc:L TipoDoc:T50 RagSociale:T255 Nome:T50 Cognome:T50 Indirizzo:T50 Cap:T50 Citta:T50
        Provincia:T50 Piva:T50 CodFis:T50 Pagamento:T50 banca:T50 cab:T50 abi:T50 agenzia:T50 imponibile:D totale:D
        iva0:D iva1:D iva2:D iva3:D iva5:D Annotazioni:T200 RifDataDoc:T50 RifTipoDoc:T50 RifNroDoc:T50 NroCC:T50 iva4:D
        BoTrasporto:T10 BoDataTrasporto:T50 BoOraTrasporto:T50 BoCausale:T50 BoDestIndirizzo:T50 BoDestCap:T50
        BoDestCitta:T50 BoDestPr:T50 BoVettRagSociale:T50 BoVettIndirizzo:T50 BoVettCap:T50 BoVettCitta:T50 BoVettPr:T50
        BoAspetto:T50 BoNrColli:T50 BoPeso:T50 BoPorto:T50 BoFatturata:T50 NonStamparePrezziDoc:B BoTrasportoAMezzo:T50
        Imp0:D Imp1:D Imp2:D Imp3:D Imp4:D Imp5:D RiOggetto:M RiNota:M RiCompenso:D RiRivalsa:D RiIva:D RiTotale:D
        RiRitenuta:D RiNetto:D RiPrivato:B RiContributo:D SpeseTrasporto:D Cin:T50 ScontoPerc:D ScontoVal:D SpeseVarie:D
        InfoTel:T50 InfoCell:T50 InfoFax:T50 InfoEmail:T50 InfoWeb:T50 InfoNote:M NroDecEuro:I ScontoPerc2:D Agente:T50
        DescrizioneAgente:T200 PercentualeProvvigione:D var1:T50 var2:T50 var3:T50 var4:T50 Documento:T50
        LocalitaNascita:T50 ProvincaNasciata:T50 Sesso:T50 DataNascita:Dt TipoCliFor:T50 Codice:T50 CodCliFor:L Iban:T50
        NonStampareQuantitaDoc:B StampaTotaleSuDDT:B CliForVar1:T200 Targa:T200 Modello:T200 Mezzo:T200
        Proprietario:T200 ScontoMerceDes:T200 ScontoMerceVal:D RagSocialeXXL:T255 BoDestRagSociale:T255 RiProvvigioni:D
        RiEnasarcoSN:B RiEnasarco:D RiDaPagare:D RiPercIva:D RiPercEna:D RiPercRit:D RiMaxEnasarco:D RiEsenteIva:B
        RiAnnoDiRiferimento:T200 RiBaStampata:B Indice:C RiDataDiRiferimento:Dt CalcolaRitenuta:L PercentualeRitenuta:D
        ValoreRitenuta:D ScontoValIvato:D SpeseTrasportoIvato:D PrezziIvaInclusa:L StampaPrezziSuDDT:B CodiceCliente:T200
        Listino:T50 Evaso:L StampaTotaleQta:B IndiceDocumentoCollegato:L Titolo:T20 iva6:D iva7:D iva8:D Imp6:D Imp7:D
        Imp8:D TotalePagato:D TotaleNonPagato:D CodiceAzienda:T50)",
     "NroDocind(NroDoc) Primario(DataDoc;NroDoc;TipoDoc)P VettoreInd(BoVettRagSociale) RagSociale_ind(RagSociale) "
     "RifDataDoc_ind(RifDataDoc) RifTipoDoc_ind(RifTipoDoc) RifNroDoc_ind(RifNroDoc) "
     "IndiceDocumentoCollegato_ind(IndiceDocumentoCollegato) Indice_ind(Indice) TipoDoc_ind(TipoDoc) Titolo_ind(Titolo)"},
    {"Stampa2", R"(
        Indice:C Des1:T250 Des2:T250 Des3:T250 Des4:T250 Des5:T250 Des6:T250 IndiceRif:L Grassetto:L Des7:T250 Des8:T250 Des9:T250
        G01A:T250 G01P:T250 G02A:T250 G02P:T250 G03A:T250 G03P:T250 G04A:T250 G04P:T250 G05A:T250 G05P:T250 G06A:T250 G06P:T250
        G07A:T250 G07P:T250 G08A:T250 G08P:T250 G09A:T250 G09P:T250 G10A:T250 G10P:T250 G11A:T250 G11P:T250 G12A:T250 G12P:T250
        G13A:T250 G13P:T250 G14A:T250 G14P:T250 G15A:T250 G15P:T250 G16A:T250 G16P:T250 G17A:T250 G17P:T250 G18A:T250 G18P:T250
        G19A:T250 G19P:T250 G20A:T250 G20P:T250 G21A:T250 G21P:T250 G22A:T250 G22P:T250 G23A:T250 G23P:T250 G24A:T250 G24P:T250
        G25A:T250 G25P:T250 G26A:T250 G26P:T250 G27A:T250 G27P:T250 G28A:T250 G28P:T250 G29A:T250 G29P:T250 G30A:T250 G30P:T250
        G31A:T250 G31P:T250 G01N:T250 G02N:T250 G03N:T250 G04N:T250 G05N:T250 G06N:T250 G07N:T250 G08N:T250 G09N:T250 G10N:T250
        G11N:T250 G12N:T250 G13N:T250 G14N:T250 G15N:T250 G16N:T250 G17N:T250 G18N:T250 G19N:T250 G20N:T250 G21N:T250 G22N:T250
        G23N:T250 G24N:T250 G25N:T250 G26N:T250 G27N:T250 G28N:T250 G29N:T250 G30N:T250 G31N:T250
        G31AGP:T250 G31PGP:T250 G31NGP:T250 G31AT:T250 G31PT:T250 G31NT:T250)",
     "Primario(Indice)U Secondrio(IndiceRif)"},
    {"Pagamenti", R"(
        Indice:C TipoDiPagamento:T50 TipoDoc:T50 DataDoc:Dt NroDoc:L CodCliente:T50 DesCliente:T200 ImportoFattura:D
        DataSaldo:Dt ImportoSaldo:D Saldato:T50 Note:T200 DescrizionePagamento:T50 DataScadenzaRata:Dt Agente:T50
        PercentualeProvvigione:D ValoreProvvigione:D ValoreSaldatoProvvigione:D StatoProvvigione:T50 Vuoto:T1 TipoCliFor:T50)",
     "Primario(DataDoc;NroDoc;TipoDoc;Indice)P DesCliente_ind(DesCliente) Indice_ind(Indice)"},
};

// Expected values come from the catalogue here, so this test shows that the build carries the
// layouts out faithfully, not that the layouts themselves are right.
TEST_F(ArchiveTest, ANewArchiveHoldsEveryTableOfTheCatalogueFieldForFieldAndIndexForIndex)
{
    const ArchiveBuildResult result = build();
    // Stops here on a failed build, since everything below opens the files it should have made.
    ASSERT_TRUE(result.succeeded()) << result.failures.size();
    EXPECT_TRUE(result.archiveCreated);
    EXPECT_TRUE(result.payTvArchiveCreated);

    // The main archive stands first because the expected log is gathered in this order and
    // compared with the log of the run.
    const std::pair<QString, const std::vector<TableLayout> *> archives[] = {
        {archivePath(), &TableCatalogue::mainArchive()},
        {payTvPath(), &TableCatalogue::payTvArchive()},
    };
    // Declared outside the loop so that it collects the lines of both archives, while the table
    // names start afresh for each file.
    QStringList expectedLog;
    for (const auto &[path, layouts] : archives) {
        const Database db = Database::open(path);
        QStringList expectedTables;
        for (const TableLayout &layout : *layouts) {
            expectedTables << layout.name;
            expectedLog << layout.logLine;
            QStringList fields;
            for (const FieldDef &f : layout.fields)
                fields << describe(f.name, f.type, f.type == FieldType::Text ? f.size : 0, f.allowZeroLength, f.autoNumber);
            EXPECT_EQ(describeStored(db, layout.name), fields) << layout.name.toStdString();
            // The layout keeps its indexes in a different container, so they are copied into a
            // QList for describeIndexes.
            EXPECT_EQ(describeIndexes(db.indexes(layout.name)), describeIndexes(QList<IndexDef>(layout.indexes.begin(), layout.indexes.end())))
                << layout.name.toStdString();
            // Number indexes are listed apart from the ordinary ones and are only checked for
            // being there, field by field.
            for (const QString &field : layout.numberIndexes)
                EXPECT_TRUE(NumberIndex::exists(db, layout.name, field)) << layout.name.toStdString();
        }
        // Both lists are sorted, so the order of the tables does not matter, but a surplus or
        // absent table fails. Sorting ignores case; the comparison afterwards does not.
        QStringList stored = db.tableNames();
        stored.sort(Qt::CaseInsensitive);
        expectedTables.sort(Qt::CaseInsensitive);
        EXPECT_EQ(stored, expectedTables) << path.toStdString();
    }
    EXPECT_EQ(result.log, expectedLog) << "one line per table, in the order of the run";
    // Counts the main archive alone. The loop above takes its expectations from the catalogue and
    // would not notice a table dropped from it, but this number would.
    EXPECT_EQ(TableCatalogue::mainArchive().size(), 49u);
    EXPECT_EQ(TableCatalogue::find(QStringLiteral("TabellaEsitoOperazioneSky")), nullptr) << "no run creates it";
}

TEST_F(ArchiveTest, DocumentHeadersInstalmentsAndTheColumnPrintTableFollowTheirWrittenLayouts)
{
    build();
    const Database db = Database::open(archivePath());
    for (const WrittenLayout &w : kWritten) {
        const QString table = QString::fromUtf8(w.table);
        QStringList stored;
        // The size is set to 0 for kinds other than Text; describe prints it for Text only.
        for (const FieldInfo &f : db.fields(table))
            stored << describe(f.name, f.type, f.type == FieldType::Text ? f.size : 0, f.allowZeroLength, f.autoNumber);
        EXPECT_EQ(stored, words(w.fields)) << w.table;
        EXPECT_EQ(describeIndexes(db.indexes(table)), words(w.indexes)) << w.table;
    }
}

// Works on the catalogue in memory, without the fixture and without building anything.
TEST(TableCatalogue, LogLinesKeepTheirDesignedWording)
{
    // The wording cannot be derived from the table name: "Variabili" has no "Tabella" in its line,
    // and "StampaIstatC59G" becomes "Stampa ISTAT".
    const struct {
        const char *table;
        const char *line;
    } cases[] = {
        {"Configurazioni", "Controllo Tabella Configurazioni Effettuato"},
        {"Variabili", "Controllo Variabili Effettuato"},
        {"Pagamenti", "Controllo Pagamenti Effettuato"},
        {"TabellaPagamenti", "Controllo Tabella Pagamenti Effettuato"},
        {"TabellaDocumenti", "Controllo Tabella Documenti Effettuato"},
        {"StampaIstatC59G", "Controllo Tabella Stampa ISTAT Effettuato"},
        {"TabellaListinoCamereAPersona", "Controllo Tabella Listino Camere a Persona Effettuato"},
        {"ConfigurazioneMultiAzienda", "Controllo Tabella Configurazione "},
        {"TabellaStatoCamereSky", "Controllo Tabella Stato Camere Effettuato"},
        {"TabellaCheckOutSky", "Controllo Tabella CheckOut Sky Effettuato"},
    };
    for (const auto &c : cases) {
        const TableLayout *layout = TableCatalogue::find(QString::fromUtf8(c.table));
        // Guards the dereference below; a name the catalogue does not know ends the whole test,
        // not just this case.
        ASSERT_NE(layout, nullptr) << c.table;
        EXPECT_EQ(layout->logLine, QString::fromUtf8(c.line)) << c.table;
    }
    // The line ends in a space that is easily lost in editing: 9 + 1 + 7 + 1 + 14 letters and
    // blanks make 32, and the final space makes 33.
    EXPECT_EQ(TableCatalogue::find(QStringLiteral("ConfigurazioneMultiAzienda"))->logLine.size(), 33);
}

} // namespace
