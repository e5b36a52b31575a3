/*
 * Keeps what the record's controls held as a list of strings and compares a fresh reading with it,
 * position by position, to tell whether the operator changed something. The controls are
 * registered first, then fissa() is called after each load, save or emptying. When a command would
 * replace a changed record, the search boxes go back to the kept values while the form's question
 * runs, and take the typing again if the command may go on. A name box picked from its list has a
 * path of its own, which relies on the last two texts it showed.
 */
#include "ui/RecordMostrato.h"

#include "ui/FlexGrid.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>

#include <algorithm>
#include <utility>

namespace vm::ui {

RecordMostrato::~RecordMostrato()
{
    // The connection belongs to the box, which may outlive this object, while its handler writes
    // into this object's members.
    QObject::disconnect(m_cambioNome);
}

void RecordMostrato::aggiungi(std::initializer_list<QWidget *> campi)
{
    for (QWidget *c : campi)
        m_campi << c;
}

void RecordMostrato::aggiungi(std::function<QString()> valore)
{
    m_valori << std::move(valore);
}

void RecordMostrato::fissa()
{
    // Controls and values have to be registered before this call: the comparison goes by position,
    // so a list that grew afterwards no longer lines up with the kept one.
    m_fissato = leggi();
}

bool RecordMostrato::modificato() const
{
    return modificatoOltre({});
}

bool RecordMostrato::modificatoOltre(std::initializer_list<const QWidget *> tranne) const
{
    if (!m_fissato)
        return false;
    const QStringList ora = leggi();
    for (qsizetype i = 0; i < ora.size(); ++i) {
        // Positions past the controls belong to the value functions, which have no control and so
        // cannot be left out. A control destroyed meanwhile reads as empty, and counts as changed
        // if it held something.
        const QWidget *campo = i < m_campi.size() ? m_campi.at(i).data() : nullptr;
        const bool fuori = campo && (escluso(campo) || std::find(tranne.begin(), tranne.end(), campo) != tranne.end());
        if (!fuori && ora.at(i) != m_fissato->at(i))
            return true;
    }
    return false;
}

bool RecordMostrato::escluso(const QWidget *campo) const
{
    // A new record's key is its own: typed there, it is a change of it.
    if (!m_caricato || !m_caricato())
        return false;
    return std::any_of(m_chiavi.cbegin(), m_chiavi.cend(), [campo](const QPointer<QWidget> &c) { return c.data() == campo; });
}

std::optional<QString> RecordMostrato::fissato(const QWidget *campo) const
{
    // Before the first fissa() the loop does not run, so the answer is the same as for a control
    // that is not listed.
    for (qsizetype i = 0; m_fissato && i < m_campi.size(); ++i)
        if (m_campi.at(i).data() == campo)
            return m_fissato->at(i);
    return std::nullopt;
}

void RecordMostrato::chiave(std::initializer_list<QWidget *> caselle, std::function<bool()> caricato)
{
    for (QWidget *c : caselle) {
        // A key box must be among the controls, or fissa() would not keep the name that Mostrato
        // has to show again.
        if (!m_campi.contains(c))
            m_campi << c;
        m_chiavi << c;
    }
    m_caricato = std::move(caricato);
}

bool RecordMostrato::lascia(std::initializer_list<QWidget *> digitati, const std::function<bool()> &domanda,
                            std::initializer_list<const QWidget *> tenuti) const
{
    bool altro = false;
    if (m_fissato) {
        const QStringList ora = leggi();
        for (qsizetype i = 0; i < ora.size() && !altro; ++i) {
            const QWidget *campo = i < m_campi.size() ? m_campi.at(i).data() : nullptr;
            const bool fuori = campo
                               && (escluso(campo) || std::find(digitati.begin(), digitati.end(), campo) != digitati.end()
                                   || std::find(tenuti.begin(), tenuti.end(), campo) != tenuti.end());
            altro = !fuori && ora.at(i) != m_fissato->at(i);
        }
    }
    if (!altro)
        return true;
    // With a true answer the destructor puts the typing back only after the question, and the save
    // it may run, are over. For a record loaded as 12 with 15 typed over it, the box shows 12
    // during the question and 15 when the command goes on.
    Mostrato mostrato(*this, digitati);
    if (domanda())
        return true;
    mostrato.tieni();
    return false;
}

RecordMostrato::Mostrato::Mostrato(const RecordMostrato &record, std::initializer_list<QWidget *> digitati)
{
    // A record loaded shows again what each box held; a new one only what the form had put there.
    const bool caricato = record.m_caricato && record.m_caricato();
    const auto mostra = [&](QWidget *campo) {
        const std::optional<QString> prima = record.fissato(campo);
        // Skipped are boxes without a kept value, boxes that were empty in a new record, and boxes
        // that already show the kept value.
        if (!campo || !prima || (prima->isEmpty() && !caricato) || valore(campo) == *prima)
            return;
        // A box named twice is noted once, so that its entry stays the operator's typing and not
        // the text put in its place.
        if (std::any_of(m_digitato.cbegin(), m_digitato.cend(), [campo](const auto &d) { return d.first.data() == campo; }))
            return;
        m_digitato.append({campo, valore(campo)});
        imposta(campo, *prima);
    };
    if (caricato)
        for (const QPointer<QWidget> &c : record.m_chiavi)
            mostra(c.data());
    for (QWidget *c : digitati)
        mostra(c);
}

RecordMostrato::Mostrato::~Mostrato()
{
    if (m_tieni)
        return;
    // The question may have closed the form, so a control that is gone is passed over.
    for (const auto &[campo, testo] : std::as_const(m_digitato))
        if (campo)
            imposta(campo.data(), testo);
}

void RecordMostrato::nome(QComboBox *box)
{
    m_nome = box;
    m_nomeOra = box->currentText();
    // Typing RO and then picking ROSSI leaves RO in m_nomePrima and ROSSI in m_nomeOra, so the
    // typing is still known after the pick has overwritten it.
    m_cambioNome = QObject::connect(box, &QComboBox::editTextChanged, box, [this](const QString &testo) {
        m_nomePrima = std::exchange(m_nomeOra, testo);
    });
}

bool RecordMostrato::sceltaDalNome(const std::function<bool()> &domanda)
{
    if (!m_nome || !modificatoOltre({m_nome.data()}))
        return true;
    // The pick is read from the list's current row, because the text may still be the old one;
    // without a current row the text itself is taken.
    const int voce = m_nome->currentIndex();
    const QString scelto = voce >= 0 ? m_nome->itemText(voce) : m_nome->currentText();
    const qsizetype i = m_campi.indexOf(m_nome.data());
    const QString caricato = m_fissato && i >= 0 ? m_fissato->at(i) : QString();
    // The record shown picked again: nothing to load, its changes stay.
    if (!caricato.isEmpty() && scelto == caricato) {
        m_nome->setEditText(caricato);
        return false;
    }
    // The old name has to be back before the question, as a save started from it reads the box. If
    // the answer is no, the box simply keeps that name.
    m_nome->setEditText(nomePrima(m_nome->currentText(), scelto, caricato, m_nomePrima));
    if (!domanda())
        return false;
    m_nome->setEditText(scelto);
    return true;
}

QString RecordMostrato::nomePrima(const QString &mostrato, const QString &scelto, const QString &caricato, const QString &digitato)
{
    // With Rossi loaded and Bianchi picked, a box still showing Rossi gives Rossi at once; one
    // already showing Bianchi gives the loaded name, again Rossi. For a new record with Ro typed
    // it gives Ro.
    if (mostrato != scelto)
        return mostrato;
    return caricato.isEmpty() ? digitato : caricato;
}

QString RecordMostrato::valore(const QWidget *campo)
{
    if (!campo)
        return {};
    if (const auto *e = qobject_cast<const QLineEdit *>(campo))
        return e->text();
    if (const auto *c = qobject_cast<const QComboBox *>(campo))
        return c->currentText();
    if (const auto *t = qobject_cast<const QPlainTextEdit *>(campo))
        return t->toPlainText();
    if (const auto *t = qobject_cast<const QTextEdit *>(campo))
        return t->toPlainText();
    if (const auto *s = qobject_cast<const QAbstractSpinBox *>(campo)) // date boxes and counters
        return s->text();
    if (const auto *b = qobject_cast<const QAbstractButton *>(campo))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto *g = qobject_cast<const FlexGrid *>(campo)) {
        QStringList celle;
        for (int r = 0; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c)
                celle << g->textMatrix(r, c);
        // The row count in front tells apart grids with the same cells in another shape: two rows
        // of a, b and c, d start with 2, one row of all four with 1.
        return QString::number(g->rows()) + u'|' + celle.join(u'\t');
    }
    return {};
}

void RecordMostrato::imposta(QWidget *campo, const QString &valore)
{
    if (!campo)
        return;
    const QSignalBlocker blocco(campo);
    if (auto *e = qobject_cast<QLineEdit *>(campo)) {
        e->setText(valore);
    } else if (auto *c = qobject_cast<QComboBox *>(campo)) {
        if (c->isEditable()) {
            // The line edit inside the combo box is an object with signals of its own, which
            // blocking the box does not stop.
            const QSignalBlocker bloccoTesto(c->lineEdit());
            // Selecting the matching row keeps the current index in step with the text;
            // setEditText() then covers a value that is not in the list.
            if (const int voce = c->findText(valore, Qt::MatchExactly); voce >= 0)
                c->setCurrentIndex(voce);
            c->setEditText(valore);
        } else {
            c->setCurrentIndex(c->findText(valore));
        }
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(campo)) {
        p->setPlainText(valore);
    } else if (auto *t = qobject_cast<QTextEdit *>(campo)) {
        t->setPlainText(valore);
    } else if (auto *b = qobject_cast<QAbstractButton *>(campo)) {
        b->setChecked(valore == QLatin1String("1"));
    }
}

// Unlike valore(), this adds the back colour, so a cell repainted under the same text counts as a
// change. One cell with text 101 and colour 255 gives 1|101#255.
QString RecordMostrato::pianta(const FlexGrid &griglia)
{
    QStringList celle;
    for (int r = 0; r < griglia.rows(); ++r)
        for (int c = 0; c < griglia.cols(); ++c)
            celle << griglia.textMatrix(r, c) + u'#' + QString::number(griglia.cellBackColor(r, c));
    return QString::number(griglia.rows()) + u'|' + celle.join(u'\t');
}

// The controls come first and the value functions after them; the code that matches a position
// with a control depends on this order.
QStringList RecordMostrato::leggi() const
{
    QStringList valori;
    for (const QPointer<QWidget> &c : m_campi)
        valori << valore(c.data());
    for (const auto &v : m_valori)
        valori << v();
    return valori;
}

} // namespace vm::ui
