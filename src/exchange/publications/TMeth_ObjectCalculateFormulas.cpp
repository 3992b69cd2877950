/*
 * Recalculates stored objects one after another, taken either from the register of an open
 * database or from the result of an executed object query. PrepareNode decides which of the two
 * applies and keeps the database and query pointers; ButtonOKClick then branches on FUseQuery.
 * Both branches run inside a progress window with the wait cursor on and use one
 * TQClass_DBData_Object loader, which calculates either formulas or layer descriptions as the
 * check boxes say. The register loop is a free function that takes callbacks for progress and for
 * the formula test, so it runs without the window. PrepareNode has to succeed before a run can
 * start.
 */
#include "exchange/publications/TMeth_ObjectCalculateFormulas.h"

#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// "(3 from 12) BH 1"
QString ActionLine(int APosition, int ACount, const QString& AName) {
    return QStringLiteral("(") + GetTextFmt(1707, {APosition, ACount}) + QStringLiteral(") ") + AName;
}

// The wait cursor on for the run, off again on every exit.
template <class F>
void WithWaitCursor(F&& ABody) {
    StartWaitCursor();
    const auto Reset = qScopeGuard([] { StopWaitCursor(); });
    ABody();
}

} // namespace

TMeth_ObjectCalculateFormulas::TMeth_ObjectCalculateFormulas(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_ObjectCalculateFormulas"));
    setWindowTitle(GetText(10409));
    TracingCaption->setText(GetText(10409));
    SetMethodPicture(160);
    ButtonHelp->hide();
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(10410));
    pan_CreateGDesc = new QWidget(this);
    pan_CreateGDesc->setObjectName(QStringLiteral("pan_CreateGDesc"));
    auto* Options = new QVBoxLayout(pan_CreateGDesc);
    Options->setContentsMargins(0, 0, 0, 0);
    cbx_CreateGDesc = new QCheckBox(GetText(5844), pan_CreateGDesc);
    cbx_CreateGDesc->setObjectName(QStringLiteral("cbx_CreateGDesc"));
    cbx_OverwriteUser = new QCheckBox(GetText(10471), pan_CreateGDesc);
    cbx_OverwriteUser->setObjectName(QStringLiteral("cbx_OverwriteUser"));
    Options->addWidget(cbx_CreateGDesc);
    Options->addWidget(cbx_OverwriteUser);
    Body->addWidget(pan_CreateGDesc);
    Body->addStretch(1);
    // Stays hidden until PrepareNode meets a query with ground descriptions. The run methods read
    // this hidden state as "option not offered", so it is more than a matter of display.
    pan_CreateGDesc->hide();
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 6295, ButtonClose, QStringLiteral("ButtonClose"), 1659, false,
                  [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(cbx_CreateGDesc, &QCheckBox::clicked, this, [this] { SetControlStatus(); });
    connect(cbx_OverwriteUser, &QCheckBox::clicked, this, [this] { SetControlStatus(); });
    // Comes after the widgets are made because it reads cbx_CreateGDesc and writes to LBHelp and
    // cbx_OverwriteUser.
    SetControlStatus();
    resize(420, 230);
}

bool TMeth_ObjectCalculateFormulas::PrepareNode() {
    // Cleared before the node is examined, so that a node of neither kind leaves no pointer from
    // an earlier call and ButtonOKClick returns at its first test.
    FUseQuery = false;
    FCurrentDatabase = nullptr;
    FCurrentQuery = nullptr;
    TQOM_Elementar* Node = QOMClass();
    if (auto* DatabaseNode = dynamic_cast<TQOMDB_Database*>(Node)) {
        FCurrentDatabase = DatabaseNode->GetDatabase();
        return FCurrentDatabase && DatabaseNode->DatabaseIsOpen();
    }
    auto* QueryNode = dynamic_cast<TQOMDB_ObjectQuery*>(Node);
    if (!QueryNode) return false;
    FCurrentDatabase = QueryNode->GetDatabase();
    FCurrentQuery = FCurrentDatabase ? QueryNode->ExecutedObjectQueryNeeded() : nullptr;
    if (!FCurrentDatabase || !FCurrentQuery) return false;
    // Set only after both pointers have been checked, since CalculateQuery dereferences them
    // without a test of its own.
    FUseQuery = true;
    const TQClass_ObjectTypeDefinitions* Definitions = FCurrentDatabase->ObjectTypeDefinitions();
    pan_CreateGDesc->setVisible(Definitions && FCurrentQuery->HasGroundDescription(*Definitions));
    return true;
}

void TMeth_ObjectCalculateFormulas::SetControlStatus() {
    LBHelp->setText(GetText(cbx_CreateGDesc->isChecked() ? 10470 : 10410));
    // The overwrite box keeps its mark while disabled. That does no harm, because the value
    // reaches only the layer description calculation, which needs cbx_CreateGDesc to be checked.
    cbx_OverwriteUser->setEnabled(cbx_CreateGDesc->isChecked());
}

void TMeth_ObjectCalculateFormulas::ButtonOKClick() {
    if (!FCurrentDatabase) return;
    if (FUseQuery) {
        if (!FCurrentQuery) return;
        CalculateQuery();
    } else {
        CalculateDatabase();
    }
    // Reached only when the calculation has returned normally; an exception skips it.
    MsgDlgRes(10403, 10409, TMsgDlgType::mtInformation);
}

void TMeth_ObjectCalculateFormulas::CalculateQuery() {
    const TQClass_QQResultObjects& Objects = *FCurrentQuery->QueryResult()->Objects();
    const int Count = Objects.Count();
    // isHidden() tells whether the panel itself was hidden, whereas isVisible() would also be
    // false while a parent is not shown. The check box alone is not enough, as it keeps its mark
    // inside a hidden panel.
    const bool GroundDescriptions = !pan_CreateGDesc->isHidden() && cbx_CreateGDesc->isChecked();
    const bool Overwrite = cbx_OverwriteUser->isChecked();
    auto Loader = CreateRoot<TQClass_DBData_Object>();
    // Every result object is handled: the busy window's cancel does not end a query run.
    RunWithProgress(10409, Count, {}, [&] {
        WithWaitCursor([&] {
            for (int i = 0; i < Count; ++i) {
                const TQClass_QQResultObject& Item = *Objects.ResultObject(i);
                // Announced before the object is handled, so the text names the one in work: with
                // 12 objects, i = 2 reports position 3. QAction may be null, and the run then goes
                // on without progress text.
                if (QAction) QAction->SetActionTxtInc(ActionLine(i + 1, Count, Item.VisName()));
                if (GroundDescriptions)
                    Loader->OBJECT_CalculateGeolDesc(*FCurrentDatabase, Item.PRJID(), Item.LocationID(), Overwrite);
                else
                    Loader->OBJECT_CalculateFormulas(*FCurrentDatabase, Item.PRJID(), Item.LocationID());
            }
        });
    });
}

std::unique_ptr<TQClass_Table> ReadFormulaObjectRegister(TQClass_Database& ADatabase) {
    TQDOBASDatabase& Connection = ADatabase.Connection();
    auto Register = CreateRoot<TQClass_Table>();
    Connection.ReadUnstructuredTableData(Connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")),
                                         QStringLiteral("PRJ_ID,LOCID,LONGNAME,LOCTYPE"), TQDO_SQLClause(),
                                         QStringLiteral("INVID"), false, *Register, {});
    return Register;
}

void CalculateRegisterObjects(TQClass_Database& ADatabase, const TQClass_Table& ARegister, bool AGroundDescriptions,
                              bool AOverwrite, const std::function<bool(int, int, const QString&)>& AOnRow,
                              const std::function<bool(const QString&)>& AHasFormulas) {
    const int Count = ARegister.RecordCount();
    // The field positions are looked up once here, as they are the same for every row of the
    // register.
    const int ProjectField = ARegister.FindFieldIndex(QStringLiteral("PRJ_ID"));
    const int ObjectField = ARegister.FindFieldIndex(QStringLiteral("LOCID"));
    const int NameField = ARegister.FindFieldIndex(QStringLiteral("LONGNAME"));
    const int TypeField = ARegister.FindFieldIndex(QStringLiteral("LOCTYPE"));
    const TQClass_ObjectTypeDefinitions* Definitions = ADatabase.ObjectTypeDefinitions();
    auto Loader = CreateRoot<TQClass_DBData_Object>();
    QString LastType;
    bool HasFormulas = false;
    for (int i = 0; i < Count; ++i) {
        const TQClass_Record& Row = *ARegister.GetRecord(i);
        // Asked before the row is calculated: a false at position 3 leaves rows 1 and 2 calculated
        // and row 3 untouched. With an empty AOnRow the loop runs to the end.
        if (AOnRow && !AOnRow(i + 1, Count, Row.GetValue(NameField))) break;
        const QString ProjectID = Row.GetValue(ProjectField);
        const int ObjectID = Row.GetValue(ObjectField).toInt();
        // Layer descriptions do not depend on the formula test, so the object type is not even
        // read in this branch.
        if (AGroundDescriptions) {
            Loader->OBJECT_CalculateGeolDesc(ADatabase, ProjectID, ObjectID, AOverwrite);
            continue;
        }
        // The definitions are asked once for each run of rows of the same object type.
        const QString Type = Row.GetValue(TypeField);
        // LastType starts out empty, so without the test for the first row an object with an empty
        // type would pass as already asked and keep the initial false. Types in the order A, A, B,
        // A lead to three questions, since only the previous type is remembered.
        if (i == 0 || Type != LastType) {
            LastType = Type;
            // The conditional binds weaker than &&, so the null test belongs to the definitions
            // branch alone. With neither a callback nor definitions the answer is false and the
            // row is passed over.
            HasFormulas = AHasFormulas ? AHasFormulas(Type) : Definitions && Definitions->ObjectType_HasFormulas(Type);
        }
        if (HasFormulas) Loader->OBJECT_CalculateFormulas(ADatabase, ProjectID, ObjectID);
    }
}

void TMeth_ObjectCalculateFormulas::CalculateDatabase() {
    // Read before the progress window opens, because its row count is the length of the progress.
    // The lambdas below borrow the table by reference, so it must live until RunWithProgress has
    // returned.
    const std::unique_ptr<TQClass_Table> Register = ReadFormulaObjectRegister(*FCurrentDatabase);
    const bool GroundDescriptions = !pan_CreateGDesc->isHidden() && cbx_CreateGDesc->isChecked();
    const bool Overwrite = cbx_OverwriteUser->isChecked();
    RunWithProgress(10409, Register->RecordCount(), {TQDActionOption::qdaOpt_AllowCancel}, [&] {
        WithWaitCursor([&] {
            CalculateRegisterObjects(*FCurrentDatabase, *Register, GroundDescriptions, Overwrite,
                                     [](int APosition, int ACount, const QString& AName) {
                                         if (QAction) QAction->SetActionTxtInc(ActionLine(APosition, ACount, AName));
                                         // A cancel takes effect between two objects: the one in
                                         // work is finished, and the loop stops when it announces
                                         // the next.
                                         return !ProgressCancelled;
                                     });
        });
    });
}

void RegisterObjectCalculateFormulasWindow() {
    // Ties the class name to a function that makes a new window for the given owner; it must have
    // run before a window can be asked for by that name.
    RegisterMethodWindowClass(QStringLiteral("TMeth_ObjectCalculateFormulas"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* {
                                  return new TMeth_ObjectCalculateFormulas(AOwner);
                              });
}

} // namespace quarvo
