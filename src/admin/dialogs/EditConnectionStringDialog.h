// The editor of a connection string: the database system chosen from the drivers of the program (the item
// "DriverID") and the further items as a list of name and value rows. A password value is shown as "*****" and
// typed in a masked edit; it is never copied out of the list. OK gives the edited connection string, items in row
// order after the DriverID item, rows without a name dropped; Cancel gives nothing.
#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QTableWidget;

namespace quarvo {

class TQuarvoButton;

class TDlgEditConnectionString : public QDialog {
    Q_OBJECT
public:
    explicit TDlgEditConnectionString(QWidget* AOwner = nullptr);

    // Fills the driver choice and the rows from the items of the string. A DriverID the program does not know is
    // added to the choice as it stands, so that nothing of the string is lost.
    void SetConnectionString(const QString& AConnectionString);
    QString ConnectionString() const;

    QComboBox* Cbx_Driver;
    QTableWidget* Grid_Items;
    TQuarvoButton* Btn_Add;
    TQuarvoButton* Btn_Delete;
    TQuarvoButton* ButtonOk;
    TQuarvoButton* ButtonCancel;

    // A new empty row, its name cell being edited.
    void Btn_AddClick();
    // Removes the current row.
    void Btn_DeleteClick();
};

// The dialog on AConnectionString; true on OK, and the edited string in AConnectionString.
bool EditConnectionStringDialog(QString& AConnectionString);

} // namespace quarvo
