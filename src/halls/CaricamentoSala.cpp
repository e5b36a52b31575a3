#include "halls/CaricamentoSala.h"

#include "halls/PrenotazioniSale.h"

#include "shared/Conversioni.h"

#include "db/Database.h"

#include <algorithm>

namespace vm::halls {

namespace {

using shared::RigheCaricate;

QString dataLetta(const vm::db::Value &v)
{
    return v.isNull() ? QString() : v.toDate().toDateText();
}

QString oraLetta(const vm::db::Value &v)
{
    if (v.isNull())
        return QString();
    const QTime t = v.toDate().toQTime();
    return QStringLiteral("%1.%2").arg(t.hour(), 2, 10, QLatin1Char('0')).arg(t.minute(), 2, 10, QLatin1Char('0'));
}

QString chiaveLetta(const vm::db::Value &v)
{
    return v.isNull() ? QString() : QString::number(v.toLong());
}

// A count of meals: blank when none.
QString pastiLetti(const vm::db::Value &v)
{
    return v.toDouble() == 0 ? QString() : PrenotazioniSale::testoNumero(v.toDouble());
}

// The keys read, in the order of the grid: by IndiceRiga, then by key.
QList<std::int64_t> inOrdineDiRiga(const RigheCaricate &lette)
{
    QList<std::int64_t> chiavi = lette.chiavi();
    std::stable_sort(chiavi.begin(), chiavi.end(), [&lette](std::int64_t a, std::int64_t b) {
        return lette.valore(a, QStringLiteral("IndiceRiga")).toLong() < lette.valore(b, QStringLiteral("IndiceRiga")).toLong();
    });
    return chiavi;
}

// A grid's rows made by `riga` from each row read, in the grid's order.
template <typename Riga>
RigheGriglia griglia(RigheCaricate lette, Riga riga)
{
    RigheGriglia g;
    for (std::int64_t k : inOrdineDiRiga(lette))
        g.righe << riga([&lette, k](const char *campo) { return lette.valore(k, QString::fromLatin1(campo)); });
    g.lette = std::move(lette);
    return g;
}

} // namespace

CaricamentoSala::Selezione CaricamentoSala::testata(std::int32_t indice)
{
    return {QStringLiteral("TabellaPrenotazioniSale"), QStringLiteral("Indice = ?"), {indice}};
}

CaricamentoSala::Selezione CaricamentoSala::sale(std::int32_t indice)
{
    return {QStringLiteral("TabellaMovimentiSale"), QStringLiteral("IndicePrenotazioneAssociata = ? AND Tipo = 'PrenotazioneSala'"), {indice}};
}

CaricamentoSala::Selezione CaricamentoSala::accessori(std::int32_t indice, const QString &tipoSel)
{
    if (tipoSel.isEmpty())
        return {QStringLiteral("TabellaMovimentiSale"), QStringLiteral("IndicePrenotazioneAssociata = ? AND Tipo = 'Accessori'"), {indice}};
    return {QStringLiteral("TabellaMovimentiSale"),
            QStringLiteral("IndicePrenotazioneAssociata = ? AND Tipo = 'Accessori' AND TipoAccessorio = ?"),
            {indice, tipoSel}};
}

CaricamentoSala::Selezione CaricamentoSala::riferimenti(std::int32_t indice)
{
    return {QStringLiteral("TabellaRiferimentiPrenotazioneSale"), QStringLiteral("IndicePrenotazioneAssociata = ?"), {indice}};
}

std::optional<TestataSala> CaricamentoSala::testataDa(const RigheCaricate &letta, std::int32_t indice)
{
    if (!letta.contiene(indice))
        return std::nullopt;
    const auto campo = [&](const char *nome) { return letta.valore(indice, QString::fromLatin1(nome)); };
    const auto testo = [&](const char *nome) { return campo(nome).toString(); };
    TestataSala s;
    s.indice = QString::number(indice);
    s.dataPrenotazione = dataLetta(campo("DataPrenotazione"));
    s.numeroPrenotazione = chiaveLetta(campo("NumeroPrenotazione"));
    s.notePrenotazione = testo("NotePrenotazione");
    s.abbuono = shared::FormattaValuta(campo("Abbuono").toDouble());
    s.stato = testo("Stato");
    s.codiceAzienda = testo("CodiceAzienda");
    ClienteSala &c = s.cliente;
    c.indiceCliente = chiaveLetta(campo("IndiceCliente"));
    c.codiceAnagrafica = testo("CodiceAnagrafica");
    c.ragSociale = testo("RagSociale");
    c.nome = testo("Nome");
    c.cognome = testo("Cognome");
    c.indirizzo = testo("Indirizzo");
    c.cap = testo("Cap");
    c.comune = testo("Comune");
    c.provincia = testo("Provincia");
    c.piva = testo("Piva");
    c.codiceFiscale = testo("CodiceFiscale");
    c.note = testo("NoteCliente");
    return s;
}

RigheGriglia CaricamentoSala::leggiSale(const vm::db::Database &db, std::int32_t indice)
{
    return griglia(RigheCaricate::leggi(db, sale(indice)), [](const auto &v) {
        return QStringList{chiaveLetta(v("Indice")),
                           chiaveLetta(v("IndiceRiga")),
                           chiaveLetta(v("IndicePrenotazioneAssociata")),
                           v("Listino").toString(),
                           v("CodiceTipologia").toString(),
                           chiaveLetta(v("NroPersoneSala")),
                           v("Evento").toString(),
                           dataLetta(v("Dal")),
                           dataLetta(v("Al")),
                           oraLetta(v("DaOra")),
                           oraLetta(v("AOra")),
                           chiaveLetta(v("NroPersonePrenotazioneSala")),
                           pastiLetti(v("Colazioni")),
                           shared::FormattaValuta(v("PrezzoColazione").toDouble()),
                           pastiLetti(v("Pranzi")),
                           shared::FormattaValuta(v("PrezzoPranzo").toDouble()),
                           pastiLetti(v("Cene")),
                           shared::FormattaValuta(v("PrezzoCena").toDouble()),
                           shared::FormattaValuta(v("Avere").toDouble()),
                           v("Iva").isNull() ? QString() : PrenotazioniSale::testoNumero(v("Iva").toDouble())};
    });
}

RigheGriglia CaricamentoSala::leggiAccessori(const vm::db::Database &db, std::int32_t indice, const QString &tipoSel)
{
    return griglia(RigheCaricate::leggi(db, accessori(indice, tipoSel)), [](const auto &v) {
        return QStringList{chiaveLetta(v("Indice")),
                           chiaveLetta(v("IndiceRiga")),
                           chiaveLetta(v("IndicePrenotazioneAssociata")),
                           QString::number(v("IndiceAccessorio").toLong()),
                           dataLetta(v("Data")),
                           v("TipoAccessorio").toString(),
                           v("Descrizione").toString(),
                           PrenotazioniSale::testoNumero(v("Qta").toDouble()),
                           shared::FormattaValuta(v("Avere").toDouble()),
                           PrenotazioniSale::testoNumero(v("Iva").toDouble())};
    });
}

RigheGriglia CaricamentoSala::leggiRiferimenti(const vm::db::Database &db, std::int32_t indice)
{
    return griglia(RigheCaricate::leggi(db, riferimenti(indice)), [](const auto &v) {
        return QStringList{chiaveLetta(v("Indice")), chiaveLetta(v("IndicePrenotazioneAssociata")), chiaveLetta(v("IndiceRiga")),
                           v("Contatto").toString(), v("Telefono").toString()};
    });
}

CaricataSala CaricamentoSala::leggi(const vm::db::Database &db, std::int32_t indice, const QString &tipoSel)
{
    return {RigheCaricate::leggi(db, testata(indice)), leggiSale(db, indice), leggiAccessori(db, indice, tipoSel),
            leggiRiferimenti(db, indice)};
}

} // namespace vm::halls
