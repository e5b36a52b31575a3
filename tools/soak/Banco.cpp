/*
 * Sets up the surroundings one test sequence runs in and tears them down again. The constructor
 * copies an archive into a temporary folder, points the shared state at it and starts listening
 * for notices; the destructor closes the forms before the state they work on goes. The checks read
 * the archive through queries flattened to text, so that rows can be compared as strings. The base
 * archive is built on first use and then shared as the source of the copies.
 */
#include "tools/soak/Banco.h"

#include "archive/ArchiveBuilder.h"
#include "archive/StandardServices.h"
#include "authorities/CodesArchive.h"
#include "core/Paths.h"
#include "documents/AliquoteIva.h"
#include "shared/forms/MessaggioBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <stdexcept>

namespace vm::soak {

// The members are built in the order the header declares them: the folder before the path inside
// it, the state and the dialogs before the notices, and those before the error routine.
Banco::Banco(const QString &origine, Caso &caso)
    : archivio(cartella.filePath(QStringLiteral("Archivio.mdb"))),
      orologio(vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)),
      dialogs(caso),
      avvisi(dialogs, stato),
      errori(stato, avvisi)
{
    if (!origine.isEmpty() && !QFile::copy(origine, archivio))
        throw std::runtime_error("the archive could not be copied");
    // QFile::copy carries the source's permissions over, so a read-only source would otherwise
    // give an archive that cannot be written.
    QFile::setPermissions(archivio, QFile::ReadOwner | QFile::WriteOwner);
    auto &p = stato.programma;
    p.PercorsoArchivio = archivio;
    p.PercorsoProgramma = cartella.path();
    p.UtenteCorrente = QStringLiteral("Amministratore");
    p.UtenteAmministratore = true;
    p.PasswordAmministratoreVerificata = true;
    stato.configurazione.SiglaImposta = QStringLiteral("Iva");
    stato.configurazione.DescrizioneImposta = QStringLiteral("Iva");
    stato.configurazione.IvaPrenotazioni = 10;
    stato.fattura.AliquoteIva = documents::AliquoteIva::Predefinite;
    // Installed on the application, the filter sees the events of every object, so a notice is
    // caught whichever form shows it.
    QCoreApplication::instance()->installEventFilter(&notizie);
}

Banco::~Banco()
{
    // Forms go first, while the state and the error routine still exist; assesta then runs the
    // deferred deletes before the members are destroyed.
    forms.unloadAll();
    assesta();
    QCoreApplication::instance()->removeEventFilter(&notizie);
}

bool Notizie::eventFilter(QObject *watched, QEvent *event)
{
    // The text is taken at the Show event, so it must be set before the box is shown. Returning
    // false lets the event go on to the box.
    if (event->type() == QEvent::Show)
        if (const auto *box = qobject_cast<const shared::MessaggioBox *>(watched))
            testi << box->Scritta->toPlainText();
    return false;
}

// Only the last text is handed out and the earlier ones are dropped: after A and B it returns B,
// and the next call returns an empty string.
QString Banco::prendiNotizia()
{
    forms.unload<shared::MessaggioBox>();
    const QString ultima = notizie.testi.isEmpty() ? QString() : notizie.testi.last();
    notizie.testi.clear();
    return ultima;
}

void Banco::assesta()
{
    // A second pass handles what the first one posted. Deferred deletes are sent by name because
    // processEvents alone may leave them waiting for an outer event loop.
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Rows (7, a, NULL) and (7, b, c) give 7 -> "a|NULL", "b|c", in the order of the query.
QMap<QString, QStringList> Banco::gruppi(const QString &sql, const vm::db::Params &parametri) const
{
    QMap<QString, QStringList> out;
    for (vm::db::Recordset rs = db().openRecordset(sql, parametri); !rs.eof(); rs.moveNext()) {
        QStringList valori;
        for (int c = 1; c < rs.fieldCount(); ++c)
            valori << (rs.value(c).isNull() ? QStringLiteral("NULL") : rs.value(c).toString());
        out[rs.value(0).toString()] << valori.join(u'|');
    }
    return out;
}

// Callers split a row on "|" again, so the columns asked for must not contain that character.
QStringList Banco::righe(const QString &sql, const vm::db::Params &parametri) const
{
    QStringList out;
    for (vm::db::Recordset rs = db().openRecordset(sql, parametri); !rs.eof(); rs.moveNext()) {
        QStringList valori;
        for (int c = 0; c < rs.fieldCount(); ++c)
            valori << (rs.value(c).isNull() ? QStringLiteral("NULL") : rs.value(c).toString());
        out << valori.join(u'|');
    }
    return out;
}

QString archivioDiBase()
{
    static QTemporaryDir cartella;
    // Built once, by the first call. If the build throws, the next call tries again. The folder is
    // static too, so it outlives every copy made from it.
    static const QString percorso = [] {
        const QString programma = cartella.filePath(QStringLiteral("Programma"));
        QDir().mkpath(programma);
        authorities::CodesArchive::build(QStringLiteral(VM_SOURCE_DIR "/resources/codes"),
                                         core::Paths::join(programma, QString::fromLatin1(authorities::CodesArchive::FileName)));
        const QString p = cartella.filePath(QStringLiteral("Archivio.mdb"));
        if (!archive::ArchiveBuilder({p, QString(), programma, QString()}, archive::standardServices(programma)).run().succeeded())
            throw std::runtime_error("the archive could not be made");
        return p;
    }();
    return percorso;
}

std::int32_t aggiungiRiga(const vm::db::Database &db, const QString &tabella,
                          std::initializer_list<std::pair<const char *, vm::db::Value>> valori)
{
    // The condition matches no row: the recordset is opened only to add one.
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE 1 = 0"));
    rs.addNew();
    for (const auto &[campo, valore] : valori)
        rs.setValue(QString::fromLatin1(campo), valore);
    // Read between addNew and update, while the new row is the current one.
    const auto indice = std::int32_t(rs.hasField(QStringLiteral("Indice")) ? rs.value(QStringLiteral("Indice")).toLong() : 0);
    rs.update();
    return indice;
}

} // namespace vm::soak
