/*
 * Answers the lookups of a beach booking line with SQL on the catalogue, price-list and layout
 * tables. The name and code lookups first turn the kind of line into a table with its two columns,
 * while the price-list queries bind the kind as data. Nothing is cached, so each call reads the
 * database again.
 */
#include "beach/CatalogoPrenotazioneSpiaggia.h"

#include "beach/PrezzoPrenotazioneSpiaggia.h"

#include "db/Database.h"

namespace vm::beach {

namespace {

struct TabellaCatalogo {
    const char *tabella, *nome, *codice;
};

// The catalogue table of a kind; table and field names are constants, never data.
TabellaCatalogo catalogoDi(const QString &tipo)
{
    if (tipo == QLatin1String(PrezzoPrenotazioneSpiaggia::Attrezzatura))
        return {"TabellaTipologieAttrezzatureSpiaggia", "Attrezzatura", "CodiceAttrezzatura"};
    if (tipo == QLatin1String(PrezzoPrenotazioneSpiaggia::Pacchetto))
        return {"TabellaTipologiePacchettiSpiaggia", "Pacchetto", "CodicePacchetto"};
    // Any other text lands here, not only "Articolo": an empty or misspelt kind reads the article
    // types instead of failing.
    return {"TabellaTipologieArticoliSpiaggia", "Articolo", "CodiceArticolo"};
}

} // namespace

QStringList CatalogoPrenotazioneSpiaggia::nomi(const QString &tipo) const
{
    const TabellaCatalogo t = catalogoDi(tipo);
    return m_db.columnTexts(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(QLatin1String(t.nome), QLatin1String(t.tabella)));
}

std::optional<QString> CatalogoPrenotazioneSpiaggia::codice(const QString &tipo, const QString &nome) const
{
    const TabellaCatalogo t = catalogoDi(tipo);
    // Only the constant identifiers go in through arg(); the name is bound. When several rows
    // share the name, ordering by Indice makes the lowest one answer.
    const QStringList codici = m_db.columnTexts(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY Indice").arg(QLatin1String(t.codice), QLatin1String(t.tabella), QLatin1String(t.nome)),
        {nome});
    // No row gives nullopt, which keeps an unknown name apart from a row whose code is empty.
    return codici.isEmpty() ? std::nullopt : std::optional<QString>(codici.first());
}

QString CatalogoPrenotazioneSpiaggia::nome(const QString &tipo, const QString &codice) const
{
    const TabellaCatalogo t = catalogoDi(tipo);
    const QStringList nomi = m_db.columnTexts(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY Indice").arg(QLatin1String(t.nome), QLatin1String(t.tabella), QLatin1String(t.codice)),
        {codice});
    // value(0) on an empty list is an empty string, so an unknown code raises no error here.
    return nomi.value(0);
}

QStringList CatalogoPrenotazioneSpiaggia::listini(const QString &tipo) const
{
    return m_db.columnTexts(QStringLiteral("SELECT Listino FROM TabellaListinoSpiaggia WHERE Tipo = ? GROUP BY Listino ORDER BY Listino"),
                            {tipo});
}

QStringList CatalogoPrenotazioneSpiaggia::settori(const QString &codice, const QString &tipo) const
{
    return m_db.columnTexts(QStringLiteral("SELECT Settore FROM TabellaListinoSpiaggia WHERE Codice = ? AND Tipo = ? GROUP BY Settore ORDER BY Settore"),
                            {codice, tipo});
}

QString CatalogoPrenotazioneSpiaggia::settorePosto(const QString &codiceArticolo, const QString &numero) const
{
    // A place stores only its sector's code, and the join turns it into the name. A code with no
    // row in TabellaSettoriSpiaggia yields no row, hence "".
    const QStringList settori = m_db.columnTexts(QStringLiteral("SELECT s.Settore FROM TabellaStrutturaSpiaggia p JOIN TabellaSettoriSpiaggia s"
                                                                " ON s.CodiceSettore = p.CodiceSettore WHERE p.CodiceArticolo = ? AND p.Numero = ?"),
                                                 {codiceArticolo, numero});
    return settori.value(0);
}

} // namespace vm::beach
