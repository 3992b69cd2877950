// The frame that the archive command windows share: the command picture beside the help text, the label and list of
// the target databases, the window's own controls below them, and OK and Cancel at the foot. The frame also holds
// the object loader of the window's runs and gives the steps of accepting the tree node and choosing the target.
#pragma once

#include "shell/Q3BForm.h"

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace quarvo {

class TPTO_Protokoll;
class TQClass_Database;
class TQClass_DBData_Object;
class TQClass_QQQuery;
class TQOMDB_Database;
class TQuarvoListView;

class TArchiveMethodForm : public TQuarvoMethodForm {
public:
    // The window named AName with the fixed client size; the database list takes AListHeight pixels, or the room
    // left when it is 0.
    TArchiveMethodForm(QWidget* AOwner, const QString& AName, QSize AClientSize, int AListHeight = 0);
    ~TArchiveMethodForm() override;

    // Frees the loader.
    void DoneMethodForm() override;

    // A click in the database list, and OK.
    virtual void DBListViewClick() = 0;
    virtual void ButtonOKClick() = 0;

    // the node the window was started on
    TQOM_Elementar* DBKnoten = nullptr;
    std::unique_ptr<TQClass_DBData_Object> FDBData_Object;

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBDB = nullptr;
    TQuarvoListView* DBListView = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

protected:
    // The window's own controls go here, between the list and the buttons.
    void AddToBody(QWidget* AControl);
    void AddToBody(QLayout* ALayout);
    // The help text, the list's label (9116 with a colon), OK (1651) and the cancel button's text.
    void SetFrameTexts(const QString& AHelp, quint16 ACancelText);
    // The command picture of the 48-pixel method images, the list's database pictures, OK disabled and a new loader.
    void InitFrame(int AMethodImage);
    // Accepting the window's node (an object or object-query node of a database below the database root, while the
    // open windows allow a change): it becomes DBKnoten, the list gets the tree's other databases and ASource the
    // node's database.
    bool AcceptArchiveNode(TQClass_Database*& ASource);
    // The database node chosen in the list, or null; OK is enabled exactly when there is one.
    TQOMDB_Database* ChosenTarget();
    // The run of OK from ASource into the chosen target node: nothing without either or without the target's
    // database; else the node expanded, FTarget its database, FProtocol and FQuery a new protocol and look-up query
    // for ARun's time, and the protocol shown under the caption ACaption after it. True when ARun ran.
    bool RunIntoTarget(TQOMDB_Database* ATargetNode, const TQClass_Database* ASource, quint16 ACaption,
                       const std::function<void(TPTO_Protokoll&)>& ARun);

    // The state of one run.
    TQClass_Database* FTarget = nullptr;
    TPTO_Protokoll* FProtocol = nullptr;
    TQClass_QQQuery* FQuery = nullptr;

private:
    QVBoxLayout* FLayout = nullptr;
    // the place of the button row in FLayout
    int FBodyEnd = 0;
};

} // namespace quarvo
