#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace vm::settings {

class EventiControlli;
class ParametriConnessioneSky;
struct SettingsContext;

// The tab "Sky" of the configuration: the pay-TV link switch, how its exchanges start and how
// often, the check-in and check-out times of the pay-TV events and the connection settings.
class SchedaSky : public QWidget
{
    Q_OBJECT

public:
    SchedaSky(SettingsContext &ctx, EventiControlli &eventi, QWidget *parent = nullptr);

    QCheckBox *Sky;
    QRadioButton *ProceduraManualeSky;
    QRadioButton *ProceduraAutomaticaSky;
    QLineEdit *IntervalloAggiornamentoAutomaticoSky;
    QGroupBox *Frame22; // PARAMETRI VARI
    QLineEdit *CheckIn;
    QLineEdit *CheckOut;
    ParametriConnessioneSky *Frame21;
};

} // namespace vm::settings
