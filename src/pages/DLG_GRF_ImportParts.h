// What the two import dialogs of the graphics window share: their fixed-place labels and buttons, the extent figures
// and the modal run that answers whether anything was added.
#pragma once

#include "runtime/ui/QuarvoExecModal.h"
#include "shell/Q3BForm.h"

#include <QApplication>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_Graphic;

namespace importdlg {

QLabel* Label(const QString& AText, QWidget* AParent, int X, int Y, int W);
// An empty label of 110 pixels for a figure, named for the tests.
QLabel* ValueLabel(const char* AName, QWidget* AParent, int X, int Y);
QPushButton* Button(quint16 AText, const char* AName, QWidget* AParent, int X, int Y, int W);
// The file row at the top: BTLoadFile (1705), "File:" and the name label, then a separator line.
void FileRow(QWidget* AParent, QPushButton*& ABTLoadFile, QLabel*& ALBDatei, QLabel*& ALBFName);
// "Min-X:" to "Max-Y:" from Y down, 18 pixels apart, with their figures.
void ExtentRows(QWidget* AParent, int Y, QLabel*& AMinX, QLabel*& AMaxX, QLabel*& AMinY, QLabel*& AMaxY);
// Two decimals with the locale's separator.
QString Extent(double AValue);

// The dialog centred over AParent's window on the document; its WasImported.
template <class TDialog> bool Execute(QWidget* AParent, TQClass_Graphic& AGraphic) {
    TDialog Dialog(AParent ? AParent->window() : QApplication::activeWindow());
    Dialog.SetQuarvoGrafik(&AGraphic);
    if (QWidget* Over = Dialog.parentWidget())
        Dialog.MoveToPosition(Over->mapToGlobal(Over->rect().center()), TEW_PosType::ewpt_Center);
    ExecModal(Dialog);
    return Dialog.WasImported;
}

} // namespace importdlg
} // namespace quarvo
