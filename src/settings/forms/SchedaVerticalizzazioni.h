#pragma once

#include <QWidget>

class QGroupBox;
class QPushButton;

namespace vm::settings {

class GruppoMultiAzienda;
struct SettingsContext;

// The tab "Verticalizzazioni" of the configuration: the modules beside the hotel's own, with the
// warning that comes with them: multi-company mode and the room with pay-TV.
class SchedaVerticalizzazioni : public QWidget
{
    Q_OBJECT

public:
    SchedaVerticalizzazioni(SettingsContext &ctx, QWidget *parent = nullptr);

    GruppoMultiAzienda *FrameMultiAzienda;
    QGroupBox *FrameCameraSky;
    QPushButton *Command13; // Configura Camera con Sky
};

} // namespace vm::settings
