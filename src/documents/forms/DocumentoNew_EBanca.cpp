// The document form's bank coordinates: typed, or the company's own entered with one click on
// the button beside the bank, whose preview shows while the pointer moves over it.
#include "documents/forms/DocumentoNew_E.h"

#include "documents/ElenchiDocumento.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace vm::documents {

namespace {

// The document's bank fields and the preview boxes, pair by pair.
std::array<std::pair<QLineEdit *, QLineEdit *>, 7> coppie(const DocumentoNew_E &f)
{
    return {{{f.Banca, f.MBanca}, {f.Cab, f.MCab}, {f.abi, f.MAbi}, {f.Cin, f.MCin}, {f.NroCC, f.MCC}, {f.Iban, f.MIban},
             {f.Agenzia, f.MAgenzia}}};
}

} // namespace

void DocumentoNew_E::CaricaDatiBanca()
{
    const ElenchiDocumento::Coordinate coordinate = ElenchiDocumento(m_contesto.stato, m_contesto.errori).CoordinateBancarie();
    // In the order Banca, Cab, Abi, Cin, CC, Iban, Agenzia.
    QLineEdit *const anteprima[] = {MBanca, MCab, MAbi, MCin, MCC, MIban, MAgenzia};
    for (std::size_t i = 0; i < coordinate.size(); ++i)
        anteprima[i]->setText(coordinate[i]);
}

void DocumentoNew_E::Banca_Change()
{
    Command7->setText(Banca->text().trimmed().isEmpty() ? QStringLiteral("<") : QStringLiteral("c"));
}

void DocumentoNew_E::Command7_MouseMove()
{
    bool configurate = false;
    bool diverse = false;
    for (const auto &[campo, anteprima] : coppie(*this)) {
        configurate = configurate || !anteprima->text().trimmed().isEmpty();
        diverse = diverse || campo->text().trimmed() != anteprima->text().trimmed();
    }
    if (!configurate)
        return;
    // The preview stands over the button, its right edge at the button's.
    const QPoint angolo = Command7->mapTo(this, QPoint(Command7->width(), 0));
    CoordinateBanca->move(angolo.x() - CoordinateBanca->width(), angolo.y() - CoordinateBanca->height());
    if (diverse) {
        CoordinateBanca->show();
        CoordinateBanca->raise();
        TimerBanca->start();
        Command7->setText(QStringLiteral("<"));
    } else {
        Command7->setText(QStringLiteral("c"));
    }
}

void DocumentoNew_E::Command7_Click()
{
    const bool anteprima = CoordinateBanca->isVisible();
    bool configurate = false;
    for (const auto &[campo, valore] : coppie(*this)) {
        campo->setText(anteprima ? valore->text() : QString());
        configurate = configurate || !valore->text().trimmed().isEmpty();
    }
    if (!configurate)
        m_contesto.dialogs.message(QStringLiteral("immissione veloce coordinate bancarie: non configurato.") + u'\r'
                                       + QStringLiteral("      da configurare in: CONFIG -> INTESTAZIONE "),
                                   vm::ui::Buttons::Ok, vm::ui::Icon::Information);
    CoordinateBanca->hide();
}

void DocumentoNew_E::Command8_Click()
{
    if (!AnnotazionePredefinita.trimmed().isEmpty())
        Annotazioni->setText(AnnotazionePredefinita);
    Annotazioni->setFocus();
    Annotazioni->end(false);
}

void DocumentoNew_E::TimerBanca_Timer()
{
    CoordinateBanca->hide();
    TimerBanca->stop();
}

} // namespace vm::documents
