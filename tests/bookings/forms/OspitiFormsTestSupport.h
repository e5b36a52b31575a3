#pragma once

// Support of the guests tab's tests: the booking form's test program on an archive whose police
// code tables (towns, states, documents, lodging types) come from the codes archive the build
// ships, the province table, the beep and the guest record's opening recorded, and the keyboard
// of an active window.

#include "bookings/forms/BookingsFormsTestSupport.h"

#include "bookings/MappaAnagrafiche.h"
#include "bookings/forms/PannelloClienti.h"

#include "archive/ArchiveBuilder.h"
#include "archive/StandardServices.h"
#include "authorities/CodesArchive.h"
#include "authorities/ElencoProvince.h"
#include "core/Paths.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace vm::bookings::test {

// The archive of the creation run with the code tables copied from the codes archive, made once
// per test program.
inline QString archivioConCodici()
{
    static QTemporaryDir cartella;
    static const QString path = [] {
        const QString programma = cartella.filePath(QStringLiteral("Programma"));
        EXPECT_TRUE(QDir().mkpath(programma));
        authorities::CodesArchive::build(QStringLiteral(VM_SOURCE_DIR "/resources/codes"),
                                         core::Paths::join(programma, QString::fromLatin1(authorities::CodesArchive::FileName)));
        const QString p = cartella.filePath(QStringLiteral("Archivio.mdb"));
        EXPECT_TRUE(archive::ArchiveBuilder({p, QString(), programma, QString()}, archive::standardServices(programma)).run().succeeded());
        return p;
    }();
    return path;
}

class OspitiFormsTest : public BookingsFormsTest
{
protected:
    using M = MappaAnagrafiche;

    OspitiFormsTest()
    {
        const QString path = archivio.stato.programma.PercorsoArchivio;
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(archivioConCodici(), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        province.CaricaTabellaProvince();
        ctx.province = &province;
        ctx.segnaleAcustico = [this] { ++beep; };
        ctx.apriSchedaAnagrafica = [this] { schedeAperte << archivio.stato.consegne.IndiceAnagraficaDaAprire; };
    }

    // The form shown and active, on its guests tab, so that the focus and the keys work as for
    // the operator.
    F_Prenotazione &attiva(F_Prenotazione &f)
    {
        f.SSTab2->setCurrentIndex(0);
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        settle();
        EXPECT_EQ(QApplication::activeWindow(), &f);
        return f;
    }

    static QString nomeFocus()
    {
        const QWidget *w = QApplication::focusWidget();
        // A combo's own line edit stands for the combo.
        if (w && qobject_cast<const QComboBox *>(w->parentWidget()) && qobject_cast<const QLineEdit *>(w))
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    }

    // Keys as the operator types them into the box that has the focus.
    static void scrivi(const QString &testo) { QTest::keyClicks(QApplication::focusWidget(), testo); }
    static void tasto(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    static void invio() { tasto(Qt::Key_Return); }
    static void vai(QWidget *w)
    {
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

    // A choice from a combo's list, as the operator's click makes it.
    static void scegli(QComboBox *c, int i)
    {
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    static QStringList voci(const QComboBox *c)
    {
        QStringList v;
        for (int i = 0; i < c->count(); ++i)
            v << c->itemText(i);
        return v;
    }

    // A click on a row of the guest list.
    static void clicca(PannelloClienti &c, int riga)
    {
        c.GrigliaAnagrafiche->setRow(riga);
        c.GrigliaAnagrafiche->setCol(6);
        c.GrigliaAnagrafiche_Click();
    }

    static QString sfondo(const QWidget *w) { return w->styleSheet(); }

    // Further fields of the stored row `indice` of `tabella`.
    void altriCampi(const QString &tabella, std::int32_t indice, std::initializer_list<std::pair<const char *, db::Value>> altri)
    {
        for (const auto &[campo, valore] : altri)
            archivio.db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE Indice = ?").arg(tabella, QLatin1String(campo)),
                                  {valore, indice});
    }

    // A booking of room 101 for three nights of August.
    std::int32_t prenotazione()
    {
        const std::int32_t p = archivio.prenotazione(3, giorno(1, 7, 2025));
        archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(4, 8, 2025), 300);
        return p;
    }

    authorities::ElencoProvince province;
    int beep = 0;
    QList<std::int32_t> schedeAperte;
};

} // namespace vm::bookings::test
