#include "authorities/FileSchedeInCorso.h"

#include "authorities/SchedaNotifica.h"

#include "core/Paths.h"
#include "db/Database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace vm::authorities {

namespace {

const char *const kPrefissoMarca = "InvioTelematico_InCorso_";
const char *const kTabellaMarche = "Variabili";
// The archive's own mark, given at its first export, that its working files carry a sign of.
const char *const kMarcaArchivio = "InvioTelematico_Archivio";

QString giornoDelNome(const vm::DateTime &giorno)
{
    return QStringLiteral("%1%2%3")
        .arg(giorno.day(), 2, 10, QLatin1Char('0'))
        .arg(giorno.month(), 2, 10, QLatin1Char('0'))
        .arg(giorno.year(), 4, 10, QLatin1Char('0'));
}

QString nomeInCorso(const vm::DateTime &giorno, const QString &archivio, const QString &sigla)
{
    return QStringLiteral("Schede Notifica del ") + giornoDelNome(giorno) + QStringLiteral(" in corso ") + archivio + u'-' + sigla
           + QStringLiteral(".tmp");
}

QString nomeMarca(const vm::DateTime &giorno, const QString &sigla)
{
    return QLatin1String(kPrefissoMarca) + giornoDelNome(giorno) + u'_' + sigla;
}

// The day and the sign of a working file's name or of a mark's (and the sign of the archive a
// working file's name carries, "" for one made before files carried it); false when the text is
// neither.
bool leggiNome(const QString &testo, const QRegularExpression &forma, vm::DateTime &giorno, QString &sigla, QString *archivio = nullptr)
{
    const QRegularExpressionMatch m = forma.match(testo);
    if (!m.hasMatch())
        return false;
    const QString g = m.captured(1);
    const int d = g.left(2).toInt(), mese = g.mid(2, 2).toInt(), anno = g.mid(4).toInt();
    if (!vm::DateTime::isValidDate(anno, mese, d))
        return false;
    giorno = vm::DateTime::fromDate(anno, mese, d);
    sigla = m.captured(QStringLiteral("sigla")).toLower();
    if (archivio)
        *archivio = m.captured(QStringLiteral("archivio"));
    return true;
}

const QRegularExpression &formaInCorso()
{
    static const QRegularExpression forma(
        QStringLiteral("^Schede Notifica del (\\d{8}) in corso (?:(?<archivio>[0-9a-f]{12})-)?(?<sigla>[0-9a-f]{12})\\.tmp$"));
    return forma;
}

const QRegularExpression &formaMarca()
{
    static const QRegularExpression forma(QStringLiteral("^InvioTelematico_InCorso_(\\d{8})_(?<sigla>[0-9a-f]{12})$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return forma;
}

// The lock a working file is held with while its export lives: released by the system when the
// export ends, however it ends.
bool bloccaFileInCorso(const QFile &file)
{
    flock blocco{};
    blocco.l_type = F_WRLCK;
    blocco.l_whence = SEEK_SET;
    return file.handle() != -1 && ::fcntl(file.handle(), F_SETLK, &blocco) == 0;
}

enum class Rinomina { Fatta, NomeOccupato, Impossibile };

// Gives `da` the name `a` unless a file has it already, in one step: never over another file (the
// day's earlier file, one another program has just made).
Rinomina rinominaSenzaSostituire(const QString &da, const QString &a)
{
    const QByteArray sorgente = QFile::encodeName(da), destinazione = QFile::encodeName(a);
    if (::renameat2(AT_FDCWD, sorgente.constData(), AT_FDCWD, destinazione.constData(), RENAME_NOREPLACE) == 0)
        return Rinomina::Fatta;
    if (errno == EEXIST)
        return Rinomina::NomeOccupato;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return Rinomina::Impossibile;
    // A file system without that kind of renaming: a second link to the file fails as well when
    // the name is taken.
    if (::link(sorgente.constData(), destinazione.constData()) != 0)
        return errno == EEXIST ? Rinomina::NomeOccupato : Rinomina::Impossibile;
    ::unlink(sorgente.constData());
    return Rinomina::Fatta;
}

// The working file given the first free name of its day in `cartella`: its name, or nothing.
std::optional<QString> nominaFileInCorso(const QString &percorso, const QString &cartella, const vm::DateTime &giorno)
{
    constexpr int kFileDelGiorno = 999;
    for (int n = 1; n <= kFileDelGiorno; ++n) {
        const QString nome = vm::core::Paths::join(cartella, SchedaNotifica::nomeFile(giorno.day(), giorno.month(), giorno.year(), n));
        const QFileInfo esistente(nome);
        // An empty file of the day holds no guest (an earlier version left one when it stopped
        // right after making it): it is no earlier file, and its name is taken.
        if (esistente.isFile() && esistente.size() == 0)
            QFile::remove(nome);
        switch (rinominaSenzaSostituire(percorso, nome)) {
        case Rinomina::Fatta: return nome;
        case Rinomina::NomeOccupato: continue;
        case Rinomina::Impossibile: return std::nullopt;
        }
    }
    return std::nullopt;
}

void togliMarca(const vm::db::Database &db, const QString &marca)
{
    db.execute(QStringLiteral("DELETE FROM %1 WHERE NomeVar = ?").arg(QLatin1String(kTabellaMarche)), {marca});
}

bool marcaPresente(const vm::db::Database &db, const QString &marca)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE NomeVar = ?").arg(QLatin1String(kTabellaMarche)), {marca}).toLong() > 0;
}

// The marks that stand, each with the folder of its file ("" when the folder was too long to keep).
QHash<QString, QString> marche(const vm::db::Database &db)
{
    QHash<QString, QString> trovate;
    for (vm::db::Recordset rs = db.openRecordset(
             QStringLiteral("SELECT NomeVar, ValoreStringa FROM %1 WHERE NomeVar LIKE ? ESCAPE '\\'").arg(QLatin1String(kTabellaMarche)),
             {vm::db::likeStartsWith(QLatin1String(kPrefissoMarca))});
         !rs.eof(); rs.moveNext())
        trovate.insert(rs.value(0).toString(), rs.value(1).toString());
    return trovate;
}

QStringList fileInCorso(const QString &cartella)
{
    return QDir(cartella).entryList({QStringLiteral("Schede Notifica del * in corso *.tmp")}, QDir::Files);
}

// The working file of `cartella` of the day and sign a mark names, whatever archive's sign its
// name carries (the workstation that made it may reach the archive by another path); "" for none.
QString fileDellaMarca(const QString &cartella, const vm::DateTime &giorno, const QString &sigla)
{
    for (const QString &nome : fileInCorso(cartella)) {
        vm::DateTime g;
        QString s;
        if (leggiNome(nome, formaInCorso(), g, s) && g == giorno && s == sigla)
            return vm::core::Paths::join(cartella, nome);
    }
    return QString();
}

// The working files of `cartella` that this archive made (their name carries `archivio`).
QStringList fileInCorsoDi(const QString &cartella, const QString &archivio)
{
    QStringList propri;
    if (archivio.isEmpty())
        return propri;
    for (const QString &nome : fileInCorso(cartella)) {
        vm::DateTime giorno;
        QString sigla, di;
        if (leggiNome(nome, formaInCorso(), giorno, sigla, &di) && di == archivio)
            propri << nome;
    }
    return propri;
}

// The archive's sign: of its own mark and of the file this workstation opens it from (a copy of
// the archive, elsewhere, is another archive); "" when the archive has no mark yet.
QString siglaDellArchivio(const vm::db::Database &db)
{
    const QString marca = db.scalar(QStringLiteral("SELECT ValoreStringa FROM %1 WHERE NomeVar = ?").arg(QLatin1String(kTabellaMarche)),
                                    {QString::fromLatin1(kMarcaArchivio)})
                              .toString();
    if (marca.isEmpty())
        return QString();
    const QFileInfo file(db.path());
    const QString percorso = file.canonicalFilePath().isEmpty() ? file.absoluteFilePath() : file.canonicalFilePath();
    return QString::fromLatin1(
        QCryptographicHash::hash((marca + u'\n' + percorso).toUtf8(), QCryptographicHash::Sha256).toHex().left(12));
}

} // namespace

FileSchedeInCorso::FileSchedeInCorso(QString cartella, const vm::DateTime &giorno, const QString &archivio, QString sigla)
    : m_cartella(std::move(cartella)), m_giorno(giorno.dateOnly()), m_sigla(std::move(sigla)),
      m_percorso(vm::core::Paths::join(m_cartella, nomeInCorso(m_giorno, archivio, m_sigla))), m_file(m_percorso)
{
}

QString FileSchedeInCorso::archivio(const vm::db::Database &db)
{
    return siglaDellArchivio(db);
}

void FileSchedeInCorso::segnaArchivio(const vm::db::Database &db)
{
    if (!siglaDellArchivio(db).isEmpty())
        return;
    const quint64 alto = QRandomGenerator::system()->generate64(), basso = QRandomGenerator::system()->generate64();
    const QString marca = QStringLiteral("%1%2").arg(alto, 16, 16, QLatin1Char('0')).arg(basso, 16, 16, QLatin1Char('0'));
    std::vector<vm::db::Value> valori{QString::fromLatin1(kMarcaArchivio), marca};
    db.insertRow(QLatin1String(kTabellaMarche), {QStringLiteral("NomeVar"), QStringLiteral("ValoreStringa")}, valori);
}

FileSchedeInCorso::~FileSchedeInCorso() = default;

std::unique_ptr<FileSchedeInCorso> FileSchedeInCorso::crea(const QString &cartella, const vm::DateTime &giorno, const QString &archivio)
{
    if (archivio.isEmpty())
        return nullptr;
    constexpr int kTentativi = 5;
    for (int i = 0; i < kTentativi; ++i) {
        const quint64 caso = QRandomGenerator::system()->generate64() & 0xFFFFFFFFFFFFull;
        const QString sigla = QStringLiteral("%1").arg(caso, 12, 16, QLatin1Char('0'));
        std::unique_ptr<FileSchedeInCorso> f(new FileSchedeInCorso(cartella, giorno, archivio, sigla));
        if (f->m_file.open(QIODevice::ReadWrite | QIODevice::NewOnly)) {
            if (bloccaFileInCorso(f->m_file))
                return f;
            f->togli();
            return nullptr;
        }
        if (!QFileInfo::exists(f->m_percorso))
            return nullptr; // the folder cannot take it
    }
    return nullptr;
}

bool FileSchedeInCorso::scrivi(const QByteArray &contenuto)
{
    return m_file.write(contenuto) == contenuto.size() && m_file.flush() && ::fdatasync(m_file.handle()) == 0;
}

void FileSchedeInCorso::segna(const vm::db::Database &db) const
{
    // The folder lets a recovery find the file from any folder the form shows; one too long for
    // the field is found when the form shows it.
    const std::optional<vm::db::FieldInfo> campo = db.field(QLatin1String(kTabellaMarche), QStringLiteral("ValoreStringa"));
    const bool entra = campo && (campo->size == 0 || m_cartella.size() <= campo->size);
    std::vector<vm::db::Value> valori{nomeMarca(m_giorno, m_sigla), entra ? m_cartella : QString()};
    db.insertRow(QLatin1String(kTabellaMarche), {QStringLiteral("NomeVar"), QStringLiteral("ValoreStringa")}, valori);
}

std::optional<QString> FileSchedeInCorso::nomina(const vm::db::Database &db)
{
    const QString marca = nomeMarca(m_giorno, m_sigla);
    if (!marcaPresente(db, marca))
        return std::nullopt;
    if (!QFileInfo::exists(m_percorso)) {
        togliMarca(db, marca); // named already, by an attempt of this write that was taken back
        return std::nullopt;
    }
    const std::optional<QString> nome = nominaFileInCorso(m_percorso, m_cartella, m_giorno);
    if (nome)
        togliMarca(db, marca);
    return nome;
}

void FileSchedeInCorso::togli()
{
    m_file.close();
    QFile::remove(m_percorso);
}

QStringList FileSchedeInCorso::recupera(const vm::db::Database &db, const QString &cartella)
{
    QStringList nominati;
    const QHash<QString, QString> stanno = marche(db);
    QSet<QString> marcate;
    for (auto it = stanno.cbegin(); it != stanno.cend(); ++it) {
        vm::DateTime giorno;
        QString sigla;
        if (!leggiNome(it.key(), formaMarca(), giorno, sigla))
            continue;
        marcate.insert(nomeMarca(giorno, sigla));
        const QString dove = it.value().isEmpty() ? cartella : it.value();
        if (dove.isEmpty() || !QFileInfo(dove).isDir())
            continue; // a folder out of reach now: its mark waits
        const QString percorso = fileDellaMarca(dove, giorno, sigla);
        if (percorso.isEmpty()) {
            if (!it.value().isEmpty())
                togliMarca(db, it.key()); // named after the commit, the mark left by a stop
            continue;
        }
        QFile file(percorso);
        if (!file.open(QIODevice::ReadWrite) || !bloccaFileInCorso(file))
            continue; // its export lives: it names the file itself
        if (const std::optional<QString> nome = nominaFileInCorso(percorso, dove, giorno)) {
            nominati << *nome;
            togliMarca(db, it.key());
        }
    }
    // A working file of this archive without a mark: its stamps were never committed, its guests
    // are still to send. Another archive's (another hotel's, a copy's exporting into the same
    // folder) is its own archive's to end: its mark, if any, is there.
    for (const QString &nome : fileInCorsoDi(cartella, siglaDellArchivio(db))) {
        vm::DateTime giorno;
        QString sigla;
        if (!leggiNome(nome, formaInCorso(), giorno, sigla) || marcate.contains(nomeMarca(giorno, sigla)))
            continue;
        const QString percorso = vm::core::Paths::join(cartella, nome);
        QFile file(percorso);
        if (file.open(QIODevice::ReadWrite) && bloccaFileInCorso(file))
            QFile::remove(percorso);
    }
    return nominati;
}

bool FileSchedeInCorso::daRecuperare(const vm::db::Database &db, const QString &cartella)
{
    return !marche(db).isEmpty() || !fileInCorsoDi(cartella, siglaDellArchivio(db)).isEmpty();
}

std::optional<QString> FileSchedeInCorso::cerca(const QString &cartella, const vm::DateTime &giorno, const QByteArray &contenuto)
{
    std::optional<QString> trovato;
    QDateTime quando;
    const QString inizio = QStringLiteral("Schede Notifica del ") + giornoDelNome(giorno);
    for (const QString &nome : QDir(cartella).entryList({inizio + QStringLiteral("*.txt")}, QDir::Files)) {
        const QString percorso = vm::core::Paths::join(cartella, nome);
        QFile file(percorso);
        if (file.size() != contenuto.size() || !file.open(QIODevice::ReadOnly) || file.readAll() != contenuto)
            continue;
        const QDateTime modificato = QFileInfo(percorso).lastModified();
        if (!trovato || modificato >= quando) {
            trovato = percorso;
            quando = modificato;
        }
    }
    return trovato;
}

} // namespace vm::authorities
