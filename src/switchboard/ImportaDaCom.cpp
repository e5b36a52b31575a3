#include "switchboard/ImportaDaCom.h"

#include "switchboard/ImportazioneChiamate.h"
#include "switchboard/ScritturaCentralino.h"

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

#include <algorithm>

#include <exception>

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
    LeggiBuffer_Click(linea);
    // The text still waiting is stored first; while it cannot be, what came now goes after it.
    const bool inAttesa = m_inSospeso && !ImportaMovimentiDaFile_Click();
    if (!m_letti.isEmpty()) {
        if (!CreaFileTxt_Click())
            m_nonScritto = m_letti; // written at the next cycle
        else if (!inAttesa)
            ImportaMovimentiDaFile_Click();
    }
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
    // A text is imported once: the one stored last, by this run or the one before, is not read
    // again, so a call deleted from the list since never comes back.
    const QByteArray firma = QCryptographicHash::hash(*testo, QCryptographicHash::Sha256).toHex();
    if (core::TextFile::readBytes(FileImportato()) == firma) {
        m_inSospeso = false;
        if (m_daCopiare)
            copiaFile();
        m_daCopiare = false;
        return true;
    }
    const QStringList righe = core::TextFile::splitLines(core::Cp1252::decode(*testo));
    vm::db::Database db;
    try {
        db = vm::db::Database::open(m_stato.programma.PercorsoArchivio);
    } catch (const std::exception &) {
        return false;
    }
    const auto impostazioni = ImportazioneChiamate::Impostazioni::da(m_stato.configurazione);
    int aggiunte = 0;
    if (!ScritturaCentralino::esegui(db, [&] { aggiunte = ImportazioneChiamate::aggiungi(db, righe, impostazioni); }))
        return false;
    m_inSospeso = false;
    // Not recorded: the text is tried again at the next start, and only its calls not held are stored.
    core::TextFile::writeBytes(FileImportato(), firma);
    // A file left by the program's last run is copied only when it held calls not stored then.
    if (m_daCopiare || aggiunte > 0)
        copiaFile();
    m_daCopiare = false;
    return true;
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
