#include "bookings/TestataDaRegistrare.h"

#include "documents/Arrotondamenti.h"

#include "shared/RigheCaricate.h"

#include "db/TextRules.h"

#include <cmath>
#include <span>

namespace vm::bookings {

namespace {

const char *const kMovimenti[] = {"TabellaMovimenti", "TabellaMovimentiSpiaggia", "TabellaMovimentiSale"};

// A sum of amounts that gives, once rounded to the cent, what the archive's sum gives: amounts to
// the cent and well inside any booking's, so that neither sum's order nor its rounding on the
// way can move the cent. Nothing added: no value, as the archive's sum of none.
class SommaAlCentesimo
{
public:
    // False for a value the archive alone sums exactly.
    bool aggiungi(const vm::db::Value &v)
    {
        using K = vm::db::Value::Kind;
        if (v.kind() == K::Null)
            return true;
        if ((v.kind() != K::Integer && v.kind() != K::Double) || ++m_valori > kValori)
            return false;
        const double d = v.toDouble();
        if (!(std::abs(d) < kMassimo) || std::abs(d * 100 - std::round(d * 100)) > 1e-6)
            return false;
        m_somma += d;
        return true;
    }
    vm::db::Value valore() const { return m_valori == 0 ? vm::db::Value() : vm::db::Value(m_somma); }

private:
    static constexpr double kMassimo = 1e7;
    static constexpr int kValori = 10000;
    double m_somma = 0;
    int m_valori = 0;
};

} // namespace

double TestataDaRegistrare::totaleAcconti(const vm::db::Database &db, Tabella tabella, std::int32_t chiave)
{
    return alCentesimo(db.scalar(QStringLiteral("SELECT COALESCE(SUM(Dare), 0) FROM %1 WHERE IndicePrenotazioneAssociata = ?"
                                                " AND Tipo = 'Acconto'")
                                     .arg(QString::fromLatin1(kMovimenti[int(tabella)])),
                                 {chiave})
                           .toDouble());
}

TestataDaRegistrare::TotaliCamera TestataDaRegistrare::totaliCamera(const vm::db::Database &db, std::int32_t chiave)
{
    // Both sums read the booking's lines through its index, as the two questions alone read them;
    // a line that is no deposit gives the second sum a NULL, which a sum leaves out.
    const vm::db::RowBlock somme = db.readRows(
        QStringLiteral("SELECT COALESCE(m.Avere - COALESCE(p.Abbuono, 0) + COALESCE((SELECT SUM(a.TotalePrezzoTrattamento)"
                       " FROM TabellaAnagraficheAssociatePrenotazioni a WHERE a.IndicePrenotazioneAssociata = p.Indice), 0), 0),"
                       " COALESCE(m.Acconti, 0) FROM TabellaPrenotazioni p, (SELECT SUM(Avere) AS Avere,"
                       " SUM(CASE WHEN Tipo = 'Acconto' THEN Dare END) AS Acconti FROM TabellaMovimenti"
                       " WHERE IndicePrenotazioneAssociata = ?) m WHERE p.Indice = ?"),
        {chiave, chiave});
    if (somme.rows() == 0)
        return {0, totaleAcconti(db, Tabella::Camere, chiave)};
    const std::span<const vm::db::Value> riga = somme.row(0);
    return {alCentesimo(double(documents::InCentesimi(riga[0].toDouble())) / 100), alCentesimo(riga[1].toDouble())};
}

std::optional<TestataDaRegistrare::TotaliCamera> TestataDaRegistrare::totaliCamera(const shared::RigheCaricate &righe,
                                                                                  const shared::RigheCaricate &ospiti,
                                                                                  const vm::db::Value &abbuono)
{
    // A line or guest without a key may stand for several rows the reading keeps one of.
    if (righe.contiene(0) || ospiti.contiene(0))
        return std::nullopt;
    const QString acconto = QStringLiteral("Acconto");
    const std::vector<int> colonne = righe.posizioni({QStringLiteral("Avere"), QStringLiteral("Dare"), QStringLiteral("Tipo")});
    const int prezzo = ospiti.posizioni({QStringLiteral("TotalePrezzoTrattamento")})[0];
    if (colonne[0] < 0 || colonne[1] < 0 || colonne[2] < 0 || (prezzo < 0 && !ospiti.vuota()))
        return std::nullopt;
    SommaAlCentesimo avere, acconti, trattamenti, sconto;
    const std::size_t linee = std::size_t(righe.chiavi().size()), persone = std::size_t(ospiti.chiavi().size());
    for (std::size_t i = 0; i < linee; ++i) {
        const std::span<const vm::db::Value> riga = righe.valoriAl(i);
        const vm::db::Value &tipo = riga[size_t(colonne[2])];
        if (!tipo.isNull() && tipo.kind() != vm::db::Value::Kind::Text)
            return std::nullopt;
        if (!avere.aggiungi(riga[size_t(colonne[0])]))
            return std::nullopt;
        if (!tipo.isNull() && vm::db::TextRules::compare(tipo.toString(), acconto) == 0 && !acconti.aggiungi(riga[size_t(colonne[1])]))
            return std::nullopt;
    }
    for (std::size_t i = 0; i < persone; ++i)
        if (!trattamenti.aggiungi(ospiti.valoriAl(i)[size_t(prezzo)]))
            return std::nullopt;
    if (!sconto.aggiungi(abbuono))
        return std::nullopt;
    // No amount on any line: no total, whatever the discount and the guests.
    const vm::db::Value lordo = avere.valore();
    const double totale = lordo.isNull() ? 0 : lordo.toDouble() - sconto.valore().toDouble() + trattamenti.valore().toDouble();
    return TotaliCamera{alCentesimo(totale), alCentesimo(acconti.valore().toDouble())};
}

double TestataDaRegistrare::alCentesimo(double importo)
{
    return double(documents::InCentesimi(importo)) / 100.0;
}

} // namespace vm::bookings
