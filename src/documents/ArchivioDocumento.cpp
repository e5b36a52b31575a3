/*
 * Carries a document between its stored form (a header in Testate, lines in Righe) and the texts
 * its form shows. Loading goes through RigheCaricate readings: leggiTestata fills the model from a
 * header, while lineeLette orders the lines and righe turns them into grid cells. For saving,
 * campiTestata and campiRiga give names paired with values and leave the writing to the caller.
 * The line fields depend on one shared order of columns, and the header fields are found by name.
 * The remaining methods query or delete by document key or type.
 */
#include "documents/ArchivioDocumento.h"

#include "documents/ValoriDocumento.h"

#include "shared/Conversioni.h"

#include "db/Database.h"

#include <QHash>

#include <algorithm>

namespace vm::documents {

namespace {

using shared::FormattaValuta;
using vm::db::Value;

// This order is a contract. The Col... constants index the positions worked out from it, and
// valoriRiga lists its values in the same sequence, 19 in both. Adding or moving a name here means
// changing those as well. The text is split on a comma and one space, so the separator must stay
// exactly that.
const QString righeCampi = QStringLiteral(
    "NroDoc, DataDoc, TipoDoc, RigaDoc, CodProdotto, CodArt, Descrizione, Qta, Prezzo, PrezzoIvaInclusa, Iva, ScontoArt, "
    "Totale, TotaleIvato, Matricola, ChiMovimenta, Gruppo, Reparto, NroStampe");

QString testo(const Value &v)
{
    return v.toString();
}

QString importo(const Value &v)
{
    // Null and 0 stay distinct: Null gives an empty text, a stored 0 is formatted as an amount.
    return v.isNull() ? QString() : FormattaValuta(v.toDouble());
}

// An amount shown only when it is not 0.
QString importoNonNullo(const Value &v)
{
    return v.isNull() || v.toDouble() == 0 ? QString() : FormattaValuta(v.toDouble());
}

// Where the header's fields the load asks for stand among the columns of a reading of Testate,
// by the name the load gives (its own literals): the same for every reading with the same
// columns, so worked out again only when a reading comes with other columns than the last.
class PosizioniTestata
{
public:
    // Gives the calling thread's one table of positions, started afresh when the columns differ
    // from those of the last reading. The reference is to that shared table, so a later call on
    // the same thread with other columns changes what it holds.
    static PosizioniTestata &di(const shared::RigheCaricate &letta)
    {
        thread_local PosizioniTestata ultime;
        if (ultime.m_colonne != letta.colonne()) {
            ultime.m_colonne = letta.colonne();
            ultime.m_dove.clear();
            // Remembered positions belong to the previous columns. If they were kept, a name would
            // be read from whatever column now stands in its old place.
            ultime.m_perNome.clear();
            ultime.m_dove.reserve(letta.colonne().size());
            // Where a column name comes twice, the first one counts.
            for (int c = 0; c < letta.colonne().size(); ++c)
                if (!ultime.m_dove.contains(letta.colonne()[c]))
                    ultime.m_dove.insert(letta.colonne()[c], c);
        }
        return ultime;
    }

    int colonna(const shared::RigheCaricate &letta, const char *nome)
    {
        // Three steps, the cheapest first: the address of the literal, then the exact spelling of
        // the name, then the reading's own comparison of names through posizioni.
        if (const auto nota = m_perNome.constFind(nome); nota != m_perNome.cend())
            return *nota;
        const QString testo = QString::fromLatin1(nome);
        const auto trovata = m_dove.constFind(testo);
        const int c = trovata != m_dove.cend() ? *trovata : letta.posizioni({testo}).front();
        // A negative answer is remembered too, so an absent column is searched for once. Since the
        // key is the pointer, `nome` must be a text that lasts as long as the program: a buffer
        // reused for another name would get the first name's position.
        m_perNome.insert(nome, c);
        return c;
    }

private:
    QStringList m_colonne;
    QHash<QString, int> m_dove;
    QHash<const char *, int> m_perNome; // by the literal's address: each name of the load is one literal
};

} // namespace

// When several headers answer to the key, the first one of the reading is taken. The test for an
// empty reading must come first, because constFirst needs at least one key.
bool ArchivioDocumento::leggiTestata(const vm::db::Database &db, const ChiaveDocumento &chiave, ModelloDocumento &doc)
{
    const shared::RigheCaricate letta =
        shared::RigheCaricate::leggi(db, {QStringLiteral("Testate"), ChiaveDocumento::condizione(), chiave.parametri()});
    return !letta.vuota() && leggiTestata(letta, letta.chiavi().constFirst(), doc);
}

bool ArchivioDocumento::leggiTestata(const shared::RigheCaricate &letta, std::int64_t indice, ModelloDocumento &doc)
{
    // An index that is not in the reading gives false before the model is touched.
    const shared::RigheCaricate::Valori riga = letta.valoriRiga(indice);
    if (!riga)
        return false;
    // Each field found by its name as the archive spells it, a name spelled otherwise as the
    // archive compares names; where each name stands is worked out once for the columns read.
    PosizioniTestata &posizioni = PosizioniTestata::di(letta);
    // A column the reading does not have gives a default Value instead of stopping the load.
    const auto campo = [&](const char *nome) {
        const int c = posizioni.colonna(letta, nome);
        return c < 0 ? Value() : (*riga)[size_t(c)];
    };

    // A Null code becomes an empty text, whereas a stored 0 is shown as "0".
    const Value codCliFor = campo("CodCliFor");
    doc.CodCliFor = codCliFor.isNull() ? QString() : QString::number(codCliFor.toLong());
    doc.CodiceCliente = testo(campo("CodiceCliente"));
    doc.RagSociale = testo(campo("RagSociale"));
    doc.Titolo = testo(campo("Titolo"));
    doc.Indirizzo = testo(campo("Indirizzo"));
    doc.Cap = testo(campo("Cap"));
    doc.Citta = testo(campo("Citta"));
    doc.Provincia = testo(campo("Provincia"));
    doc.Piva = testo(campo("Piva"));
    doc.CliForVar1 = testo(campo("CliForVar1"));
    doc.CodFis = testo(campo("CodFis"));
    doc.Pagamento = testo(campo("Pagamento"));
    doc.Banca = testo(campo("Banca"));
    doc.Cab = testo(campo("Cab"));
    doc.Abi = testo(campo("Abi"));
    doc.Iban = testo(campo("Iban"));
    doc.Cin = testo(campo("Cin"));
    doc.NroCC = testo(campo("NroCC"));
    doc.Agenzia = testo(campo("Agenzia"));
    doc.Annotazioni = testo(campo("Annotazioni"));
    doc.txtImponibile = importo(campo("Imponibile"));
    doc.txtIva[0] = QStringLiteral("0,00"); // slot 0 has no VAT: its stored field is not read
    // Kept in static arrays so that each name has the same address at every load, which is what
    // PosizioniTestata remembers positions by.
    static constexpr const char *iva[] = {"Iva0", "Iva1", "Iva2", "Iva3", "Iva4", "Iva5", "Iva6", "Iva7", "Iva8"};
    static constexpr const char *imp[] = {"Imp0", "Imp1", "Imp2", "Imp3", "Imp4", "Imp5", "Imp6", "Imp7", "Imp8"};
    for (int k = 1; k < 9; ++k)
        doc.txtIva[std::size_t(k)] = importo(campo(iva[k]));
    // Unlike the VAT amounts this starts from slot 0: lines at rate 0 have a taxable amount even
    // though they have no VAT.
    for (int k = 0; k < 9; ++k)
        doc.txtImp[std::size_t(k)] = importo(campo(imp[k]));
    doc.txtTotale = importo(campo("Totale"));

    // A Null field leaves the text the model already held, and the zero test that follows runs on
    // whichever text is there. What reads as 0 then becomes "0,00".
    if (!campo("TotalePagato").isNull())
        doc.TotalePagato = importo(campo("TotalePagato"));
    if (Numero(doc.TotalePagato) == 0)
        doc.TotalePagato = QStringLiteral("0,00");
    if (!campo("TotaleNonPagato").isNull())
        doc.TotaleNonPagato = importo(campo("TotaleNonPagato"));
    // The unpaid total goes the other way from the paid one: at 0 its box is emptied, not filled
    // with "0,00".
    if (Numero(doc.TotaleNonPagato) == 0)
        doc.TotaleNonPagato.clear();

    doc.RifTipoDoc = testo(campo("RifTipoDoc"));
    doc.RifDataDoc = testo(campo("RifDataDoc"));
    doc.RifNroDoc = testo(campo("RifNroDoc"));
    doc.BoTrasportoaMezzo = testo(campo("BoTrasportoaMezzo"));
    doc.BoDataTrasporto = testo(campo("BoDataTrasporto"));
    doc.BoOraTrasporto = testo(campo("BoOraTrasporto"));
    doc.BoCausale = testo(campo("BoCausale"));
    doc.BoDestRagSociale = testo(campo("BoDestRagSociale"));
    doc.BoDestIndirizzo = testo(campo("BoDestIndirizzo"));
    doc.BoDestCap = testo(campo("BoDestCap"));
    doc.BoDestCitta = testo(campo("BoDestCitta"));
    doc.BoDestPr = testo(campo("BoDestPr"));
    doc.BoVettRagSociale = testo(campo("BoVettRagSociale"));
    doc.BoVettIndirizzo = testo(campo("BoVettIndirizzo"));
    doc.BoVettCap = testo(campo("BoVettCap"));
    doc.BoVettCitta = testo(campo("BoVettCitta"));
    doc.BoVettPr = testo(campo("BoVettPr"));
    doc.BoAspetto = testo(campo("BoAspetto"));
    doc.BoNrColli = testo(campo("BoNrColli"));
    doc.BoPeso = testo(campo("BoPeso"));
    doc.BoPorto = testo(campo("BoPorto"));
    doc.NonStamparePrezziDoc = campo("NonStamparePrezziDoc").toBool();
    doc.StampaTotaleSuDDT = campo("StampaTotaleSuDDT").toBool();
    doc.StampaPrezziSuDDT = campo("StampaPrezziSuDDT").toBool();
    doc.NonStampareQuantitaDoc = campo("NonStampareQuantitaDoc").toBool();
    doc.StampaTotaleQta = campo("StampaTotaleQta").toBool();

    doc.ScontoMerceVal = importo(campo("ScontoMerceVal"));
    if (Numero(doc.ScontoMerceVal) == 0)
        doc.ScontoMerceVal.clear();
    doc.ScontoMerceDes = testo(campo("ScontoMerceDes"));
    doc.ScontoVal = importoNonNullo(campo("ScontoVal"));
    doc.ScontoValIvato = importoNonNullo(campo("ScontoValIvato"));
    // The percentages are written as plain numbers by TestoNumero, not as currency amounts, and
    // are left empty when Null or 0.
    for (auto [nome, box] : {std::pair{"ScontoPerc", &doc.ScontoPerc}, std::pair{"ScontoPerc2", &doc.ScontoPerc2}}) {
        const Value v = campo(nome);
        *box = v.isNull() || v.toDouble() == 0 ? QString() : TestoNumero(v.toDouble());
    }
    doc.IndiceDocumentoCollegato = std::int32_t(campo("IndiceDocumentoCollegato").toLong());
    return true;
}

// Gives the lines in grid order as two parallel lists, rows and keys, with the position of each
// expected column beside them. A row and its key share the same index, so whatever reorders one
// must reorder the other.
ArchivioDocumento::LineeLette ArchivioDocumento::lineeLette(const shared::RigheCaricate &lette)
{
    static const QStringList colonne = righeCampi.split(QStringLiteral(", "));
    LineeLette linee;
    linee.dove = lette.posizioni(colonne);
    // Negative when the reading has no RigaDoc column. Each line then counts as number 0, and the
    // order of the reading stands.
    const int rigaDoc = linee.dove[ColRigaDoc];
    const QList<std::int64_t> chiavi = lette.chiavi();
    const std::size_t n = std::size_t(chiavi.size());
    linee.righe.reserve(n);
    linee.chiavi.reserve(n);
    std::vector<std::int64_t> numeri;
    numeri.reserve(n);
    bool inOrdine = true;
    for (std::size_t i = 0; i < n; ++i) {
        const std::int64_t k = chiavi[qsizetype(i)];
        const shared::RigheCaricate::Valori valori(lette.valoriAl(i));
        const std::int64_t numero = rigaDoc < 0 ? 0 : valori[size_t(rigaDoc)].toLong();
        // Looks for a number lower than the one before it while the rows are being gathered.
        // Numbers 1, 2, 2, 3 are in order and need no sorting; 1, 3, 2 are not.
        inOrdine = inOrdine && (numeri.empty() || numeri.back() <= numero);
        numeri.push_back(numero);
        linee.righe.push_back(valori);
        linee.chiavi.push_back(k);
    }
    if (inOrdine)
        return linee;
    // By line number, as the grid shows them; lines of one number in the order they were stored.
    std::vector<std::size_t> ordine(n);
    // Positions are sorted in place of the rows, so that one order can be applied to both lists.
    // Line numbers 3, 1, 1 turn 0, 1, 2 into 1, 2, 0.
    for (std::size_t i = 0; i < n; ++i)
        ordine[i] = i;
    // The sort must be a stable one: lines with equal numbers would otherwise be free to change
    // places from one load to the next.
    std::stable_sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) { return numeri[a] < numeri[b]; });
    LineeLette ordinate;
    // Column positions do not depend on the order of the rows, so they pass over as they are.
    ordinate.dove = std::move(linee.dove);
    ordinate.righe.reserve(n);
    ordinate.chiavi.reserve(n);
    for (const std::size_t i : ordine) {
        ordinate.righe.push_back(linee.righe[i]);
        ordinate.chiavi.push_back(linee.chiavi[i]);
    }
    return ordinate;
}

// Makes the grid's cells by putting each stored value under its fixed column number, wherever the
// reading has that column. A column that is absent is skipped, and its cell stays as RigaFatt
// makes it.
std::vector<RigaFatt> ArchivioDocumento::righe(const shared::RigheCaricate &lette)
{
    const LineeLette linee = lineeLette(lette);
    std::vector<RigaFatt> righe(linee.righe.size());
    for (std::size_t r = 0; r < linee.righe.size(); ++r)
        for (int c = 0; c < NumeroColonne; ++c)
            if (const int d = linee.dove[size_t(c)]; d >= 0)
                righe[r][std::size_t(c)] = (*linee.righe[r])[size_t(d)].toString();
    return righe;
}

// Reads the lines of one document and passes them through righe, so they come out in the same
// order and form as those of a reading the caller already holds.
std::vector<RigaFatt> ArchivioDocumento::leggiRighe(const vm::db::Database &db, const ChiaveDocumento &chiave)
{
    return righe(shared::RigheCaricate::leggi(
        db, {QStringLiteral("Righe"), ChiaveDocumento::condizione(), chiave.parametri(), QStringLiteral("IndiceRiga")}));
}

// Looks at the header alone: lines stored under the key without a header do not make the document
// exist.
bool ArchivioDocumento::esisteTestata(const vm::db::Database &db, const ChiaveDocumento &chiave)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Testate WHERE ") + ChiaveDocumento::condizione(), chiave.parametri())
               .toLong()
           > 0;
}

// Looks for a header of the same type and number in the calendar year of `data` and gives the day
// of one it finds, or nothing. No document is left out of the search, so one already stored with
// this number can be found as its own double.
std::optional<vm::DateTime> ArchivioDocumento::ControllaNumeriDoppiDocE(const vm::db::Database &db, const QString &tipo,
                                                                         const vm::DateTime &data, std::int32_t numero)
{
    // The upper limit is excluded: for a date in 2024 the range runs from 01/01/2024 up to, but
    // not including, 01/01/2025. A document of 31/12/2024 stored with a time of day is still
    // inside it.
    const vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT DataDoc FROM Testate WHERE TipoDoc = ? AND DataDoc >= ? AND DataDoc < ? AND NroDoc = ?"),
        {tipo, vm::DateTime::fromDate(data.year(), 1, 1), vm::DateTime::fromDate(data.year() + 1, 1, 1), numero});
    if (rs.eof())
        return std::nullopt;
    return rs.value(0).toDate().dateOnly();
}

// Lists the header's fields for saving, the counterpart of leggiTestata. The key fields come from
// `chiave` and the linked index from its own argument, not from the model's
// IndiceDocumentoCollegato. A new header field has to be added both here and there, or it will be
// stored and not shown, or shown and lost.
ArchivioDocumento::Campi ArchivioDocumento::campiTestata(const ModelloDocumento &doc, const ChiaveDocumento &chiave,
                                                         bool multiAzienda, std::int32_t indiceCollegato)
{
    Campi c;
    // At most 83 fields are added, so the list does not have to grow on the way.
    c.reserve(96);
    // The names are the program's own texts, never made again.
    const auto metti = [&c](const QString &nome, const Value &valore) { c.emplace_back(nome, valore); };
    metti(QStringLiteral("DataDoc"), chiave.DataDoc.dateOnly());
    metti(QStringLiteral("NroDoc"), chiave.NroDoc);
    metti(QStringLiteral("TipoDoc"), chiave.TipoDoc);
    // The company code is listed just for archives of several companies; otherwise its field is
    // not named at all.
    if (multiAzienda)
        metti(QStringLiteral("CodiceAzienda"), doc.CodiceAzienda);
    metti(QStringLiteral("IndiceDocumentoCollegato"), indiceCollegato);
    // A text that gives no customer code is stored as 0, not as Null.
    metti(QStringLiteral("CodCliFor"), CodiceClienteDocumento(doc.CodCliFor).value_or(0));
    metti(QStringLiteral("CodiceCliente"), doc.CodiceCliente);
    // Texts cut with left() lose what goes beyond the length given, and the next load shows the
    // shortened text. The lengths differ from field to field: the recipient's name keeps 200
    // characters, the carrier's 50.
    metti(QStringLiteral("Titolo"), doc.Titolo.left(20));
    metti(QStringLiteral("RagSociale"), doc.RagSociale.left(200));
    // Both fields get a single space whatever the model holds, and leggiTestata does not read them
    // back.
    metti(QStringLiteral("Nome"), QStringLiteral(" "));
    metti(QStringLiteral("Cognome"), QStringLiteral(" "));
    metti(QStringLiteral("Indirizzo"), doc.Indirizzo);
    metti(QStringLiteral("Cap"), doc.Cap);
    metti(QStringLiteral("Citta"), doc.Citta);
    metti(QStringLiteral("Provincia"), doc.Provincia);
    metti(QStringLiteral("Piva"), doc.Piva);
    metti(QStringLiteral("CliForVar1"), doc.CliForVar1);
    metti(QStringLiteral("CodFis"), doc.CodFis);
    metti(QStringLiteral("Pagamento"), doc.Pagamento.left(50));
    metti(QStringLiteral("Banca"), doc.Banca);
    metti(QStringLiteral("Agenzia"), doc.Agenzia);
    metti(QStringLiteral("Cab"), doc.Cab);
    metti(QStringLiteral("Abi"), doc.Abi);
    metti(QStringLiteral("Cin"), doc.Cin);
    metti(QStringLiteral("NroCC"), doc.NroCC);
    metti(QStringLiteral("Iban"), doc.Iban);
    metti(QStringLiteral("Annotazioni"), doc.Annotazioni);
    // The model keeps amounts as the texts of the boxes; Numero turns each one back into the
    // number to store.
    metti(QStringLiteral("Imponibile"), Numero(doc.txtImponibile));
    metti(QStringLiteral("Totale"), Numero(doc.txtTotale));
    metti(QStringLiteral("TotalePagato"), Numero(doc.TotalePagato));
    metti(QStringLiteral("TotaleNonPagato"), Numero(doc.TotaleNonPagato));
    static const std::array<QString, 9> iva = {QStringLiteral("Iva0"), QStringLiteral("Iva1"), QStringLiteral("Iva2"),
                                               QStringLiteral("Iva3"), QStringLiteral("Iva4"), QStringLiteral("Iva5"),
                                               QStringLiteral("Iva6"), QStringLiteral("Iva7"), QStringLiteral("Iva8")};
    static const std::array<QString, 9> imp = {QStringLiteral("Imp0"), QStringLiteral("Imp1"), QStringLiteral("Imp2"),
                                               QStringLiteral("Imp3"), QStringLiteral("Imp4"), QStringLiteral("Imp5"),
                                               QStringLiteral("Imp6"), QStringLiteral("Imp7"), QStringLiteral("Imp8")};
    // Slot 0 is written as well, although a load puts "0,00" there without reading the field.
    for (std::size_t k = 0; k < 9; ++k)
        metti(iva[k], Numero(doc.txtIva[k]));
    for (std::size_t k = 0; k < 9; ++k)
        metti(imp[k], Numero(doc.txtImp[k]));
    // A fixed value, as is PrezziIvaInclusa at the end of the list: neither comes from the model.
    metti(QStringLiteral("NroDecEuro"), 2);
    metti(QStringLiteral("RifTipoDoc"), doc.RifTipoDoc);
    metti(QStringLiteral("RifDataDoc"), doc.RifDataDoc);
    metti(QStringLiteral("RifNroDoc"), doc.RifNroDoc);
    metti(QStringLiteral("BoTrasportoaMezzo"), doc.BoTrasportoaMezzo);
    metti(QStringLiteral("BoDataTrasporto"), doc.BoDataTrasporto);
    metti(QStringLiteral("BoOraTrasporto"), doc.BoOraTrasporto);
    metti(QStringLiteral("BoCausale"), doc.BoCausale);
    metti(QStringLiteral("BoDestRagSociale"), doc.BoDestRagSociale.left(200));
    metti(QStringLiteral("BoDestIndirizzo"), doc.BoDestIndirizzo.left(50));
    metti(QStringLiteral("BoDestCap"), doc.BoDestCap);
    metti(QStringLiteral("BoDestCitta"), doc.BoDestCitta);
    metti(QStringLiteral("BoDestPr"), doc.BoDestPr);
    metti(QStringLiteral("BoVettRagSociale"), doc.BoVettRagSociale.left(50));
    metti(QStringLiteral("BoVettIndirizzo"), doc.BoVettIndirizzo);
    metti(QStringLiteral("BoVettCap"), doc.BoVettCap);
    metti(QStringLiteral("BoVettCitta"), doc.BoVettCitta);
    metti(QStringLiteral("BoVettPr"), doc.BoVettPr);
    metti(QStringLiteral("BoAspetto"), doc.BoAspetto);
    metti(QStringLiteral("BoNrColli"), doc.BoNrColli);
    metti(QStringLiteral("BoPeso"), doc.BoPeso);
    metti(QStringLiteral("BoPorto"), doc.BoPorto);
    metti(QStringLiteral("NonStamparePrezziDoc"), doc.NonStamparePrezziDoc);
    metti(QStringLiteral("StampaTotaleSuDDT"), doc.StampaTotaleSuDDT);
    metti(QStringLiteral("StampaPrezziSuDDT"), doc.StampaPrezziSuDDT);
    metti(QStringLiteral("NonStampareQuantitaDoc"), doc.NonStampareQuantitaDoc);
    metti(QStringLiteral("StampaTotaleQta"), doc.StampaTotaleQta);
    metti(QStringLiteral("ScontoMerceVal"), Numero(doc.ScontoMerceVal));
    metti(QStringLiteral("ScontoMerceDes"), doc.ScontoMerceDes.left(50));
    metti(QStringLiteral("ScontoPerc"), Numero(doc.ScontoPerc));
    metti(QStringLiteral("ScontoPerc2"), Numero(doc.ScontoPerc2));
    metti(QStringLiteral("ScontoVal"), Numero(doc.ScontoVal));
    metti(QStringLiteral("ScontoValIvato"), Numero(doc.ScontoValIvato));
    metti(QStringLiteral("PrezziIvaInclusa"), 1);
    return c;
}

// The column names as an array, made at the first call and shared by all later ones. The copy has
// no check of its own, so righeCampi must not hold more names than CampiRiga.
const std::array<QString, ArchivioDocumento::CampiRiga> &ArchivioDocumento::nomiCampiRiga()
{
    static const std::array<QString, CampiRiga> nomi = [] {
        std::array<QString, CampiRiga> n;
        const QStringList colonne = righeCampi.split(QStringLiteral(", "));
        std::copy(colonne.begin(), colonne.end(), n.begin());
        return n;
    }();
    return nomi;
}

// Turns one grid row into the values to store. The line number comes from `riga`, and the key from
// `chiave`: whatever the row's own cells hold for those four fields is ignored, so a copied or
// moved row takes its new place and document.
ArchivioDocumento::ValoriRiga ArchivioDocumento::valoriRiga(const RigaFatt &cella, int riga, const ChiaveRiga &chiave)
{
    // The type that moves the stock: a line with an article names this document unless it names
    // another already; a line without one names only another document.
    QString chiMovimenta = cella[ColChiMovimenta];
    // In a document of type "A", an article line with an empty cell becomes "A" and one that says
    // "B" stays "B". A line without an article that says "A" is emptied, and one that says "B"
    // keeps it.
    if (!cella[ColCodProdotto].isEmpty()) {
        if (chiMovimenta.isEmpty())
            chiMovimenta = chiave.tipo;
    } else if (chiMovimenta == chiave.tipo) {
        chiMovimenta.clear();
    }
    // The values are matched to nomiCampiRiga by position alone. Two of the same kind swapped here
    // would go into each other's column without any error.
    return {chiave.numero,
            chiave.data,
            chiave.tipo,
            riga,
            cella[ColCodProdotto],
            cella[ColCodArt],
            cella[ColDescrizione],
            Numero(cella[ColQta]),
            Numero(cella[ColPrezzo]),
            Numero(cella[ColPrezzoIvaInclusa]),
            Numero(cella[ColIva]),
            Numero(cella[ColScontoArt]),
            Numero(cella[ColTotale]),
            Numero(cella[ColTotaleIvato]),
            cella[ColMatricola],
            chiMovimenta,
            cella[ColGruppo],
            cella[ColReparto],
            Numero(cella[ColNroStampe])};
}

ArchivioDocumento::Campi ArchivioDocumento::campiRiga(const RigaFatt &cella, int riga, const ChiaveDocumento &chiave)
{
    // Goes through valoriRiga, so the named form of a line and the bare list of values cannot
    // differ.
    const ValoriRiga valori = valoriRiga(cella, riga, ChiaveRiga(chiave));
    Campi c;
    c.reserve(CampiRiga);
    for (std::size_t i = 0; i < CampiRiga; ++i)
        c.emplace_back(nomiCampiRiga()[i], valori[i]);
    return c;
}

// Removes the header and the lines with two separate statements under the same key condition. No
// transaction is opened here, so the caller's must enclose both if they are to succeed or fail
// together. AccontiDocumento::Fatturati reads both tables and has to run before this.
void ArchivioDocumento::cancella(const vm::db::Database &db, const ChiaveDocumento &chiave)
{
    db.execute(QStringLiteral("DELETE FROM Testate WHERE ") + ChiaveDocumento::condizione(), chiave.parametri());
    db.execute(QStringLiteral("DELETE FROM Righe WHERE ") + ChiaveDocumento::condizione(), chiave.parametri());
}

// The types come from the headers in the archive, so one that no stored document uses is not
// listed.
QStringList ArchivioDocumento::TipiRegistrati(const vm::db::Database &db)
{
    return db.distinctTexts({.table = QStringLiteral("Testate"), .field = QStringLiteral("TipoDoc")});
}

} // namespace vm::documents
