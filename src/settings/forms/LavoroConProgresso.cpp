/*
 * Runs a job on a worker thread while a local event loop keeps the calling thread responsive. The
 * worker writes two atomic counters, a timer turns them into the bar's position, and the thread's
 * finished signal ends the loop. An exception is caught on the worker and thrown again to the
 * caller once the thread has ended.
 */
#include "settings/forms/LavoroConProgresso.h"

#include "ui/Dialogs.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <exception>
#include <memory>

namespace vm::settings {

void LavoroConProgresso::esegui(QWidget *finestra, const QString &testo, const Lavoro &lavoro)
{
    std::atomic<qint64> fatto{0};
    std::atomic<qint64> totale{0};
    std::exception_ptr errore;
    std::unique_ptr<QThread> filo(QThread::create([&] {
        try {
            lavoro([&](qint64 f, qint64 t) {
                totale = t;
                fatto = f;
            });
        } catch (...) {
            errore = std::current_exception();
        }
    }));

    QProgressDialog finestraProgresso(testo, QString(), 0, 1000, finestra);
    finestraProgresso.setWindowTitle(ui::Dialogs::programTitle());
    finestraProgresso.setWindowModality(Qt::ApplicationModal); // nothing else starts meanwhile
    finestraProgresso.setCancelButton(nullptr);
    finestraProgresso.setAutoClose(false);
    finestraProgresso.setAutoReset(false);
    finestraProgresso.setMinimumDuration(0);
    finestraProgresso.setValue(0);

    QEventLoop attesa;
    QObject::connect(filo.get(), &QThread::finished, &attesa, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer aggiorna;
    aggiorna.setInterval(100);
    QObject::connect(&aggiorna, &QTimer::timeout, &finestraProgresso, [&] {
        const qint64 t = totale;
        // The bar runs from 0 to 1000: 300 of 1200 gives 250. While the total is still 0 it stays
        // at 0, which also avoids a division by zero.
        finestraProgresso.setValue(t > 0 ? int(std::min<qint64>(1000, fatto * 1000 / t)) : 0);
    });
    filo->start();
    aggiorna.start();
    if (!filo->isFinished())
        attesa.exec();
    // The worker uses this function's locals by reference, so it must have ended before errore is
    // read and before they go out of scope.
    filo->wait();
    aggiorna.stop();
    finestraProgresso.close();
    if (errore)
        std::rethrow_exception(errore);
}

} // namespace vm::settings
