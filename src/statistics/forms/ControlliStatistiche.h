#pragma once

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace vm::statistics {

struct StatisticsContext;

// What the statistics windows build and do alike.
namespace controlli {

// The frame "PDF" of a print (StampaPdf, hidden until a PDF printer is found) with its picture
// Picture1 and its box AbilitaStampaPdf, its top left corner where given (twips).
QGroupBox *cornicePdf(QWidget *parent, int left, int top, QLabel *&picture, QCheckBox *&casella);

// The date picker over a date box: true when a date was chosen, and the box took it.
bool dataDalCalendario(StatisticsContext &contesto, QLineEdit &casella);

} // namespace controlli
} // namespace vm::statistics
