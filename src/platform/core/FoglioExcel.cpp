/*
 * Reads an Excel workbook's sheet names or rows in a child process and takes the result from its
 * standard output. The public calls start the child through leggiAParte; in the child,
 * programmaLettore opens the workbook with FreeXL and writes one framed answer. The two sides
 * share the argument words, the stream version and the order of the fields, so a change to one of
 * these must be made on both.
 */
#include "core/FoglioExcel.h"

#include "core/Paths.h"
#include "db/TextRules.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <freexl.h>

#include <cstdio>
#include <memory>

namespace vm::core {

namespace {

struct Chiudi {
    // unique_ptr calls this only for a handle that is not null.
    void operator()(const void *handle) const { freexl_close(handle); }
};
using Cartella = std::unique_ptr<const void, Chiudi>;

// The reader's answer: a mark, whether it read, the sheets or the rows or else the message, and a
// closing mark, so that an answer cut short by the reader's end is never taken.
constexpr quint32 kInizioRisposta = 0x564D4631; // "VMF1"
constexpr quint32 kFineRisposta = 0x464E4531;
// Two minutes for the whole reading, after which leggiAParte kills the child.
constexpr int kAttesaMassimaMs = 120000;

QString illeggibile(const QString &percorso, const QString &perche)
{
    return QStringLiteral("Il file '%1' non è una cartella di lavoro di Excel leggibile (%2).").arg(percorso, perche);
}

// Gives an owning handle, or null with the message in `errore` when the caller passed one.
Cartella apri(const QString &percorso, QString *errore)
{
    const void *handle = nullptr;
    const int rc = freexl_open(QFile::encodeName(percorso).constData(), &handle);
    if (rc == FREEXL_OK && !handle) {
        // Some damaged workbooks open "successfully" with no workbook to read.
        if (errore)
            *errore = illeggibile(percorso, QStringLiteral("nessun foglio"));
        return nullptr;
    }
    // A failed open may still have set the handle. No Cartella owns it yet, so it is closed by
    // hand.
    if (rc != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        if (errore)
            *errore = rc == FREEXL_FILE_NOT_FOUND ? QStringLiteral("Impossibile trovare il file '%1'.").arg(percorso)
                                                  : illeggibile(percorso, QStringLiteral("errore %1").arg(rc));
        return nullptr;
    }
    return Cartella(handle);
}

QString testo(const FreeXL_CellValue &cella)
{
    switch (cella.type) {
    case FREEXL_CELL_INT: return QString::number(cella.value.int_value);
    case FREEXL_CELL_DOUBLE: return vm::db::TextRules::textOfNumber(cella.value.double_value);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME: {
        // Year first from the library: the date part as dd/mm/yyyy.
        const QString valore = QString::fromUtf8(cella.value.text_value);
        // Only the first ten characters count, so "2024-03-05 10:30:00" gives "05/03/2024" without
        // its time. A text that does not parse as a date is passed on unchanged.
        const QDate giorno = QDate::fromString(valore.left(10), QStringLiteral("yyyy-MM-dd"));
        return giorno.isValid() ? giorno.toString(QStringLiteral("dd/MM/yyyy")) : valore;
    }
    case FREEXL_CELL_TIME:
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return QString::fromUtf8(cella.value.text_value);
    default: return QString();
    }
}

// The readings themselves, in the reading process.
std::optional<QStringList> leggiFogli(const QString &percorso, QString *errore)
{
    const Cartella cartella = apri(percorso, errore);
    if (!cartella)
        return std::nullopt;
    unsigned int quanti = 0;
    // The count starts at 0, so if this call leaves it alone the result is an empty list and not
    // an error.
    freexl_get_info(cartella.get(), FREEXL_BIFF_SHEET_COUNT, &quanti);
    QStringList nomi;
    for (unsigned int i = 0; i < quanti; ++i) {
        const char *nome = nullptr;
        // A sheet whose name cannot be read is left out, so a place in the list need not be the
        // sheet's index in the workbook.
        if (freexl_get_worksheet_name(cartella.get(), static_cast<unsigned short>(i), &nome) == FREEXL_OK && nome)
            nomi << QString::fromUtf8(nome);
    }
    return nomi;
}

std::optional<QList<QStringList>> leggiRighe(const QString &percorso, const QString &foglio, QString *errore)
{
    const Cartella cartella = apri(percorso, errore);
    if (!cartella)
        return std::nullopt;
    unsigned int quanti = 0;
    freexl_get_info(cartella.get(), FREEXL_BIFF_SHEET_COUNT, &quanti);
    // -1 stands for not found; the loop ends at the first sheet whose name matches.
    int trovato = -1;
    for (unsigned int i = 0; i < quanti && trovato < 0; ++i) {
        const char *nome = nullptr;
        if (freexl_get_worksheet_name(cartella.get(), static_cast<unsigned short>(i), &nome) == FREEXL_OK && nome
            && QString::fromUtf8(nome).compare(foglio, Qt::CaseInsensitive) == 0)
            trovato = int(i);
    }
    unsigned int righe = 0;
    unsigned short colonne = 0;
    // The order matters: FreeXL gives dimensions and cells of the active sheet, so the sheet is
    // selected first, and only once its index is known.
    if (trovato < 0 || freexl_select_active_worksheet(cartella.get(), static_cast<unsigned short>(trovato)) != FREEXL_OK
        || freexl_worksheet_dimensions(cartella.get(), &righe, &colonne) != FREEXL_OK) {
        if (errore)
            *errore = QStringLiteral("Il foglio '%1' non esiste nella cartella di lavoro '%2'.").arg(foglio, percorso);
        return std::nullopt;
    }
    QList<QStringList> tutte;
    tutte.reserve(righe);
    for (unsigned int r = 0; r < righe; ++r) {
        QStringList riga;
        for (unsigned short c = 0; c < colonne; ++c) {
            FreeXL_CellValue cella;
            // A cell that cannot be read becomes a null text instead of being skipped, which keeps
            // the later cells in their columns. testo copies the characters, so nothing in the
            // list points into the workbook after it is closed.
            riga << (freexl_get_cell_value(cartella.get(), r, c, &cella) == FREEXL_OK ? testo(cella) : QString());
        }
        tutte << riga;
    }
    return tutte;
}

// Frames the answer as start mark, success flag, then the value or the message, then end mark.
// leggiAParte reads the fields back in this order.
template <class T>
QByteArray risposta(const std::optional<T> &letto, const QString &errore)
{
    QByteArray dati;
    QDataStream out(&dati, QIODevice::WriteOnly);
    // The same version is set on the reading side; without it the encoding would follow the Qt
    // each program runs with.
    out.setVersion(QDataStream::Qt_6_0);
    out << kInizioRisposta << letto.has_value();
    if (letto)
        out << *letto;
    else
        out << errore;
    out << kFineRisposta;
    return dati;
}

// Runs the reading process and takes its answer; nothing, with the message, when it could not
// read or ended without answering.
template <class T>
std::optional<T> leggiAParte(const QStringList &argomenti, const QString &percorso, QString *errore)
{
    const auto fallita = [&](const QString &messaggio) -> std::optional<T> {
        if (errore)
            *errore = messaggio;
        return std::nullopt;
    };
    const QString lettore = FoglioExcel::programma();
    if (!QFileInfo(lettore).isExecutable())
        return fallita(QStringLiteral("Il programma di lettura dei fogli di Excel '%1' non è stato trovato.").arg(lettore));
    QProcess processo;
    processo.setProcessChannelMode(QProcess::SeparateChannels);
    // The child's error output is discarded and kept off the channel that carries the answer,
    // where stray text would spoil the frame.
    processo.setStandardErrorFile(QProcess::nullDevice());
    processo.start(lettore, argomenti, QIODevice::ReadOnly);
    if (!processo.waitForStarted())
        return fallita(QStringLiteral("Il programma di lettura dei fogli di Excel '%1' non si avvia.").arg(lettore));
    // QProcess goes on collecting the child's output during this wait, so an answer larger than
    // the pipe does not block the child.
    if (!processo.waitForFinished(kAttesaMassimaMs)) {
        processo.kill();
        // Waits for the killed child to end before `processo` is destroyed.
        processo.waitForFinished();
        return fallita(illeggibile(percorso, QStringLiteral("la lettura non è terminata")));
    }
    const QByteArray dati = processo.readAllStandardOutput();
    // A child that crashed or gave a code other than 0 is refused before its bytes are looked at.
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0)
        return fallita(illeggibile(percorso, QStringLiteral("la lettura si è interrotta")));
    QDataStream in(dati);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 inizio = 0, fine = 0;
    bool letto = false;
    T valore;
    QString messaggio;
    in >> inizio >> letto;
    if (letto)
        in >> valore;
    else
        in >> messaggio;
    in >> fine;
    // The status catches an answer that is too short, the marks catch one that is out of step, and
    // atEnd() refuses extra bytes after the end mark. Only then are the flag and the value used.
    if (in.status() != QDataStream::Ok || inizio != kInizioRisposta || fine != kFineRisposta || !in.atEnd())
        return fallita(illeggibile(percorso, QStringLiteral("la lettura si è interrotta")));
    // The child answered in full but could not read the workbook: its own message is passed on,
    // with a general one in place of an empty text.
    if (!letto)
        return fallita(messaggio.isEmpty() ? illeggibile(percorso, QStringLiteral("la lettura non è riuscita")) : messaggio);
    return valore;
}

} // namespace

QString FoglioExcel::programma()
{
    const QString accanto = Paths::join(QCoreApplication::applicationDirPath(), QStringLiteral("letturafogli"));
#ifdef VM_LETTURA_FOGLI
    // The path set at build time serves only when no such file lies beside the program.
    if (!QFileInfo(accanto).isFile())
        return QStringLiteral(VM_LETTURA_FOGLI);
#endif
    return accanto;
}

std::optional<QStringList> FoglioExcel::fogli(const QString &percorso, QString *errore)
{
    return leggiAParte<QStringList>({QStringLiteral("fogli"), percorso}, percorso, errore);
}

std::optional<QList<QStringList>> FoglioExcel::righe(const QString &percorso, const QString &foglio, QString *errore)
{
    return leggiAParte<QList<QStringList>>({QStringLiteral("righe"), percorso, foglio}, percorso, errore);
}

// Gives 2 for arguments it does not know and 1 when the answer cannot be written. A workbook that
// cannot be read still gives 0, because its message travels inside the answer.
int FoglioExcel::programmaLettore(const QStringList &argomenti)
{
    QString errore;
    QByteArray dati;
    // risposta takes `errore` by reference, so it sees the message that the reading has just set.
    if (argomenti.size() == 2 && argomenti[0] == u"fogli")
        dati = risposta(leggiFogli(argomenti[1], &errore), errore);
    else if (argomenti.size() == 3 && argomenti[0] == u"righe")
        dati = risposta(leggiRighe(argomenti[1], argomenti[2], &errore), errore);
    else
        return 2;
    QFile uscita;
    // The flush belongs to the test, since a buffered write may fail only when the bytes go out.
    if (!uscita.open(stdout, QIODevice::WriteOnly) || uscita.write(dati) != dati.size() || !uscita.flush())
        return 1;
    return 0;
}

} // namespace vm::core
