// Reads an Excel 97-2003 workbook for Velmora in a process of its own, so that a damaged
// workbook that makes the reader fail can never end the program (core::FoglioExcel).
#include "core/FoglioExcel.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return vm::core::FoglioExcel::programmaLettore(QCoreApplication::arguments().mid(1));
}
