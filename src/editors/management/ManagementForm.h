// The common frame of the modal data-management command windows (objects, projects, database connections): a top
// panel with the 48 x 48 command picture (MethodIcon) and the bold, underlined title (TracingCaption), the body
// (Body, filled by each window from top to bottom) and a bottom row with the help button on the left and the
// window's own buttons on the right.
//
// Also the progress run of these windows: the busy window started, the work done and the window stopped on every
// exit, so that an error reaches the error dialog after the progress window has gone.
#pragma once

#include "runtime/ui/TQAction.h"
#include "shell/Q3BForm.h"

#include <functional>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace quarvo {

class TManagementMethodForm : public TQuarvoMethodForm {
public:
    explicit TManagementMethodForm(QWidget* AOwner);

    // The picture of that index of the 48 x 48 command pictures; nothing while the image module does not exist or
    // has no such picture.
    void SetMethodPicture(int AIndex);
    // A button appended to the right of the bottom row, captioned with the text of that number.
    QPushButton* AddButton(const QString& AName, quint16 AText);
    // A label appended to the layout (the body when none is given), word-wrapped.
    QLabel* AddLabel(const QString& AName, const QString& AText, QBoxLayout* ALayout = nullptr);
    // An empty bold label for a name in the body, navy when asked.
    QLabel* AddNameLabel(const QString& AName, bool ANavy);
    // The window's two buttons at the right of the bottom row: the confirming one runs AOnOK (closing with OK when
    // it is empty), the other closes with Cancel; ACancelDefault makes Enter cancel, else Enter confirms.
    void AddButtonPair(QPushButton*& AOK, const QString& AOKName, quint16 AOKText, QPushButton*& ACancel,
                       const QString& ACancelName, quint16 ACancelText, bool ACancelDefault,
                       const std::function<void()>& AOnOK = {});
    // The help button's click asks for the window's help (GetHelpID).
    QPushButton* ButtonHelp = nullptr;
    QLabel* MethodIcon = nullptr;
    QLabel* TracingCaption = nullptr;
    QVBoxLayout* Body = nullptr;

protected:
    QHBoxLayout* FButtonRow = nullptr;
};

// Starts the progress window (caption, steps, options), runs ABody and stops the window, also when ABody raises; the
// error then passes on. Without a progress window ABody simply runs.
void RunWithProgress(quint16 ACaption, int AMax, TQDActionOptions AOptions, const std::function<void()>& ABody);

} // namespace quarvo
