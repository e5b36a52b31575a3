#include "guests/ElencoContatti.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::guests {

namespace {

// The filter's condition from fixed texts; the values are bound.
QString condizione(const ElencoContatti::Filtro &filtro, vm::db::Params &params)
{
    QString where = QStringLiteral(" WHERE Indice > 0");
    if (!filtro.provincia.isEmpty()) {
        where += QStringLiteral(" AND Provincia = ?");
        params.push_back(filtro.provincia);
    }
    if (!filtro.comune.isEmpty()) {
        where += QStringLiteral(" AND Comune = ?");
        params.push_back(filtro.comune);
    }
    return where;
}

QString ordinamento(const ElencoContatti::Filtro &filtro)
{
    const QString verso = filtro.decrescente ? QStringLiteral(" DESC") : QString();
    switch (filtro.ordine) {
    case ElencoContatti::Ordine::Codice:
        return QStringLiteral(" ORDER BY val(CodiceAnagrafica)") + verso + QStringLiteral(", CodiceAnagrafica") + verso;
    case ElencoContatti::Ordine::Comune:
        return QStringLiteral(" ORDER BY Comune") + verso;
    case ElencoContatti::Ordine::Provincia:
        return QStringLiteral(" ORDER BY Provincia") + verso;
    case ElencoContatti::Ordine::RagioneSociale:
        break;
    }
    return QStringLiteral(" ORDER BY RagSociale") + verso;
}

} // namespace

ElencoContatti::ElencoContatti(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

ElencoContatti::Ordine ElencoContatti::ordineDaTesto(const QString &testo)
{
    if (testo == QLatin1String("Codice"))
        return Ordine::Codice;
    if (testo == QLatin1String("Comune"))
        return Ordine::Comune;
    if (testo == QLatin1String("Provincia"))
        return Ordine::Provincia;
    return Ordine::RagioneSociale;
}

QStringList ElencoContatti::testiOrdine()
{
    return {QStringLiteral("Codice"), QStringLiteral("Ragione Sociale"), QStringLiteral("Comune"), QStringLiteral("Provincia")};
}

QList<QStringList> ElencoContatti::Righe(const Filtro &filtro) const
{
    QList<QStringList> righe;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return righe;
    vm::db::Params params;
    const QString sql = QStringLiteral("SELECT Indice, CodiceAnagrafica, RagSociale, Indirizzo, Cap, Comune, Provincia, Telefono,"
                                       " Cellulare FROM TabellaAnagrafiche")
                        + condizione(filtro, params) + ordinamento(filtro);
    m_errori.step([&] {
        righe.clear();
        for (vm::db::Recordset rs = db->openRecordset(sql, params); !rs.eof(); rs.moveNext()) {
            QStringList riga;
            for (int c = 0; c < ColonneElenco; ++c)
                riga << rs.value(c).toString();
            righe << riga;
        }
    });
    return righe;
}

int ElencoContatti::Conta(const Filtro &filtro) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return 0;
    vm::db::Params params;
    const QString sql = QStringLiteral("SELECT count(*) FROM TabellaAnagrafiche") + condizione(filtro, params);
    return m_errori.value([&] { return int(db->scalar(sql, params).toLong()); }, 0);
}

QStringList ElencoContatti::valoriDistinti(const QString &campo) const
{
    QStringList valori;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return valori;
    m_errori.step([&] { valori = db->distinctTexts({.table = QStringLiteral("TabellaAnagrafiche"), .field = campo}); });
    valori.removeAll(QString());
    if (!valori.isEmpty())
        while (valori.size() < VociMinimeFiltri)
            valori << QString();
    return valori;
}

QStringList ElencoContatti::Comuni() const
{
    return valoriDistinti(QStringLiteral("Comune"));
}

QStringList ElencoContatti::Province() const
{
    return valoriDistinti(QStringLiteral("Provincia"));
}

QString ElencoContatti::lineaGriglia(const QStringList &celle, const QList<int> &larghezze)
{
    QString linea;
    for (qsizetype c = 0; c < larghezze.size(); ++c) {
        if (larghezze[c] == 0)
            continue;
        const int caratteri = larghezze[c] / TwipsPerCarattere;
        linea += celle.value(c).left(100).leftJustified(caratteri, u' ', true) + u'|';
    }
    return linea;
}

QStringList ElencoContatti::righeStampa(const QList<QStringList> &righeGriglia, const QList<int> &larghezze,
                                        const vm::DateTime &oggi, const QString &provincia, const QString &comune,
                                        const QString &totale)
{
    const QString trattini(LunghezzaLinea, u'-');
    QStringList righe;
    righe << QStringLiteral("Data di Stampa: ") + oggi.toDateText();
    if (!provincia.isEmpty())
        righe << QStringLiteral("Provincia: ") + provincia;
    if (!comune.isEmpty())
        righe << QStringLiteral("Comune: ") + comune;
    righe << QString() << trattini;
    for (qsizetype r = 0; r < righeGriglia.size(); ++r) {
        righe << lineaGriglia(righeGriglia[r], larghezze);
        if (r == 0)
            righe << trattini;
    }
    righe << trattini << QString() << QStringLiteral("Totale Anagrafiche: ") + totale;
    return righe;
}

} // namespace vm::guests
