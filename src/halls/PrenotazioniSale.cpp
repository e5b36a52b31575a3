#include "halls/PrenotazioniSale.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::halls {

namespace {

vm::db::Params annoDi(int anno)
{
    return {vm::db::Value(vm::DateTime::fromDate(anno, 1, 1)), vm::db::Value(vm::DateTime::fromDate(anno + 1, 1, 1))};
}

QString dataDi(const vm::db::Value &v)
{
    return v.isNull() ? QString() : v.toDate().toDateText();
}

QString oraDi(const vm::db::Value &v)
{
    if (v.isNull())
        return QString();
    const QTime t = v.toDate().toQTime();
    return QStringLiteral("%1.%2").arg(t.hour(), 2, 10, QLatin1Char('0')).arg(t.minute(), 2, 10, QLatin1Char('0'));
}

QString chiaveDi(const vm::db::Value &v)
{
    return v.isNull() ? QString() : QString::number(v.toLong());
}

// A count of meals: blank when none.
QString pasti(const vm::db::Value &v)
{
    return v.toDouble() == 0 ? QString() : PrenotazioniSale::testoNumero(v.toDouble());
}

} // namespace

PrenotazioniSale::PrenotazioniSale(const shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori) {}

QString PrenotazioniSale::testoNumero(double valore)
{
    return QString::number(valore, 'g', 15).replace(u'.', u',');
}

std::int32_t PrenotazioniSale::CalcolaNumeroPrenotazione(int anno) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    std::int32_t numero = 1;
    if (db)
        m_errori.step([&] {
            const vm::db::Recordset rs = db->openRecordset(
                QStringLiteral("SELECT max(NumeroPrenotazione) FROM TabellaPrenotazioniSale"
                               " WHERE NumeroPrenotazione > 0 AND DataPrenotazione >= ? AND DataPrenotazione < ?"),
                annoDi(anno));
            numero = rs.eof() || rs.value(0).isNull() ? 1 : std::int32_t(rs.value(0).toLong() + 1);
        });
    return numero;
}

bool PrenotazioniSale::numeroUsatoIn(const vm::db::Database &db, std::int32_t indice, std::int32_t numero, const vm::DateTime &data)
{
    const vm::db::Recordset propria =
        db.openRecordset(QStringLiteral("SELECT NumeroPrenotazione FROM TabellaPrenotazioniSale WHERE Indice = ?"), {indice});
    if (!propria.eof() && propria.value(0).toLong() == numero)
        return false;
    vm::db::Params p{numero};
    for (const vm::db::Value &v : annoDi(data.year()))
        p.push_back(v);
    return !db.openRecordset(QStringLiteral("SELECT Indice FROM TabellaPrenotazioniSale WHERE NumeroPrenotazione = ?"
                                            " AND DataPrenotazione >= ? AND DataPrenotazione < ?"),
                             p)
                .eof();
}

bool PrenotazioniSale::numeroUsato(std::int32_t indice, std::int32_t numero, const vm::DateTime &data) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] { return numeroUsatoIn(*db, indice, numero, data); });
}

std::optional<TestataSala> PrenotazioniSale::carica(std::int32_t indice) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    std::optional<TestataSala> t;
    m_errori.step([&] {
        t.reset();
        const vm::db::Recordset rs = db->openRecordset(QStringLiteral("SELECT * FROM TabellaPrenotazioniSale WHERE Indice = ?"), {indice});
        if (rs.eof())
            return;
        TestataSala s;
        const auto testo = [&rs](const char *campo) { return rs.value(QString::fromLatin1(campo)).toString(); };
        s.indice = QString::number(indice);
        s.dataPrenotazione = dataDi(rs.value(QStringLiteral("DataPrenotazione")));
        s.numeroPrenotazione = chiaveDi(rs.value(QStringLiteral("NumeroPrenotazione")));
        s.notePrenotazione = testo("NotePrenotazione");
        s.abbuono = shared::FormattaValuta(rs.value(QStringLiteral("Abbuono")).toDouble());
        s.stato = testo("Stato");
        s.codiceAzienda = testo("CodiceAzienda");
        ClienteSala &c = s.cliente;
        c.indiceCliente = chiaveDi(rs.value(QStringLiteral("IndiceCliente")));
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
        t = s;
    });
    return t;
}

QList<QStringList> PrenotazioniSale::righeSale(std::int32_t indice) const
{
    QList<QStringList> righe;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db || indice == 0)
        return righe;
    m_errori.step([&] {
        righe.clear();
        vm::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT Indice, IndiceRiga, IndicePrenotazioneAssociata, Listino, CodiceTipologia, NroPersoneSala, Evento,"
                           " Dal, Al, DaOra, AOra, NroPersonePrenotazioneSala, Colazioni, PrezzoColazione, Pranzi, PrezzoPranzo,"
                           " Cene, PrezzoCena, Avere, Iva FROM TabellaMovimentiSale"
                           " WHERE Tipo = 'PrenotazioneSala' AND IndicePrenotazioneAssociata = ? ORDER BY IndiceRiga, Indice"),
            {indice});
        for (; !rs.eof(); rs.moveNext()) {
            righe << QStringList{chiaveDi(rs.value(0)),
                                 chiaveDi(rs.value(1)),
                                 chiaveDi(rs.value(2)),
                                 rs.value(3).toString(),
                                 rs.value(4).toString(),
                                 chiaveDi(rs.value(5)),
                                 rs.value(6).toString(),
                                 dataDi(rs.value(7)),
                                 dataDi(rs.value(8)),
                                 oraDi(rs.value(9)),
                                 oraDi(rs.value(10)),
                                 chiaveDi(rs.value(11)),
                                 pasti(rs.value(12)),
                                 shared::FormattaValuta(rs.value(13).toDouble()),
                                 pasti(rs.value(14)),
                                 shared::FormattaValuta(rs.value(15).toDouble()),
                                 pasti(rs.value(16)),
                                 shared::FormattaValuta(rs.value(17).toDouble()),
                                 shared::FormattaValuta(rs.value(18).toDouble()),
                                 rs.value(19).isNull() ? QString() : testoNumero(rs.value(19).toDouble())};
        }
    });
    return righe;
}

double PrenotazioniSale::accessoriNascosti(std::int32_t indice, const QString &tipoSel) const
{
    if (indice == 0 || tipoSel.isEmpty())
        return 0;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return 0;
    return m_errori.value(
        [&] {
            // Every extra but those of the type, as the grid loads them (a type compared as the archive compares texts).
            const vm::db::Value somma = db->scalar(QStringLiteral("SELECT sum(Avere) FROM TabellaMovimentiSale WHERE Tipo = 'Accessori'"
                                                                  " AND IndicePrenotazioneAssociata = ?"
                                                                  " AND (TipoAccessorio IS NULL OR NOT TipoAccessorio = ?)"),
                                                   {indice, tipoSel});
            return somma.isNull() ? 0.0 : somma.toDouble();
        },
        0.0);
}

QStringList PrenotazioniSale::tipiAccessori(std::int32_t indice) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db || indice == 0)
        return {};
    return m_errori.columnTexts(*db,
                                QStringLiteral("SELECT TipoAccessorio FROM TabellaMovimentiSale WHERE Tipo = 'Accessori'"
                                               " AND IndicePrenotazioneAssociata = ? GROUP BY TipoAccessorio"
                                               " ORDER BY TipoAccessorio"),
                                {indice});
}

QList<QStringList> PrenotazioniSale::righeAccessori(std::int32_t indice, const QString &tipoSel) const
{
    QList<QStringList> righe;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db || indice == 0)
        return righe;
    QString sql = QStringLiteral("SELECT Indice, IndiceRiga, IndicePrenotazioneAssociata, IndiceAccessorio, Data, TipoAccessorio,"
                                 " Descrizione, Qta, Avere, Iva FROM TabellaMovimentiSale"
                                 " WHERE Tipo = 'Accessori' AND IndicePrenotazioneAssociata = ?");
    vm::db::Params p{indice};
    if (!tipoSel.isEmpty()) {
        sql += QStringLiteral(" AND TipoAccessorio = ?");
        p.emplace_back(tipoSel);
    }
    sql += QStringLiteral(" ORDER BY IndiceRiga, Indice");
    m_errori.step([&] {
        righe.clear();
        for (vm::db::Recordset rs = db->openRecordset(sql, p); !rs.eof(); rs.moveNext())
            righe << QStringList{chiaveDi(rs.value(0)),
                                 chiaveDi(rs.value(1)),
                                 chiaveDi(rs.value(2)),
                                 QString::number(rs.value(3).toLong()),
                                 dataDi(rs.value(4)),
                                 rs.value(5).toString(),
                                 rs.value(6).toString(),
                                 testoNumero(rs.value(7).toDouble()),
                                 shared::FormattaValuta(rs.value(8).toDouble()),
                                 testoNumero(rs.value(9).toDouble())};
    });
    return righe;
}

QList<QStringList> PrenotazioniSale::riferimenti(std::int32_t indice) const
{
    QList<QStringList> righe;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db || indice == 0)
        return righe;
    m_errori.step([&] {
        righe.clear();
        for (vm::db::Recordset rs = db->openRecordset(QStringLiteral("SELECT Indice, IndicePrenotazioneAssociata, IndiceRiga, Contatto,"
                                                                     " Telefono FROM TabellaRiferimentiPrenotazioneSale"
                                                                     " WHERE IndicePrenotazioneAssociata = ? ORDER BY IndiceRiga, Indice"),
                                                      {indice});
             !rs.eof(); rs.moveNext())
            righe << QStringList{chiaveDi(rs.value(0)), chiaveDi(rs.value(1)), chiaveDi(rs.value(2)), rs.value(3).toString(),
                                 rs.value(4).toString()};
    });
    return righe;
}

PrenotazioniSale::Somme PrenotazioniSale::somme(std::int32_t indice) const
{
    Somme s;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return s;
    m_errori.step([&] {
        const vm::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT sum(Dare), sum(Avere), count(*) FROM TabellaMovimentiSale WHERE IndicePrenotazioneAssociata = ?"), {indice});
        s = {};
        if (rs.eof() || rs.value(2).toLong() == 0)
            return;
        s.dare = rs.value(0).isNull() ? std::nullopt : std::optional<double>(rs.value(0).toDouble());
        s.avere = rs.value(1).isNull() ? std::nullopt : std::optional<double>(rs.value(1).toDouble());
    });
    return s;
}

std::optional<std::int32_t> PrenotazioniSale::scorri(std::int32_t indice, bool avanti) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    QString sql;
    if (indice == 0)
        sql = QStringLiteral("SELECT Indice FROM TabellaPrenotazioniSale WHERE Indice > ? ORDER BY Indice DESC");
    else if (avanti)
        sql = QStringLiteral("SELECT Indice FROM TabellaPrenotazioniSale WHERE Indice > ? ORDER BY Indice");
    else
        sql = QStringLiteral("SELECT Indice FROM TabellaPrenotazioniSale WHERE Indice < ? ORDER BY Indice DESC");
    std::optional<std::int32_t> trovata;
    m_errori.step([&] {
        const vm::db::Recordset rs = db->openRecordset(sql, {indice});
        trovata = rs.eof() ? std::nullopt : std::optional<std::int32_t>(std::int32_t(rs.value(0).toLong()));
    });
    return trovata;
}

bool PrenotazioniSale::esiste(std::int32_t indice) const
{
    if (indice == 0)
        return false;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] {
        return !db->openRecordset(QStringLiteral("SELECT Indice FROM TabellaPrenotazioniSale WHERE Indice = ?"), {indice}).eof();
    });
}

bool PrenotazioniSale::cancella(std::int32_t indice)
{
    return m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, la prenotazione non è stata cancellata."),
                          [&](const vm::db::Database &db) {
                              db.execute(QStringLiteral("DELETE FROM TabellaPrenotazioniSale WHERE Indice = ?"), {indice});
                              db.execute(QStringLiteral("DELETE FROM TabellaMovimentiSale WHERE IndicePrenotazioneAssociata = ?"), {indice});
                              db.execute(QStringLiteral("DELETE FROM TabellaRiferimentiPrenotazioneSale WHERE IndicePrenotazioneAssociata = ?"),
                                         {indice});
                          });
}

std::int32_t PrenotazioniSale::CercaNumeroPersoneSala(const QString &codice) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    std::int32_t n = 0;
    if (db)
        m_errori.step([&] {
            const vm::db::Recordset rs = db->openRecordset(
                QStringLiteral("SELECT NroPersone FROM TabellaTipologieSale WHERE CodiceTipologia = ? ORDER BY Indice"), {codice});
            n = rs.eof() ? 0 : std::int32_t(rs.value(0).toLong());
        });
    return n;
}

bool PrenotazioniSale::EsistenzaSala(const QString &codice) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] {
        return !db->openRecordset(QStringLiteral("SELECT Indice FROM TabellaTipologieSale WHERE CodiceTipologia = ?"), {codice}).eof();
    });
}

} // namespace vm::halls
