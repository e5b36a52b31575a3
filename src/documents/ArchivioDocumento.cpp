#include "documents/ArchivioDocumento.h"

#include <algorithm>

#include "documents/ValoriDocumento.h"

#include "shared/Conversioni.h"

#include "db/Database.h"

namespace vm::documents {

namespace {

using shared::FormattaValuta;
using vm::db::Value;

const QString righeCampi = QStringLiteral(
    "NroDoc, DataDoc, TipoDoc, RigaDoc, CodProdotto, CodArt, Descrizione, Qta, Prezzo, PrezzoIvaInclusa, Iva, ScontoArt, "
    "Totale, TotaleIvato, Matricola, ChiMovimenta, Gruppo, Reparto, NroStampe");

QString testo(const Value &v)
{
    return v.toString();
}

QString importo(const Value &v)
{
    return v.isNull() ? QString() : FormattaValuta(v.toDouble());
}

// An amount shown only when it is not 0.
QString importoNonNullo(const Value &v)
{
    return v.isNull() || v.toDouble() == 0 ? QString() : FormattaValuta(v.toDouble());
}

} // namespace

bool ArchivioDocumento::leggiTestata(const vm::db::Database &db, const ChiaveDocumento &chiave, ModelloDocumento &doc)
{
    const shared::RigheCaricate letta =
        shared::RigheCaricate::leggi(db, {QStringLiteral("Testate"), ChiaveDocumento::condizione(), chiave.parametri()});
    return !letta.vuota() && leggiTestata(letta, letta.chiavi().constFirst(), doc);
}

bool ArchivioDocumento::leggiTestata(const shared::RigheCaricate &letta, std::int64_t indice, ModelloDocumento &doc)
{
    if (!letta.contiene(indice))
        return false;
    const auto valore = [&](const QString &nome) { return letta.valore(indice, nome); };
    const auto campo = [&](const char *nome) { return valore(QString::fromLatin1(nome)); };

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
    for (int k = 1; k < 9; ++k)
        doc.txtIva[std::size_t(k)] = importo(valore(QStringLiteral("Iva%1").arg(k)));
    for (int k = 0; k < 9; ++k)
        doc.txtImp[std::size_t(k)] = importo(valore(QStringLiteral("Imp%1").arg(k)));
    doc.txtTotale = importo(campo("Totale"));

    if (!campo("TotalePagato").isNull())
        doc.TotalePagato = importo(campo("TotalePagato"));
    if (Numero(doc.TotalePagato) == 0)
        doc.TotalePagato = QStringLiteral("0,00");
    if (!campo("TotaleNonPagato").isNull())
        doc.TotaleNonPagato = importo(campo("TotaleNonPagato"));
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
    for (auto [nome, box] : {std::pair{"ScontoPerc", &doc.ScontoPerc}, std::pair{"ScontoPerc2", &doc.ScontoPerc2}}) {
        const Value v = campo(nome);
        *box = v.isNull() || v.toDouble() == 0 ? QString() : TestoNumero(v.toDouble());
    }
    doc.IndiceDocumentoCollegato = std::int32_t(campo("IndiceDocumentoCollegato").toLong());
    return true;
}

std::vector<RigaFatt> ArchivioDocumento::righe(const shared::RigheCaricate &lette)
{
    static const QStringList colonne = righeCampi.split(QStringLiteral(", "));
    static const int rigaDoc = int(colonne.indexOf(QStringLiteral("RigaDoc")));
    std::vector<std::vector<Value>> valori = lette.valori(colonne);
    // By line number, as the grid shows them; lines of one number in the order they were stored.
    std::stable_sort(valori.begin(), valori.end(), [](const std::vector<Value> &a, const std::vector<Value> &b) {
        return a[size_t(rigaDoc)].toLong() < b[size_t(rigaDoc)].toLong();
    });
    std::vector<RigaFatt> righe;
    righe.reserve(valori.size());
    for (const std::vector<Value> &v : valori) {
        RigaFatt riga;
        for (int c = 0; c < NumeroColonne; ++c)
            riga[std::size_t(c)] = v[size_t(c)].toString();
        righe.push_back(std::move(riga));
    }
    return righe;
}

std::vector<RigaFatt> ArchivioDocumento::leggiRighe(const vm::db::Database &db, const ChiaveDocumento &chiave)
{
    return righe(shared::RigheCaricate::leggi(
        db, {QStringLiteral("Righe"), ChiaveDocumento::condizione(), chiave.parametri(), QStringLiteral("IndiceRiga")}));
}

bool ArchivioDocumento::esisteTestata(const vm::db::Database &db, const ChiaveDocumento &chiave)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Testate WHERE ") + ChiaveDocumento::condizione(), chiave.parametri())
               .toLong()
           > 0;
}

std::optional<vm::DateTime> ArchivioDocumento::ControllaNumeriDoppiDocE(const vm::db::Database &db, const QString &tipo,
                                                                         const vm::DateTime &data, std::int32_t numero)
{
    const vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT DataDoc FROM Testate WHERE TipoDoc = ? AND DataDoc >= ? AND DataDoc < ? AND NroDoc = ?"),
        {tipo, vm::DateTime::fromDate(data.year(), 1, 1), vm::DateTime::fromDate(data.year() + 1, 1, 1), numero});
    if (rs.eof())
        return std::nullopt;
    return rs.value(0).toDate().dateOnly();
}

ArchivioDocumento::Campi ArchivioDocumento::campiTestata(const ModelloDocumento &doc, const ChiaveDocumento &chiave,
                                                         bool multiAzienda, std::int32_t indiceCollegato)
{
    Campi c;
    const auto metti = [&c](const char *nome, const Value &valore) { c.emplace_back(QString::fromLatin1(nome), valore); };
    metti("DataDoc", chiave.DataDoc.dateOnly());
    metti("NroDoc", chiave.NroDoc);
    metti("TipoDoc", chiave.TipoDoc);
    if (multiAzienda)
        metti("CodiceAzienda", doc.CodiceAzienda);
    metti("IndiceDocumentoCollegato", indiceCollegato);
    metti("CodCliFor", CodiceClienteDocumento(doc.CodCliFor).value_or(0));
    metti("CodiceCliente", doc.CodiceCliente);
    metti("Titolo", doc.Titolo.left(20));
    metti("RagSociale", doc.RagSociale.left(200));
    metti("Nome", QStringLiteral(" "));
    metti("Cognome", QStringLiteral(" "));
    metti("Indirizzo", doc.Indirizzo);
    metti("Cap", doc.Cap);
    metti("Citta", doc.Citta);
    metti("Provincia", doc.Provincia);
    metti("Piva", doc.Piva);
    metti("CliForVar1", doc.CliForVar1);
    metti("CodFis", doc.CodFis);
    metti("Pagamento", doc.Pagamento.left(50));
    metti("Banca", doc.Banca);
    metti("Agenzia", doc.Agenzia);
    metti("Cab", doc.Cab);
    metti("Abi", doc.Abi);
    metti("Cin", doc.Cin);
    metti("NroCC", doc.NroCC);
    metti("Iban", doc.Iban);
    metti("Annotazioni", doc.Annotazioni);
    metti("Imponibile", Numero(doc.txtImponibile));
    metti("Totale", Numero(doc.txtTotale));
    metti("TotalePagato", Numero(doc.TotalePagato));
    metti("TotaleNonPagato", Numero(doc.TotaleNonPagato));
    for (int k = 0; k < 9; ++k)
        c.emplace_back(QStringLiteral("Iva%1").arg(k), Numero(doc.txtIva[std::size_t(k)]));
    for (int k = 0; k < 9; ++k)
        c.emplace_back(QStringLiteral("Imp%1").arg(k), Numero(doc.txtImp[std::size_t(k)]));
    metti("NroDecEuro", 2);
    metti("RifTipoDoc", doc.RifTipoDoc);
    metti("RifDataDoc", doc.RifDataDoc);
    metti("RifNroDoc", doc.RifNroDoc);
    metti("BoTrasportoaMezzo", doc.BoTrasportoaMezzo);
    metti("BoDataTrasporto", doc.BoDataTrasporto);
    metti("BoOraTrasporto", doc.BoOraTrasporto);
    metti("BoCausale", doc.BoCausale);
    metti("BoDestRagSociale", doc.BoDestRagSociale.left(200));
    metti("BoDestIndirizzo", doc.BoDestIndirizzo.left(50));
    metti("BoDestCap", doc.BoDestCap);
    metti("BoDestCitta", doc.BoDestCitta);
    metti("BoDestPr", doc.BoDestPr);
    metti("BoVettRagSociale", doc.BoVettRagSociale.left(50));
    metti("BoVettIndirizzo", doc.BoVettIndirizzo);
    metti("BoVettCap", doc.BoVettCap);
    metti("BoVettCitta", doc.BoVettCitta);
    metti("BoVettPr", doc.BoVettPr);
    metti("BoAspetto", doc.BoAspetto);
    metti("BoNrColli", doc.BoNrColli);
    metti("BoPeso", doc.BoPeso);
    metti("BoPorto", doc.BoPorto);
    metti("NonStamparePrezziDoc", doc.NonStamparePrezziDoc);
    metti("StampaTotaleSuDDT", doc.StampaTotaleSuDDT);
    metti("StampaPrezziSuDDT", doc.StampaPrezziSuDDT);
    metti("NonStampareQuantitaDoc", doc.NonStampareQuantitaDoc);
    metti("StampaTotaleQta", doc.StampaTotaleQta);
    metti("ScontoMerceVal", Numero(doc.ScontoMerceVal));
    metti("ScontoMerceDes", doc.ScontoMerceDes.left(50));
    metti("ScontoPerc", Numero(doc.ScontoPerc));
    metti("ScontoPerc2", Numero(doc.ScontoPerc2));
    metti("ScontoVal", Numero(doc.ScontoVal));
    metti("ScontoValIvato", Numero(doc.ScontoValIvato));
    metti("PrezziIvaInclusa", 1);
    return c;
}

ArchivioDocumento::Campi ArchivioDocumento::campiRiga(const RigaFatt &cella, int riga, const ChiaveDocumento &chiave)
{
    // The type that moves the stock: a line with an article names this document unless it names
    // another already; a line without one names only another document.
    QString chiMovimenta = cella[ColChiMovimenta];
    if (!cella[ColCodProdotto].isEmpty()) {
        if (chiMovimenta.isEmpty())
            chiMovimenta = chiave.TipoDoc;
    } else if (chiMovimenta == chiave.TipoDoc) {
        chiMovimenta.clear();
    }
    return {
        {QStringLiteral("NroDoc"), chiave.NroDoc},
        {QStringLiteral("DataDoc"), chiave.DataDoc.dateOnly()},
        {QStringLiteral("TipoDoc"), chiave.TipoDoc},
        {QStringLiteral("RigaDoc"), riga},
        {QStringLiteral("CodProdotto"), cella[ColCodProdotto]},
        {QStringLiteral("CodArt"), cella[ColCodArt]},
        {QStringLiteral("Descrizione"), cella[ColDescrizione]},
        {QStringLiteral("Qta"), Numero(cella[ColQta])},
        {QStringLiteral("Prezzo"), Numero(cella[ColPrezzo])},
        {QStringLiteral("PrezzoIvaInclusa"), Numero(cella[ColPrezzoIvaInclusa])},
        {QStringLiteral("Iva"), Numero(cella[ColIva])},
        {QStringLiteral("ScontoArt"), Numero(cella[ColScontoArt])},
        {QStringLiteral("Totale"), Numero(cella[ColTotale])},
        {QStringLiteral("TotaleIvato"), Numero(cella[ColTotaleIvato])},
        {QStringLiteral("Matricola"), cella[ColMatricola]},
        {QStringLiteral("ChiMovimenta"), chiMovimenta},
        {QStringLiteral("Gruppo"), cella[ColGruppo]},
        {QStringLiteral("Reparto"), cella[ColReparto]},
        {QStringLiteral("NroStampe"), Numero(cella[ColNroStampe])},
    };
}

void ArchivioDocumento::cancella(const vm::db::Database &db, const ChiaveDocumento &chiave)
{
    db.execute(QStringLiteral("DELETE FROM Testate WHERE ") + ChiaveDocumento::condizione(), chiave.parametri());
    db.execute(QStringLiteral("DELETE FROM Righe WHERE ") + ChiaveDocumento::condizione(), chiave.parametri());
}

QStringList ArchivioDocumento::TipiRegistrati(const vm::db::Database &db)
{
    return db.distinctTexts({.table = QStringLiteral("Testate"), .field = QStringLiteral("TipoDoc")});
}

} // namespace vm::documents
