// The dialog that asks for the name under which the current grid view is saved: an editable list of the named
// views of a user view. OK with a new name appends a view of that name; OK with a listed name asks whether to
// replace that view. An empty name and the display name of the default view are refused, and the dialog stays open.
#pragma once

#include <QDialog>
#include <QPoint>

class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_QuarvoCxUserView;
class TQClass_QuarvoCxView;
class TQuarvoCBDropDown;

class TDlg_Allg_CxUserViewSave : public QDialog {
    Q_OBJECT
public:
    explicit TDlg_Allg_CxUserViewSave(QWidget* AOwner = nullptr);

    // The user view whose named views are listed; not owned.
    void SetUserView(TQClass_QuarvoCxUserView* AUserView);
    // The view chosen on OK; none before.
    TQClass_QuarvoCxView* ResultView() const { return FResultView; }

    QLabel* L1 = nullptr;
    TQuarvoCBDropDown* DropD = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    void ButtonOKClick();

    TQClass_QuarvoCxUserView* FUserView = nullptr;
    TQClass_QuarvoCxView* FResultView = nullptr;
};

// Shows the dialog with its top-left corner at the screen point (at (0, 0) when the point lies on no screen): true
// and the chosen view (already in the user view) on OK; false and nothing changed on Cancel.
bool ExecuteCxUserViewSaveDialog(TQClass_QuarvoCxUserView* AUserView, TQClass_QuarvoCxView*& AView, const QPoint& P);

} // namespace quarvo
