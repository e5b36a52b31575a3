#include "ui/RecordMostrato.h"

#include "ui/FlexGrid.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <utility>

namespace vm::ui {

RecordMostrato::~RecordMostrato()
{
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
    m_fissato = leggi();
}

bool RecordMostrato::modificato() const
{
    return m_fissato && *m_fissato != leggi();
}

bool RecordMostrato::modificatoOltre(std::initializer_list<const QWidget *> tranne) const
{
    if (!m_fissato)
        return false;
    const QStringList ora = leggi();
    for (qsizetype i = 0; i < ora.size(); ++i) {
        const bool escluso = i < m_campi.size() && std::find(tranne.begin(), tranne.end(), m_campi.at(i).data()) != tranne.end();
        if (!escluso && ora.at(i) != m_fissato->at(i))
            return true;
    }
    return false;
}

void RecordMostrato::nome(QComboBox *box)
{
    m_nome = box;
    m_nomeOra = box->currentText();
    m_cambioNome = QObject::connect(box, &QComboBox::editTextChanged, box, [this](const QString &testo) {
        m_nomePrima = std::exchange(m_nomeOra, testo);
    });
}

bool RecordMostrato::sceltaDalNome(const std::function<bool()> &domanda)
{
    if (!m_nome || !modificatoOltre({m_nome.data()}))
        return true;
    const int voce = m_nome->currentIndex();
    const QString scelto = voce >= 0 ? m_nome->itemText(voce) : m_nome->currentText();
    const qsizetype i = m_campi.indexOf(m_nome.data());
    const QString caricato = m_fissato && i >= 0 ? m_fissato->at(i) : QString();
    // The record shown picked again: nothing to load, its changes stay.
    if (!caricato.isEmpty() && scelto == caricato) {
        m_nome->setEditText(caricato);
        return false;
    }
    m_nome->setEditText(nomePrima(m_nome->currentText(), scelto, caricato, m_nomePrima));
    if (!domanda())
        return false;
    m_nome->setEditText(scelto);
    return true;
}

QString RecordMostrato::nomePrima(const QString &mostrato, const QString &scelto, const QString &caricato, const QString &digitato)
{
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
        return QString::number(g->rows()) + u'|' + celle.join(u'\t');
    }
    return {};
}

QString RecordMostrato::pianta(const FlexGrid &griglia)
{
    QStringList celle;
    for (int r = 0; r < griglia.rows(); ++r)
        for (int c = 0; c < griglia.cols(); ++c)
            celle << griglia.textMatrix(r, c) + u'#' + QString::number(griglia.cellBackColor(r, c));
    return QString::number(griglia.rows()) + u'|' + celle.join(u'\t');
}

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
