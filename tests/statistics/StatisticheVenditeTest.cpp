// The sales statistics on seeded documents, against the same sums made here document by document
// and line by line.

#include "statistics/StatisticsTestArchive.h"

#include "statistics/StatisticheDocumenti.h"
#include "statistics/StatisticheRighe.h"

#include "shared/Conversioni.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace vm::statistics::test {
namespace {

// Money is kept in whole cents, so the sums made here are exact; it becomes a double only when
// written to the archive.
struct Documento {
    QString tipo;
    vm::DateTime data;
    int numero;
    // No value is written as a null, a customer apart from the one with an empty name.
    std::optional<QString> cliente;
    long long imponibile, totale, sconto, scontoMerce; // cents
};
struct Riga {
    // Points into the documenti vector, which therefore must not move its elements once lines
    // exist.
    const Documento *documento;
    QString descrizione;
    double qta;
    long long totale; // cents
    double iva;
    // Names an article by the digits it starts with; it may be empty or start with none.
    QString codice;
};

// The text of an amount in the program's own format, so expected rows compare with the shown ones
// as they stand.
QString soldi(long long centesimi)
{
    return shared::FormattaValuta(double(centesimi) / 100);
}

// SetUp writes each random document and line to the archive and keeps a copy. documentoScelto and
// righeScelte apply a selection to the copies, and the tests compare what they sum with what the
// statistics return.
class VenditeSeminate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed seed: the rows are the same at each run.
        QRandomGenerator caso(78);
        // The last type contains one backslash and begins like the first: leaving out Fattura must
        // not leave it out too.
        const QStringList tipi{QStringLiteral("Fattura"), QStringLiteral("Ricevuta Fiscale"), QStringLiteral("Nota Credito"),
                               QStringLiteral("Fattura\\A1")};
        // The apostrophe must pass through the query as part of a name; the last two are an empty
        // name and none at all.
        const std::optional<QString> clienti[] = {QStringLiteral("ROSSI MARIO"), QStringLiteral("BIANCHI"),
                                                  QStringLiteral("L'ALBERGO"), QString(), std::nullopt};
        const QStringList descrizioni{QStringLiteral("Caffè"), QStringLiteral("Pranzo"), QStringLiteral("Camera doppia"), QString()};
        // The articles come first, because the codes of the lines are built from their numbers.
        caffe = archivio.articolo(QStringLiteral("Bar"), QStringLiteral("Caffè listino"));
        pranzo = archivio.articolo(QStringLiteral("Ristorante"), QStringLiteral("Pranzo listino"));
        // No code, a plain number, a number followed by a letter, and a text without digits: the
        // second and third find an article, the others none.
        const QStringList codici{QString(), QString::number(caffe), QString::number(pranzo) + QStringLiteral("x"), QStringLiteral("zz")};
        db::Transaction insieme(archivio.db());
        // Lines keep pointers to the documents, so the vector must never reallocate. Raising the
        // count of the loop means raising this too.
        documenti.reserve(80);
        for (int d = 0; d < 80; ++d) {
            const long long imponibile = caso.bounded(100000);
            // Every thirteenth document, from the first, is numbered 0; the others have their own
            // number, so no two listed ones tie in the sort by type, date and number.
            documenti.push_back({tipi[int(caso.bounded(4))], giorno(1, 1, 2024).addDays(caso.bounded(600)), d % 13 == 0 ? 0 : d,
                                 clienti[caso.bounded(5)], imponibile, imponibile + caso.bounded(20000),
                                 caso.bounded(3) == 0 ? caso.bounded(5000) : 0, caso.bounded(4) == 0 ? caso.bounded(900) : 0});
            const Documento &doc = documenti.back();
            archivio.documento(doc.tipo, doc.data, doc.numero, doc.cliente ? db::Value(*doc.cliente) : db::Value(),
                               double(doc.imponibile) / 100, double(doc.totale) / 100, double(doc.sconto) / 100,
                               double(doc.scontoMerce) / 100);
            for (int r = int(caso.bounded(5)); r > 0; --r) {
                // Totals whose VAT is whole cents: tens of cents at 10%, halves of a euro at 22%.
                const bool dieci = caso.bounded(2) == 0;
                // One line in five totals zero. The rest lose nothing in whole-cent arithmetic: 50
                // cents at 22% are 11 cents, 10 cents at 10% are 1.
                const long long totale = caso.bounded(5) == 0 ? 0 : dieci ? caso.bounded(4000) * 10 : caso.bounded(800) * 50;
                righe.push_back({&doc, descrizioni[int(caso.bounded(4))], double(caso.bounded(5)), totale, dieci ? 10.0 : 22.0,
                                 codici[int(caso.bounded(4))]});
                const Riga &riga = righe.back();
                // In the archive a line is tied to its document by type, date and number, so these
                // three must repeat the document's.
                archivio.rigaDocumento(doc.tipo, doc.data, doc.numero, riga.descrizione, riga.qta, double(riga.totale) / 100, riga.iva,
                                       riga.codice);
            }
        }
        insieme.commit();
    }

    // A document of the selection: for the list by document one numbered above 0; for the analyses
    // of its lines one of any number whose customer has a name.
    static bool documentoScelto(const Documento &d, const SelezioneVendite &s, bool delleRighe)
    {
        // Types are compared whole, never by their beginning.
        if ((!delleRighe && d.numero <= 0) || s.tipiEsclusi.contains(d.tipo))
            return false;
        // A chosen customer must match exactly. With none chosen, the list keeps documents without
        // a customer and the line analyses drop them; an empty name still counts as a name.
        if (!s.ragSociale.isEmpty() ? d.cliente != s.ragSociale : (delleRighe && !d.cliente))
            return false;
        // Both days belong to the period, and a missing one leaves that side open.
        return (!s.daData || d.data >= *s.daData) && (!s.aData || d.data <= *s.aData);
    }

    // The article of a line in the price list, by the number its code starts with.
    std::optional<std::pair<std::int32_t, QString>> articoloDi(const Riga &r) const
    {
        // Reads digits up to the first other character: 12x gives 12. A code that starts with none
        // stays at 0, which must be no article's number.
        int n = 0;
        for (const QChar c : r.codice) {
            if (!c.isDigit())
                break;
            n = n * 10 + c.digitValue();
        }
        if (n == caffe)
            return std::pair{caffe, QStringLiteral("Bar")};
        if (n == pranzo)
            return std::pair{pranzo, QStringLiteral("Ristorante")};
        return std::nullopt;
    }

    // With soloArticoli, lines that match no article are dropped; without it they stay, unless a
    // kind is asked for.
    std::vector<const Riga *> righeScelte(const SelezioneVendite &s, bool soloArticoli) const
    {
        std::vector<const Riga *> scelte;
        for (const Riga &r : righe) {
            // Despite its name, prezzoZero set to true leaves out the lines whose total is zero.
            if (!documentoScelto(*r.documento, s, true) || (s.prezzoZero && r.totale == 0))
                continue;
            const auto articolo = articoloDi(r);
            if (soloArticoli && !articolo)
                continue;
            // The kind filters only in price-list mode; otherwise it is ignored.
            if (s.daMagazzino && !s.tipoArt.isEmpty() && (!articolo || articolo->second != s.tipoArt))
                continue;
            scelte.push_back(&r);
        }
        return scelte;
    }

    ArchivioStatistiche archivio;
    std::vector<Documento> documenti;
    std::vector<Riga> righe;
    std::int32_t caffe = 0, pranzo = 0;
};

std::vector<SelezioneVendite> selezioni()
{
    // The first selection stays at its defaults, so nothing is filtered by it.
    std::vector<SelezioneVendite> s(5);
    s[1].tipiEsclusi = {QStringLiteral("Nota Credito"), QStringLiteral("Fattura\\A1")};
    s[2].ragSociale = QStringLiteral("L'ALBERGO");
    s[3].daData = giorno(1, 3, 2024);
    s[3].aData = giorno(31, 12, 2024);
    // The only selection with both ends of the period, and the only one that drops zero lines.
    s[3].prezzoZero = true;
    s[4].daData = giorno(15, 6, 2024);
    // Must still keep the documents of type Fattura\A1.
    s[4].tipiEsclusi = {QStringLiteral("Fattura")};
    return s;
}

// For each selection the same documents are checked as a list, as four sums, as one row of totals
// and as one row per customer.
TEST_F(VenditeSeminate, TheDocumentListAndItsSumsAreTheDocumentsOfTheSelection)
{
    for (const SelezioneVendite &s : selezioni()) {
        std::vector<const Documento *> scelti;
        long long imponibile = 0, totale = 0, sconto = 0, scontoMerce = 0;
        for (const Documento &d : documenti)
            if (documentoScelto(d, s, false)) {
                scelti.push_back(&d);
                imponibile += d.imponibile;
                totale += d.totale;
                sconto += d.sconto;
                scontoMerce += d.scontoMerce;
            }
        // The list is compared row by row, so its order by type, date and number is part of what
        // is checked.
        std::sort(scelti.begin(), scelti.end(), [](const Documento *a, const Documento *b) {
            return std::tuple(a->tipo, a->data, a->numero) < std::tuple(b->tipo, b->data, b->numero);
        });
        QList<QStringList> attese;
        // A discount of zero is shown as a bare 0, while the other amounts keep their two
        // decimals; a missing customer becomes an empty text.
        for (const Documento *d : scelti)
            attese << QStringList{d->tipo, d->data.toDateText(), QString::number(d->numero), d->cliente.value_or(QString()),
                                  soldi(d->imponibile), soldi(d->totale), d->sconto ? soldi(d->sconto) : QStringLiteral("0"),
                                  d->scontoMerce ? soldi(d->scontoMerce) : QStringLiteral("0")};
        EXPECT_EQ(StatisticheDocumenti::righe(archivio.db(), s), attese) << s.ragSociale.toStdString();
        const StatisticheDocumenti::Totali t = StatisticheDocumenti::totali(archivio.db(), s);
        // The sums come back as doubles; rounding to cents removes their error before the exact
        // comparison.
        EXPECT_EQ(std::llround(t.imponibile * 100), imponibile);
        EXPECT_EQ(std::llround(t.totale * 100), totale);
        EXPECT_EQ(std::llround(t.sconto * 100), sconto);
        EXPECT_EQ(std::llround(t.scontoMerce * 100), scontoMerce);

        // One row of sums; one per customer name, the documents without a name together.
        SelezioneVendite totali = s;
        totali.visTotali = true;
        const QList<QStringList> somma = StatisticheDocumenti::righe(archivio.db(), totali);
        // Stops the test here when the row is missing, since the next line reads it by index.
        ASSERT_EQ(somma.size(), 1);
        EXPECT_EQ(somma[0].mid(4, 2), (QStringList{soldi(imponibile), soldi(totale)}));
        totali.totPerCliente = true;
        // The key keeps a missing customer apart from an empty name. Both print as an empty text,
        // so two such rows are expected where the selection has both.
        std::map<std::optional<QString>, long long> perCliente;
        for (const Documento *d : scelti)
            perCliente[d->cliente] += d->totale;
        QStringList attesi, trovati;
        for (const auto &[cliente, sommaCliente] : perCliente)
            attesi << cliente.value_or(QString()) + u'|' + soldi(sommaCliente);
        for (const QStringList &r : StatisticheDocumenti::righe(archivio.db(), totali))
            trovati << r[3] + u'|' + r[5];
        // Sorted on both sides, so the order of the customers is not part of the check.
        attesi.sort();
        trovati.sort();
        EXPECT_EQ(trovati, attesi);
    }
}

TEST_F(VenditeSeminate, TheArticlesAndTheRatesAreTheLinesOfTheSelection)
{
    // Taken by copy, because the price-list mode is switched on it below.
    for (SelezioneVendite s : selezioni())
        for (bool magazzino : {false, true}) {
            s.daMagazzino = magazzino;
            // By article: quantity, average price and total of each description (or price-list row).
            std::map<QString, std::pair<double, long long>> perArticolo;
            for (const Riga *r : righeScelte(s, false)) {
                const auto articolo = articoloDi(*r);
                // In price-list mode the article's own description replaces that of the line, and
                // all lines of no article fall together under an empty one.
                const QString chiave = magazzino ? (articolo ? (articolo->first == caffe ? QStringLiteral("Caffè listino")
                                                                                         : QStringLiteral("Pranzo listino"))
                                                             : QString())
                                                 : r->descrizione;
                perArticolo[chiave].first += r->qta;
                perArticolo[chiave].second += r->totale;
            }
            QStringList attesi, trovati;
            // The tiny addend belongs to the formula: 0.50 over 4 is exactly 0.125, and with it
            // falls just under, which can decide the rounding. A quantity of zero gives an empty
            // average instead.
            for (const auto &[descrizione, somme] : perArticolo)
                attesi << descrizione + u'|' + db::Value(somme.first).toString() + u'|'
                              + (somme.first != 0 ? shared::FormattaValuta(double(somme.second) / 100 / (somme.first + 0.000000001))
                                                  : QString())
                              + u'|' + soldi(somme.second);
            // The rate, in column 7, is left out: here lines of one description can have different
            // rates.
            for (const QStringList &r : StatisticheRighe::articoli(archivio.db(), s))
                trovati << r[4] + u'|' + r[5] + u'|' + r[6] + u'|' + r[8];
            attesi.sort();
            trovati.sort();
            EXPECT_EQ(trovati, attesi) << "magazzino " << magazzino;

            // By rate: taxable total, total with VAT line by line, VAT of the taxable total.
            std::map<double, std::pair<long long, long long>> perAliquota; // cents
            // In price-list mode the rates leave out the lines of no article, which the articles
            // above keep.
            for (const Riga *r : righeScelte(s, magazzino)) {
                perAliquota[r->iva].first += r->totale;
                // Exact in whole cents thanks to the seeded totals: 150 at 22% adds 33.
                perAliquota[r->iva].second += r->totale + r->totale * std::llround(r->iva) / 100;
            }
            QStringList attese;
            long long imponibile = 0, totale = 0;
            // The map goes from 10 to 22, which is also the order of the texts, so attese needs no
            // sorting.
            for (const auto &[aliquota, somme] : perAliquota) {
                attese << db::Value(aliquota).toString() + u'|' + soldi(somme.first) + u'|' + soldi(somme.second) + u'|'
                              + soldi(somme.first * std::llround(aliquota) / 100);
                imponibile += somme.first;
                totale += somme.second;
            }
            const StatisticheRighe::Iva iva = StatisticheRighe::iva(archivio.db(), s);
            QStringList aliquote;
            for (const QStringList &r : iva.righe)
                aliquote << r[7] + u'|' + r[8] + u'|' + r[9] + u'|' + r[10];
            aliquote.sort();
            EXPECT_EQ(aliquote, attese) << "magazzino " << magazzino;
            // Without any rate the totals are empty texts, not 0,00.
            EXPECT_EQ(iva.imponibileTot, attese.isEmpty() ? QString() : soldi(imponibile));
            EXPECT_EQ(iva.totaleTot, attese.isEmpty() ? QString() : soldi(totale));
        }
}

// Begins empty: each test writes a few documents and states the texts expected for them.
class VenditeMisurate : public ::testing::Test
{
protected:
    ArchivioStatistiche archivio;
};

// The rows of the VAT view by their rate: taxable amount, total and VAT.
QMap<QString, QStringList> ivaPerAliquota(const StatisticheRighe::Iva &iva)
{
    QMap<QString, QStringList> aliquote;
    // A second row for the same rate would replace the first, so the number of rows has to be
    // checked apart.
    for (const QStringList &r : iva.righe)
        aliquote.insert(r[7], r.mid(8));
    return aliquote;
}

TEST_F(VenditeMisurate, OneDescriptionOneRowAndTheRatesWithTheirVat)
{
    const QString fattura = QStringLiteral("Fattura");
    archivio.documento(fattura, giorno(2, 2, 2025), 1, QStringLiteral("ROSSI"), 250, 305);
    archivio.rigaDocumento(fattura, giorno(2, 2, 2025), 1, QStringLiteral("Pensione completa"), 2, 100, 10);
    archivio.rigaDocumento(fattura, giorno(2, 2, 2025), 1, QStringLiteral("Pensione completa"), 3, 150, 10);
    archivio.rigaDocumento(fattura, giorno(2, 2, 2025), 1, QStringLiteral("Telefono"), 2, 50, 22);
    archivio.rigaDocumento(fattura, giorno(2, 2, 2025), 1, QStringLiteral("Omaggio"), 0, 0, 22);
    archivio.rigaDocumento(fattura, giorno(2, 2, 2025), 1, QStringLiteral("Reso"), 0, 5, 22);
    // A document numbered 0 counts by its lines, not in the list by document.
    archivio.documento(fattura, giorno(2, 2, 2025), 0, QStringLiteral("ROSSI"), 999, 999);
    // The document numbered 0 brings 9 more at 999, which the figures by article and by rate below
    // include.
    archivio.rigaDocumento(fattura, giorno(2, 2, 2025), 0, QStringLiteral("Pensione completa"), 9, 999, 10);

    QMap<QString, QStringList> articoli;
    for (const QStringList &r : StatisticheRighe::articoli(archivio.db(), {}))
        articoli.insert(r[4], r.mid(5));
    // Quantity 2 + 3 + 9 = 14 and total 100 + 150 + 999 = 1249; the average is 1249 / 14 = 89.21.
    // The third text is the rate.
    EXPECT_EQ(articoli.value(QStringLiteral("Pensione completa")), (QStringList{"14", "89,21", "10", "1.249,00"}));
    EXPECT_EQ(articoli.value(QStringLiteral("Omaggio")), (QStringList{"0", "", "22", "0,00"}));
    // Quantities that add up to 0 give no average price, not 5.000.000.000,00.
    EXPECT_EQ(articoli.value(QStringLiteral("Reso")), (QStringList{"0", "", "22", "5,00"}));

    SelezioneVendite senzaZero;
    senzaZero.prezzoZero = true;
    const StatisticheRighe::Iva iva = StatisticheRighe::iva(archivio.db(), senzaZero);
    const QMap<QString, QStringList> aliquote = ivaPerAliquota(iva);
    // 10% of 1249 is 124.90, which makes 1373.90.
    EXPECT_EQ(aliquote.value(QStringLiteral("10")), (QStringList{"1.249,00", "1.373,90", "124,90"}));
    // Telefono at 50 and Reso at 5 make 55, with 12.10 of VAT; Reso stays in because its total is
    // not zero, though its quantity is.
    EXPECT_EQ(aliquote.value(QStringLiteral("22")), (QStringList{"55,00", "67,10", "12,10"}));
    EXPECT_EQ(iva.imponibileTot, u"1.304,00");
    EXPECT_EQ(iva.totaleTot, u"1.441,00");

    // Only the document numbered 1 is listed.
    const QList<QStringList> lista = StatisticheDocumenti::righe(archivio.db(), {});
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0][2], u"1");
}

TEST_F(VenditeMisurate, TheVatViewOfTenAndTwentyTwoPercent)
{
    const QString fattura = QStringLiteral("Fattura");
    archivio.documento(fattura, giorno(2, 2, 2025), 1, QStringLiteral("ROSSI"), 150, 171);
    archivio.rigaDocumento(fattura, giorno(2, 2, 2025), 1, QStringLiteral("Camera"), 1, 60, 10);
    archivio.rigaDocumento(fattura, giorno(2, 2, 2025), 1, QStringLiteral("Cena"), 1, 40, 10);
    archivio.rigaDocumento(fattura, giorno(2, 2, 2025), 1, QStringLiteral("Telefono"), 1, 50, 22);
    // Camera and Cena share one rate: 60 + 40 = 100 with 10 of VAT. Telefono adds 50 with 11, so
    // the total is 110 + 61 = 171.
    const StatisticheRighe::Iva iva = StatisticheRighe::iva(archivio.db(), {});
    ASSERT_EQ(iva.righe.size(), 2);
    const QMap<QString, QStringList> aliquote = ivaPerAliquota(iva);
    EXPECT_EQ(aliquote.value(QStringLiteral("10")), (QStringList{"100,00", "110,00", "10,00"}));
    EXPECT_EQ(aliquote.value(QStringLiteral("22")), (QStringList{"50,00", "61,00", "11,00"}));
    EXPECT_EQ(iva.imponibileTot, u"150,00");
    EXPECT_EQ(iva.totaleTot, u"171,00");
}

TEST_F(VenditeMisurate, EveryTypeLeftOutListsNothingAndSumsToZero)
{
    archivio.documento(QStringLiteral("Fattura"), giorno(2, 2, 2025), 1, QStringLiteral("ROSSI"), 1234.5, 1506.09);
    archivio.rigaDocumento(QStringLiteral("Fattura"), giorno(2, 2, 2025), 1, QStringLiteral("Camera"), 1, 1234.5, 22);
    // Shows that the document is found by an open selection, so the empty results below come from
    // the excluded type alone.
    EXPECT_EQ(StatisticheDocumenti::righe(archivio.db(), {})[0][4], u"1.234,50");
    SelezioneVendite nessuno;
    nessuno.tipiEsclusi = {QStringLiteral("Fattura")};
    EXPECT_TRUE(StatisticheDocumenti::righe(archivio.db(), nessuno).isEmpty());
    const StatisticheDocumenti::Totali t = StatisticheDocumenti::totali(archivio.db(), nessuno);
    EXPECT_EQ(t.imponibile, 0);
    EXPECT_EQ(t.totale, 0);
    EXPECT_TRUE(StatisticheRighe::articoli(archivio.db(), nessuno).isEmpty());
    EXPECT_EQ(StatisticheRighe::iva(archivio.db(), nessuno).imponibileTot, u"");
    // The totals view keeps its one row, of empty sums.
    nessuno.visTotali = true;
    // The two amounts read 0,00, but the discounts are empty.
    EXPECT_EQ(StatisticheDocumenti::righe(archivio.db(), nessuno),
              (QList<QStringList>{{"", "", "", "", "0,00", "0,00", "", ""}}));
}

TEST_F(VenditeMisurate, OnlyPriceListArticlesOfAKind)
{
    const std::int32_t caffe = archivio.articolo(QStringLiteral("Bar"), QStringLiteral("Caffè"));
    const std::int32_t cena = archivio.articolo(QStringLiteral("Ristorante"), QStringLiteral("Cena"));
    const QString fattura = QStringLiteral("Fattura");
    archivio.documento(fattura, giorno(2, 2, 2025), 1, QStringLiteral("ROSSI"), 100, 110);
    // The description differs from the price list's on purpose: the row must show Caffè.
    archivio.rigaDocumento(fattura, giorno(2, 2, 2025), 1, QStringLiteral("caffè al banco"), 2, 3, 10, QString::number(caffe));
    archivio.rigaDocumento(fattura, giorno(2, 2, 2025), 1, QStringLiteral("cena"), 1, 40, 10, QString::number(cena));
    archivio.rigaDocumento(fattura, giorno(2, 2, 2025), 1, QStringLiteral("senza codice"), 1, 57, 10);
    SelezioneVendite s;
    s.daMagazzino = true;
    s.tipoArt = QStringLiteral("Bar");
    EXPECT_EQ(StatisticheRighe::articoli(archivio.db(), s).size(), 1);
    // value() returns an empty item when the row is missing, so the check fails instead of reading
    // past the end.
    EXPECT_EQ(StatisticheRighe::articoli(archivio.db(), s).value(0).value(4), u"Caffè");
    EXPECT_EQ(StatisticheRighe::iva(archivio.db(), s).imponibileTot, u"3,00");
    // Without a kind, the lines of no article make one row without description; the rates leave them out.
    s.tipoArt.clear();
    QStringList descrizioni;
    for (const QStringList &r : StatisticheRighe::articoli(archivio.db(), s))
        descrizioni << r[4] + u'|' + r[8];
    descrizioni.sort();
    // The row without description comes last, since the bar sorts after the capital letters.
    EXPECT_EQ(descrizioni, (QStringList{"Caffè|3,00", "Cena|40,00", "|57,00"}));
    // 3 + 40, without the 57 of the line that has no code.
    EXPECT_EQ(StatisticheRighe::iva(archivio.db(), s).imponibileTot, u"43,00");
    // With every line of the documents the kind changes nothing.
    s.daMagazzino = false;
    s.tipoArt = QStringLiteral("Bar");
    // One row for each of the three descriptions written on the lines.
    EXPECT_EQ(StatisticheRighe::articoli(archivio.db(), s).size(), 3);
}

} // namespace
} // namespace vm::statistics::test
