/*
 * Builds the widgets that the import dialogs place at fixed pixel positions, and formats their
 * figures. Each widget gets a parent at creation, and Qt deletes it with that parent, so the
 * pointers handed back must not be deleted by the caller.
 */
#include "pages/DLG_GRF_ImportParts.h"

#include "base/QuarvoTexts.h"
#include "platform/FormatSettings.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace quarvo::importdlg {

QLabel* Label(const QString& AText, QWidget* AParent, int X, int Y, int W) {
    auto* L = new QLabel(AText, AParent);
    L->setGeometry(X, Y, W, 18);
    return L;
}

QLabel* ValueLabel(const char* AName, QWidget* AParent, int X, int Y) {
    QLabel* L = Label(QString(), AParent, X, Y, 110);
    L->setObjectName(QLatin1String(AName));
    return L;
}

QPushButton* Button(quint16 AText, const char* AName, QWidget* AParent, int X, int Y, int W) {
    auto* B = new QPushButton(GetText(AText), AParent);
    B->setObjectName(QLatin1String(AName));
    B->setGeometry(X, Y, W, 24);
    return B;
}

// The pointer parameters are outputs: the dialog passes its own members and may use them after the
// call.
void FileRow(QWidget* AParent, QPushButton*& ABTLoadFile, QLabel*& ALBDatei, QLabel*& ALBFName) {
    ABTLoadFile = Button(1705, "BTLoadFile", AParent, 8, 8, 230);
    ALBDatei = Label(GetText(1708), AParent, 8, 40, 40);
    ALBFName = ValueLabel("LBFName", AParent, 50, 40);
    // Wider than the 110 pixels of a figure label, to leave room for a file name.
    ALBFName->setFixedWidth(190);
    auto* Separator = new QFrame(AParent);
    Separator->setFrameShape(QFrame::HLine);
    Separator->setGeometry(8, 62, 230, 2);
}

void ExtentRows(QWidget* AParent, int Y, QLabel*& AMinX, QLabel*& AMaxX, QLabel*& AMinY, QLabel*& AMaxY) {
    // Value is a reference to the caller's pointer, so the assignment in the loop fills the
    // dialog's member even though Row is const.
    const struct {
        const char* Caption;
        const char* Name;
        QLabel*& Value;
    } Rows[] = {{"Min-X:", "LBMinX", AMinX},
                {"Max-X:", "LBMaxX", AMaxX},
                {"Min-Y:", "LBMinY", AMinY},
                {"Max-Y:", "LBMaxY", AMaxY}};
    for (const auto& Row : Rows) {
        Label(QLatin1String(Row.Caption), AParent, 8, Y, 60);
        Row.Value = ValueLabel(Row.Name, AParent, 120, Y);
        // Starting at 94, the rows lie at 94, 112, 130 and 148.
        Y += 18;
    }
}

QString Extent(double AValue) {
    QString Text = QString::number(AValue, 'f', 2);
    // QString::number writes a point whatever the locale, so 3500000 becomes "3500000.00" and
    // then, with a comma as separator, "3500000,00".
    Text.replace(QLatin1Char('.'), FormatSettings.DecimalSeparator);
    return Text;
}

} // namespace quarvo::importdlg
