#include "switchboard/ImportaDaCom.h"

#include "switchboard/ImportazioneChiamate.h"
#include "switchboard/ScritturaCentralino.h"

#include "frontdesk/LoginUsers.h"

#include "core/Clock.h"
#include "core/Cp1252.h"
#include "core/Paths.h"
#include "core/TextFile.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QPointer>
#include <QSet>

#include <algorithm>

#include <exception>
#include <utility>

namespace vm::switchboard {

namespace {

// Marks a cycle under way for as long as it lives.
class CicloInCorso
{
public:
    explicit CicloInCorso(bool &inCorso) : m_inCorso(inCorso) { m_inCorso = true; }
    ~CicloInCorso() { m_inCorso = false; }
    CicloInCorso(const CicloInCorso &) = delete;
    CicloInCorso &operator=(const CicloInCorso &) = delete;

private:
    bool &m_inCorso;
};

// What the line holds now; nothing once it is closed or gone.
QByteArray leggiLinea(const QPointer<QIODevice> &linea)
{
    if (!linea || !linea->isOpen())
        return {};
    if (linea->bytesAvailable() == 0)
        linea->waitForReadyRead(0);
    return linea->readAll();
}

} // namespace

ImportaDaCom::ImportaDaCom(vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori, vm::shared::Avvisi &avvisi)
    : m_stato(stato), m_errori(errori), m_avvisi(avvisi)
{
}

QString ImportaDaCom::FileDaImportare() const
{
    return core::Paths::join(m_stato.programma.PercorsoProgramma, QString::fromLatin1(NomeFile));
}

QString ImportaDaCom::StringaLetta() const
{
    return core::Cp1252::decode(m_letti);
}

QString ImportaDaCom::nomeCopia(const vm::DateTime &momento)
{
    return momento.toQDateTime().toString(QStringLiteral("ddMMyyyyHHmmss")) + QStringLiteral(".txt");
}

void ImportaDaCom::Esegui_Click(QIODevice *linea)
{
    if (m_inCorso)
        return;
    const CicloInCorso ciclo(m_inCorso);
    const std::uint64_t sessione = frontdesk::LoginUsers::NumeroSessione();
    LeggiBuffer_Click(linea);
    // The reading lets events run: a logout meanwhile ends the session, and nothing is stored
    // with nobody logged in. What came waits in the import file for the next login's cycle.
    if (!frontdesk::LoginUsers::SessioneInCorso(m_stato, sessione)) {
        if (!m_letti.isEmpty()) {
            if (CreaFileTxt_Click())
                m_inSospeso = true;
            else
                m_nonScritto = m_letti;
        }
        return;
    }
    // The text still waiting is stored first; while it cannot be, what came now goes after it.
    const bool inAttesa = m_inSospeso && !ImportaMovimentiDaFile_Click();
    if (!m_letti.isEmpty()) {
        if (!CreaFileTxt_Click())
            m_nonScritto = m_letti; // written at the next cycle
        else if (!inAttesa)
            ImportaMovimentiDaFile_Click();
    }
    if (frontdesk::LoginUsers::SessioneInCorso(m_stato, sessione)) // a store that waited on a lock lets events run too
        AddebitaMovimenti_Click();
}

void ImportaDaCom::LeggiBuffer_Click(QIODevice *linea)
{
    m_letti.clear();
    // The line may be closed while the wait lets other handlers run (the switchboard turned off).
    const QPointer<QIODevice> porta(linea);
    QByteArray ricevuti;
    for (QByteArray parte = leggiLinea(porta); !parte.isEmpty(); parte = leggiLinea(porta)) {
        ricevuti += parte;
        shared::GestoreErrori::Attendi(m_attesaLettura, shared::GestoreErrori::eventiDurante());
    }

    QByteArray testo = m_resto + ricevuti;
    m_resto.clear();
    if (!ricevuti.isEmpty()) {
        // A record cut by the end of the reading waits for its rest; one that nothing followed
        // for a whole cycle is taken as it stands.
        const qsizetype fine = std::max(testo.lastIndexOf('\n'), testo.lastIndexOf('\r'));
        const QByteArray coda = testo.mid(fine + 1);
        if (!coda.isEmpty() && coda.size() <= RestoMassimo) {
            m_resto = coda;
            testo.chop(coda.size());
        }
    }
    m_letti = m_nonScritto + testo;
    m_nonScritto.clear();
}

bool ImportaDaCom::CreaFileTxt_Click()
{
    const QString file = FileDaImportare();
    QByteArray contenuto = m_letti;
    // An import still waiting keeps its text in the file, before what came since.
    if (m_inSospeso) {
        if (const auto inAttesa = core::TextFile::readBytes(file))
            contenuto.prepend(*inAttesa);
    }
    if (!core::TextFile::writeBytes(file, contenuto))
        return false;
    m_daCopiare = true;
    return true;
}

QString ImportaDaCom::FileImportato() const
{
    return core::Paths::join(m_stato.programma.PercorsoProgramma, QString::fromLatin1(NomeFileImportato));
}

QString ImportaDaCom::FileNonLette() const
{
    return core::Paths::join(m_stato.programma.PercorsoProgramma, QString::fromLatin1(NomeFileNonLette));
}

bool ImportaDaCom::ImportaMovimentiDaFile_Click()
{
    const QString file = FileDaImportare();
    if (!QFile::exists(file)) {
        m_inSospeso = false;
        return true;
    }
    m_inSospeso = true;
    const std::optional<QByteArray> testo = core::TextFile::readBytes(file);
    if (!testo)
        return false;
    const QStringList righe = core::TextFile::splitLines(core::Cp1252::decode(*testo));
    const QString firma = QString::fromLatin1(QCryptographicHash::hash(*testo, QCryptographicHash::Sha256).toHex());
    MemoriaImportate memoria = leggiMemoria();
    // The very text stored last (a file left by the last run): nothing to do again.
    if (memoria.firma == firma) {
        m_inSospeso = false;
        if (m_daCopiare)
            copiaFile();
        m_daCopiare = false;
        return true;
    }
    vm::db::Database db;
    try {
        db = vm::db::Database::open(m_stato.programma.PercorsoArchivio);
    } catch (const std::exception &) {
        return false;
    }
    const auto impostazioni = ImportazioneChiamate::Impostazioni::da(m_stato.configurazione);
    const QSet<QString> importate(memoria.chiamate.cbegin(), memoria.chiamate.cend());
    ImportazioneChiamate::Esito esito;
    if (!ScritturaCentralino::esegui(db, [&] { esito = ImportazioneChiamate::aggiungi(db, righe, impostazioni, importate); }))
        return false;
    m_inSospeso = false;
    // A call is imported once, whatever text brings it again: a call deleted from the list since
    // never comes back. Not recorded: the text is tried again at the next start, and only its
    // calls not held are stored.
    memoria.firma = firma;
    for (const QString &chiamata : std::as_const(esito.chiamate)) {
        if (!importate.contains(chiamata))
            memoria.chiamate << chiamata;
    }
    scriviMemoria(memoria);
    conservaNonLette(esito.nonLette);
    // A file left by the program's last run is copied only when it held calls not stored then.
    if (m_daCopiare || esito.aggiunte > 0)
        copiaFile();
    m_daCopiare = false;
    return true;
}

ImportaDaCom::MemoriaImportate ImportaDaCom::leggiMemoria() const
{
    // The fingerprint of the text stored last, then the calls imported, one a line. A file of one
    // line is the record an earlier version kept: the fingerprint alone.
    MemoriaImportate memoria;
    QStringList righe = core::TextFile::readLines(FileImportato(), core::TextFile::Encoding::Utf8).value_or(QStringList());
    if (!righe.isEmpty())
        memoria.firma = righe.takeFirst().trimmed();
    memoria.chiamate = righe;
    return memoria;
}

void ImportaDaCom::scriviMemoria(MemoriaImportate memoria) const
{
    // The latest calls are kept: far more than a switchboard holds to send again.
    if (memoria.chiamate.size() > ChiamateRicordate)
        memoria.chiamate = memoria.chiamate.mid(memoria.chiamate.size() - ChiamateRicordate);
    core::TextFile::writeLines(FileImportato(), QStringList{memoria.firma} + memoria.chiamate, core::TextFile::Encoding::Utf8,
                               core::TextFile::LineEnd::Lf);
}

void ImportaDaCom::conservaNonLette(const QStringList &righe) const
{
    if (righe.isEmpty())
        return;
    // Kept until the operator is told; a line already waiting is not added twice.
    QStringList inAttesa = core::TextFile::readLines(FileNonLette()).value_or(QStringList());
    const qsizetype prima = inAttesa.size();
    for (const QString &riga : righe) {
        if (!inAttesa.contains(riga))
            inAttesa << riga;
    }
    if (inAttesa.size() != prima)
        core::TextFile::writeLines(FileNonLette(), inAttesa);
}

QStringList ImportaDaCom::prendiRigheNonLette() const
{
    const QStringList righe = core::TextFile::readLines(FileNonLette()).value_or(QStringList());
    QFile::remove(FileNonLette());
    return righe;
}

QString ImportaDaCom::messaggioNonLette(const QStringList &righe)
{
    if (righe.isEmpty())
        return {};
    return QStringLiteral("Attenzione, queste righe ricevute dal centralino non si leggono come chiamate e non sono state importate"
                          " (restano nelle copie della cartella ")
           + QString::fromLatin1(CartellaCopie)
           + QStringLiteral("): controllarle e addebitare a mano le chiamate che vi si riconoscono.\n") + righe.join(u'\n');
}

void ImportaDaCom::copiaFile() const
{
    // The dated copy is a record for the operator: whatever keeps it from being made is ignored.
    const QString cartella = core::Paths::join(m_stato.programma.PercorsoProgramma, QString::fromLatin1(CartellaCopie));
    if (!QDir().mkpath(cartella))
        return;
    const QString copia = core::Paths::join(cartella, nomeCopia(core::Clock::now()));
    QFile::remove(copia); // a copy of the same second is replaced
    QFile::copy(FileDaImportare(), copia);
}

void ImportaDaCom::AddebitaMovimenti_Click()
{
    m_ultimoAddebito = AddebitoChiamate(m_stato, m_errori, m_avvisi).AddebitaMovimenti();
}

} // namespace vm::switchboard
