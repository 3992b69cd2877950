// The commands of the database tree that run without a window: opening and closing a database and a project,
// handing a node to the open add-objects-to-a-project window, creating a new object from an object query and
// starting the separate project converter. The shell creates the command, offers it the selected node
// (PrepareNode) and, when it accepts, calls ExecuteModalOK at once.
//
// A node of another class is refused (false) and nothing runs. The errors of opening, closing and creating pass on to
// the shell's error dialog; the converter shows its two messages itself and raises when its program cannot start.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQClass_QQQuery;
class TQOMDB_ObjectQuery;

// Command 3: expands the database node one level, which opens the database.
class TFunc_OpenDatabase : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Command 4: closes the database through its node, then sends (not posts) code 61 to the main window.
class TFunc_CloseDataBase : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Command 13: expands the project node one level, which opens the project.
class TFunc_ProjectOpen : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Command 14: closes the project through its node.
class TFunc_ProjectClose : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Command 19: an object or object-query node handed to the open window of command 18; nothing while none is open.
class TFunc_ProjectAddObjects : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Command 37: a new object of the query's object type in the node's project. Accepts an object-query node inside a
// project whose query can be had and names an object type. TreeFocus is false when an object was created (the new
// node is selected), else true.
class TFunc_LocationCreate : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    TQOMDB_ObjectQuery* AQueryNode = nullptr;
    TQClass_QQQuery* TheQuery = nullptr;
    QString ObjectDescriptor;
};

// The converter program below the program-data folder: "ProjectConvert/BIN/QuarvoProjectConvertDEU" for the German
// interface, else "…ENG".
QString ProjectConverterPath();

// Command 122, on a database node: with two or more command windows open, text 2570 (caption 7798) and nothing
// starts; without the program file, text 4593 naming its path; otherwise the program runs without arguments and the
// command returns when it has ended, window messages not processed meanwhile. A program that cannot start raises
// with the path and the system's reason.
class TFunc_CallQuarvoProjectConvert : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Registers the commands' window classes by name.
void RegisterDatabaseFunctionClasses();

} // namespace quarvo
