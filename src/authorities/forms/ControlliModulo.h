#pragma once

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/F_Calendario.h"

#include "db/Database.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vm::authorities {

// What the forms of the reports to the authorities build and handle alike: controls placed in
// twips, the company combo filled from the active companies and picked from its list only, and
// a day chosen in the date picker.
namespace ControlliModulo {

template <class W>
W *posa(QWidget *padre, const char *nome, int x, int y, int w, int h)
{
    auto *c = new W(padre);
    c->setObjectName(QString::fromLatin1(nome));
    c->setGeometry(ui::Twips::rect(x, y, w, h));
    return c;
}

inline QPushButton *pulsante(QWidget *padre, const char *nome, const char *testo, int x, int y, int w, int h)
{
    auto *p = posa<QPushButton>(padre, nome, x, y, w, h);
    p->setText(QString::fromUtf8(testo));
    return p;
}

inline QLabel *etichetta(QWidget *padre, const char *testo, int x, int y, int w)
{
    auto *l = new QLabel(QString::fromUtf8(testo), padre);
    l->setGeometry(ui::Twips::rect(x, y, w, 255));
    return l;
}

// An editable combo that takes no typing: its list holds the companies.
inline QComboBox *comboAziende(QWidget *padre, int x, int y, int w)
{
    auto *c = posa<QComboBox>(padre, "CodiceAzienda", x, y, w, 315);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// CaricaComboMultiAzienda: the text shown kept, the list made of the active companies' codes.
inline void CaricaComboMultiAzienda(QComboBox *combo, const vm::db::Database &db, shared::GestoreErrori &errori)
{
    const QString testo = combo->currentText();
    combo->clear();
    combo->setEditText(testo);
    errori.step([&] {
        const QStringList codici = db.columnTexts(
            QStringLiteral("SELECT CodiceAzienda FROM ConfigurazioneMultiAzienda WHERE Attivo <> ? ORDER BY CodiceAzienda"), {0});
        combo->clear();
        combo->addItems(codici);
        combo->setEditText(testo);
    });
}

// Whether the event is a key typed into the company combo, which it discards (Tab still moves on).
inline bool tastoScartato(const QComboBox *combo, const QObject *watched, const QEvent *event)
{
    if (event->type() != QEvent::KeyPress || (watched != combo && watched != combo->lineEdit()))
        return false;
    const int tasto = static_cast<const QKeyEvent *>(event)->key();
    return tasto != Qt::Key_Tab && tasto != Qt::Key_Backtab;
}

// The date picker, modal: true when a day was chosen, and the box holds it.
inline bool scegliData(ui::FormRegistry &forms, const shared::StatoGlobale &stato, QLineEdit *box)
{
    forms.showModal<shared::F_Calendario>();
    if (stato.consegne.DataSelezionata.isEmpty())
        return false;
    box->setText(stato.consegne.DataSelezionata);
    return true;
}

} // namespace ControlliModulo

} // namespace vm::authorities
