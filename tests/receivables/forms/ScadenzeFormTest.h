#pragma once

// The receivables window on a test archive: the document tables, the companies and the registry;
// a fixed today (15/03/2025); the administrator logged in; scripted dialogs behind every message;
// the program's registry with the receivables forms and the payment-terms form.

#include "OperatoreScadenze.h"

#include "receivables/ScadenzeTestArchive.h"

#include "receivables/forms/ImmissioneSaldo.h"
#include "receivables/forms/ReceivablesContext.h"
#include "receivables/forms/ReceivablesForms.h"
#include "receivables/forms/scadenze.h"

#include "documents/forms/DocumentForms.h"

#include "support/GtestScriptedDialogs.h"
#include "support/TestPictures.h"

#include "core/FixedClock.h"
#include "shared/forms/AvvisiForm.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vm::receivables::test {

class ScadenzeFormTest : public ::testing::Test, protected OperatoreScadenze
{
protected:
    ScadenzeFormTest()
    {
        stato().programma.UtenteCorrente = QStringLiteral("Amministratore");
        ctx.multiAzienda = [this] { return multiAzienda; };
        ctx.aziendaSelezionata = &aziendaSelezionata;
        vm::documents::DocumentForms::registerIn(forms, stato(), archivio.errori, dialogs);
        ReceivablesForms::registerIn(ctx, [this](const QString &nome, std::function<void()> apri) {
            EXPECT_EQ(nome, QStringLiteral("scadenze"));
            comando = std::move(apri);
        });
    }

    void TearDown() override
    {
        forms.unloadAll();
        settle();
    }

    shared::StatoGlobale &stato() { return archivio.stato; }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // The main window's "Crediti/Debiti".
    scadenze &apri()
    {
        comando();
        settle();
        scadenze *f = forms.find<scadenze>();
        EXPECT_NE(f, nullptr);
        return *f;
    }

    // The focus arriving in a control, or leaving it, as the window system reports it.
    static void entra(QWidget *w)
    {
        QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &e);
    }
    static void esce(QWidget *w)
    {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &e);
    }
    // The operator types into a box, focused as typing focuses it.
    static void digita(QLineEdit *box, const QString &testo)
    {
        entra(box);
        box->clear();
        QTest::keyClicks(box, testo);
    }
    static void invio(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }

    static int righe(const scadenze &f) { return righeElenco(f); }
    static QList<int> larghezze(const scadenze &f)
    {
        return {f.RigheArt->colWidth(colonna::Descrizione), f.RigheArt->colWidth(colonna::ValoreSaldo),
                f.RigheArt->colWidth(colonna::Stato)};
    }

    // The partial-payment dialog, answered once it is up: the note (when given), the amount, then
    // "Confermo" or "Annulla".
    void rispondiSaldo(const QString &importo, bool conferma = true, const std::optional<QString> &nota = std::nullopt)
    {
        OperatoreScadenze::rispondiSaldo(forms, importo, conferma, nota);
    }

    // What Pagamenti holds, in the order written (see DocumentsTestArchive::righe).
    QStringList pagamenti(const char *campi) const { return archivio.righe(QString::fromLatin1(campi)); }

    static void fotografa(QWidget *finestra, const QString &nome)
    {
        vm::test::TestPictures::save(finestra->grab(), nome + QStringLiteral(".png"));
    }

    vm::core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 3, 15, 10, 30)};
    ScadenzeTestArchive archivio;
    vm::ui::GtestScriptedDialogs dialogs;
    vm::ui::FormRegistry forms;
    bool multiAzienda = false;
    QString aziendaSelezionata;
    ReceivablesContext ctx{forms, dialogs, archivio.stato, archivio.errori, archivio.avvisi};
    std::function<void()> comando;
};

} // namespace vm::receivables::test
