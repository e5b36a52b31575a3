#include "bookings/AccontiPrenotazione.h"

#include "bookings/CampiScheda.h"

#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::bookings {

namespace {

using shared::ControlloPermessi;

QString tabella(const char *nome)
{
    return QString::fromLatin1(nome);
}

} // namespace

AccontiPrenotazione::AccontiPrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

std::optional<AccontiPrenotazione::Tipo> AccontiPrenotazione::tipo(const QString &testo)
{
    if (testo == QLatin1String("Camere"))
        return Tipo::Camere;
    if (testo == QLatin1String("Sale"))
        return Tipo::Sale;
    if (testo == QLatin1String("Spiaggia"))
        return Tipo::Spiaggia;
    return std::nullopt;
}

AccontiPrenotazione::Tabelle AccontiPrenotazione::tabelle(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Camere: return {"TabellaMovimenti", "TabellaPrenotazioni"};
    case Tipo::Sale: return {"TabellaMovimentiSale", "TabellaPrenotazioniSale"};
    case Tipo::Spiaggia: return {"TabellaMovimentiSpiaggia", "TabellaPrenotazioniSpiaggia"};
    }
    return {"TabellaMovimenti", "TabellaPrenotazioni"};
}

std::optional<AccontiPrenotazione::Tabelle> AccontiPrenotazione::tabelle() const
{
    const std::optional<Tipo> t = tipo(m_stato.consegne.TipoPrenotazioneAcconti);
    if (!t)
        return std::nullopt;
    return tabelle(*t);
}

std::optional<rooms::Rifiuto> AccontiPrenotazione::controlla(const Voce &voce)
{
    if (!shared::NumeroDigitatoCorretto(voce.importo))
        return rooms::Rifiuto{shared::MessaggioNumeroErrato(QStringLiteral("Importo"), voce.importo), QStringLiteral("Importo")};
    if (CampiScheda::importo(voce.importo) == 0)
        return rooms::Rifiuto{QStringLiteral("Attenzione, valorizzare l'importo!"), QStringLiteral("Importo")};
    if (!CampiScheda::data(voce.data))
        return rooms::Rifiuto{QStringLiteral("Attenzione, inserire correttamente una data!"), QStringLiteral("Data")};
    return std::nullopt;
}

bool AccontiPrenotazione::puoScrivere() const
{
    const std::optional<Tipo> t = tipo(m_stato.consegne.TipoPrenotazioneAcconti);
    if (!t)
        return false;
    const ControlloPermessi::Area area = *t == Tipo::Camere ? ControlloPermessi::Area::Prenotazioni
                                         : *t == Tipo::Sale ? ControlloPermessi::Area::Sale
                                                            : ControlloPermessi::Area::Spiaggia;
    return ControlloPermessi(m_stato).consente(area, ControlloPermessi::Azione::Modifica);
}

QList<AccontiPrenotazione::Acconto> AccontiPrenotazione::elenco(std::int32_t prenotazione) const
{
    QList<Acconto> acconti;
    const std::optional<Tabelle> t = tabelle();
    if (!t)
        return acconti;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return acconti;
    // Deposits of the same day come newest first too, so that the list is the same at every reload.
    const QString sql = QStringLiteral("SELECT Indice, IndicePrenotazioneAssociata, Data, Descrizione, Dare, EffettuataFatturaRicevuta"
                                       " FROM %1 WHERE Tipo = ? AND IndicePrenotazioneAssociata = ?"
                                       " ORDER BY Data DESC, Indice DESC")
                            .arg(tabella(t->movimenti));
    m_errori.step([&] {
        acconti.clear();
        vm::db::Recordset rs = db->openRecordset(sql, {QString::fromLatin1(TipoAcconto), prenotazione});
        for (; !rs.eof(); rs.moveNext()) {
            Acconto a;
            a.indice = std::int32_t(rs.value(0).toLong());
            a.prenotazione = std::int32_t(rs.value(1).toLong());
            if (!rs.value(2).isNull())
                a.data = rs.value(2).toDate();
            a.descrizione = rs.value(3).toString();
            a.dare = rs.value(4).toDouble();
            a.fatturato = rs.value(5).toBool();
            acconti << a;
        }
    });
    return acconti;
}

bool AccontiPrenotazione::esiste(std::int32_t indice) const
{
    const std::optional<Tabelle> t = tabelle();
    if (!t || indice == 0)
        return false;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    const QString sql = QStringLiteral("SELECT Indice FROM %1 WHERE Indice = ? AND Tipo = ?").arg(tabella(t->movimenti));
    return db && m_errori.test([&] { return !db->openRecordset(sql, {indice, QString::fromLatin1(TipoAcconto)}).eof(); });
}

bool AccontiPrenotazione::registra(std::int32_t prenotazione, std::int32_t indice, const Voce &voce)
{
    const std::optional<Tabelle> t = tabelle();
    const std::optional<vm::DateTime> giorno = CampiScheda::data(voce.data);
    if (!t || !giorno || !puoScrivere())
        return false;
    const double importo = CampiScheda::importo(voce.importo);
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE Indice = ? AND Tipo = ?").arg(tabella(t->movimenti));
    return m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("L'acconto non è stato salvato."),
                          [&](const vm::db::Database &db) {
                              vm::db::Recordset rs = db.openRecordset(sql, {indice, QString::fromLatin1(TipoAcconto)});
                              if (rs.eof())
                                  rs.addNew();
                              else
                                  rs.edit();
                              rs.setValue(QStringLiteral("Data"), *giorno);
                              rs.setValue(QStringLiteral("Descrizione"), voce.descrizione);
                              rs.setValue(QStringLiteral("Dare"), importo);
                              rs.setValue(QStringLiteral("IndicePrenotazioneAssociata"), prenotazione);
                              rs.setValue(QStringLiteral("EffettuataFatturaRicevuta"), voce.fatturato);
                              rs.setValue(QStringLiteral("Tipo"), QString::fromLatin1(TipoAcconto));
                              rs.update();
                          });
}

bool AccontiPrenotazione::cancella(std::int32_t prenotazione, std::int32_t indice)
{
    const std::optional<Tabelle> t = tabelle();
    if (!t || !puoScrivere())
        return false;
    const QString sql =
        QStringLiteral("DELETE FROM %1 WHERE Indice = ? AND Tipo = ? AND IndicePrenotazioneAssociata = ?").arg(tabella(t->movimenti));
    return m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("L'acconto non è stato cancellato."),
                          [&](const vm::db::Database &db) {
                              db.execute(sql, {indice, QString::fromLatin1(TipoAcconto), prenotazione});
                          });
}

bool AccontiPrenotazione::ImpostaAccontoFatturato(std::int32_t prenotazione, bool fatturato)
{
    const std::optional<Tabelle> t = tabelle();
    if (!t || !puoScrivere())
        return false;
    const QString sql = QStringLiteral("UPDATE %1 SET EffettuataFatturaRicevuta = ? WHERE Tipo = ? AND IndicePrenotazioneAssociata = ?")
                            .arg(tabella(t->movimenti));
    return m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Gli acconti non sono stati aggiornati."),
                          [&](const vm::db::Database &db) {
                              db.execute(sql, {fatturato, QString::fromLatin1(TipoAcconto), prenotazione});
                          });
}

bool AccontiPrenotazione::RegistraTotaleAcconto(std::int32_t prenotazione)
{
    const std::optional<Tabelle> t = tabelle();
    if (!t)
        return false;
    const QString somma =
        QStringLiteral("SELECT sum(Dare) FROM %1 WHERE Tipo = ? AND IndicePrenotazioneAssociata = ?").arg(tabella(t->movimenti));
    const QString totale = QStringLiteral("UPDATE %1 SET TotaleAcconto = ? WHERE Indice = ?").arg(tabella(t->prenotazioni));
    // Summed inside the write, so that a deposit entered meanwhile at another workstation counts.
    return m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Il totale degli acconti non è stato aggiornato."),
                          [&](const vm::db::Database &db) {
                              const vm::db::Value s = db.scalar(somma, {QString::fromLatin1(TipoAcconto), prenotazione});
                              db.execute(totale, {s.isNull() ? 0.0 : s.toDouble(), prenotazione});
                          });
}

} // namespace vm::bookings
