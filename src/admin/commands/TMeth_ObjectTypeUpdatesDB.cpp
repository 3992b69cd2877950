#include "admin/commands/TMeth_ObjectTypeUpdatesDB.h"

#include "admin/commands/AdminFormParts.h"

#include "admin/update/TQfrm_ObjectTypeUpdates.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeUpdates.h"
#include "exchange/publications/TMeth_ObjectCalculateFormulas.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "platform/Messages.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace quarvo {

namespace {

constexpr int RowHeight = 60;
constexpr int DetailsImage = 343;
constexpr int DetailsColumn = 5;
constexpr int EstimateColumn = 4;
constexpr WPARAM MQ3_CloseCurrentDatabase = 81;
// The relative widths of the six columns.
constexpr int ColumnShares[] = {120, 75, 75, 200, 60, 10};

QString VersionOf(const TQClass_ObjectType* AObjectType) {
    return AObjectType && !AObjectType->Descriptor().isEmpty() ? AObjectType->VersionStr() : QString();
}

QLabel* ImageLabel(QWidget* AParent, const QString& AName, int AImage) {
    auto* Label = new QLabel(AParent);
    Label->setObjectName(AName);
    Label->setFixedSize(16, 16);
    if (PropertyImages && AImage < PropertyImages->size()) Label->setPixmap(PropertyImages->at(AImage).pixmap(16, 16));
    return Label;
}

// Keeps the columns at their shares of the list's width.
class TColumnShares : public QObject {
public:
    explicit TColumnShares(TQuarvoCxTreeList* AList) : QObject(AList), FList(AList) {
        AList->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
        if (AEvent->type() == QEvent::Resize) {
            int Sum = 0;
            for (int Share : ColumnShares) Sum += Share;
            const int Width = FList->viewport()->width();
            for (int Column = 0; Column < FList->ColumnCount(); ++Column)
                FList->setColumnWidth(Column, Width * ColumnShares[Column] / Sum);
        }
        return QObject::eventFilter(AWatched, AEvent);
    }

private:
    TQuarvoCxTreeList* FList;
};

// Rows of the fixed height, without a focus rectangle.
class TRowHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
        return {QStyledItemDelegate::sizeHint(AOption, AIndex).width(), RowHeight};
    }

protected:
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override {
        QStyledItemDelegate::initStyleOption(AOption, AIndex);
        AOption->state &= ~QStyle::State_HasFocus;
        AOption->displayAlignment = (AOption->displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
        if (AIndex.column() == DetailsColumn) AOption->decorationAlignment = Qt::AlignCenter;
    }
};

// Runs the body with the progress window and the wait cursor, both restored on every way out.
template <class F> void WithProgressAndCursor(quint16 ACaption, int AMax, F ABody) {
    if (QAction) QAction->Start(ACaption, AMax, {TQDActionOption::qdaOpt_AllowCancel});
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        ABody();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        if (QAction) QAction->Stop();
        throw;
    }
    QApplication::restoreOverrideCursor();
    if (QAction) QAction->Stop();
}

QString ProgressLine(int APosition, int ACount, const QString& AName) {
    return QStringLiteral("(") + GetTextFmt(1707, {APosition, ACount}) + QStringLiteral(") ") + AName;
}

} // namespace

TMeth_ObjectTypeUpdatesDB::TMeth_ObjectTypeUpdatesDB(QWidget* AOwner)
    : TQuarvoMethodForm(AOwner), FObjectTypeUpdates(CreateRoot<TQClass_ObjectTypeUpdates>()) {
    setObjectName(QStringLiteral("Meth_ObjectTypeUpdatesDB"));
    resize(724, 404);
    auto* Main = new QVBoxLayout(this);
    // the top panel
    PN1 = new TQuarvoPanel(this);
    PN1->setObjectName(QStringLiteral("PN1"));
    auto* Top = new QHBoxLayout(PN1);
    MethodIcon = new QLabel(PN1);
    MethodIcon->setObjectName(QStringLiteral("MethodIcon"));
    MethodIcon->setFixedSize(48, 48);
    if (MethodImages48 && MethodImages48->size() > 159) MethodIcon->setPixmap(MethodImages48->at(159).pixmap(48, 48));
    auto* Titles = new QVBoxLayout;
    TracingLabel = new QLabel(PN1);
    TracingLabel->setObjectName(QStringLiteral("TracingLabel"));
    TracingLabel->setWordWrap(true);
    QFont Bold = TracingLabel->font();
    Bold.setBold(true);
    TracingLabel->setFont(Bold);
    Titles->addWidget(TracingLabel);
    pan_Info = new TQuarvoPanel(PN1);
    pan_Info->setObjectName(QStringLiteral("pan_Info"));
    auto* Info = new QGridLayout(pan_Info);
    Info->setContentsMargins(0, 0, 0, 0);
    Img_Error = ImageLabel(pan_Info, QStringLiteral("Img_Error"), ObjectTypeUpdateRequiredImage);
    lbl_error = new QLabel(pan_Info);
    lbl_error->setObjectName(QStringLiteral("lbl_error"));
    Img_Warning = ImageLabel(pan_Info, QStringLiteral("Img_Warning"), ObjectTypeUpdateOptionalImage);
    lbl_warning = new QLabel(pan_Info);
    lbl_warning->setObjectName(QStringLiteral("lbl_warning"));
    Img_Done = ImageLabel(pan_Info, QStringLiteral("Img_Done"), ObjectTypeUpdateDoneImage);
    lbl_done = new QLabel(pan_Info);
    lbl_done->setObjectName(QStringLiteral("lbl_done"));
    cbx_ExecuteFormula = new QCheckBox(pan_Info);
    cbx_ExecuteFormula->setObjectName(QStringLiteral("cbx_ExecuteFormula"));
    Info->addWidget(Img_Error, 0, 0);
    Info->addWidget(lbl_error, 0, 1);
    Info->addWidget(Img_Warning, 1, 0);
    Info->addWidget(lbl_warning, 1, 1);
    Info->addWidget(Img_Done, 2, 0);
    Info->addWidget(lbl_done, 2, 1);
    Info->addWidget(cbx_ExecuteFormula, 0, 2, 3, 1, Qt::AlignRight | Qt::AlignBottom);
    Info->setColumnStretch(1, 1);
    Titles->addWidget(pan_Info);
    pan_NothingToDo = new TQuarvoPanel(PN1);
    pan_NothingToDo->setObjectName(QStringLiteral("pan_NothingToDo"));
    auto* Nothing = new QVBoxLayout(pan_NothingToDo);
    Nothing->setContentsMargins(0, 0, 0, 0);
    lbl_NothingToDo = new QLabel(pan_NothingToDo);
    lbl_NothingToDo->setObjectName(QStringLiteral("lbl_NothingToDo"));
    lbl_NothingToDo->setWordWrap(true);
    Nothing->addWidget(lbl_NothingToDo);
    pan_NothingToDo->hide();
    Titles->addWidget(pan_NothingToDo);
    Top->addWidget(MethodIcon, 0, Qt::AlignTop);
    Top->addLayout(Titles, 1);
    Main->addWidget(PN1);
    // the list
    OTList = ListInPanel(this, pan_OT, QStringLiteral("OTList"), 0);
    Main->addWidget(pan_OT, 1);
    // the buttons
    Main->addLayout(HelpOkCancelRow(this, ButtonHelp, ButtonOK, ButtonCancel));

    // the list's columns and events
    OTList->setRootIsDecorated(false);
    OTList->setSelectionMode(QAbstractItemView::NoSelection);
    OTList->setUniformRowHeights(false);
    OTList->setWordWrap(true);
    OTList->setItemDelegate(new TRowHeightDelegate(OTList));
    OTList->AddColumn(quint16(10404));
    OTList->AddColumn(quint16(8768));
    OTList->AddColumn(quint16(8769));
    OTList->AddColumn(quint16(5293));
    OTList->AddColumn(quint16(8798));
    OTList->AddImageColumn(quint16(1201), ColumnShares[DetailsColumn], {DetailsImage});
    new TColumnShares(OTList);
    OTList->OnGetCellStyle = [](const TQuarvoCxTreeListNode& ANode, int, TQuarvoCxTreeList::TCellStyle& AStyle) {
        if (const TQClass_ObjectTypeUpdate* Update = RowUpdate(&ANode); Update && Update->WasUpdated)
            AStyle.TextColor = Qt::darkGreen;
        AStyle.Hint = QStringLiteral(" ");
    };
    connect(OTList, &TQuarvoCxTreeList::NodeCheckChanged, this, [this] {
        GuardedCall([&] {
            if (!FInFillTV) UpdateOKButton();
        });
    });
    connect(OTList, &QAbstractItemView::pressed, this, [this](const QModelIndex& AIndex) {
        GuardedCall([&] {
            if (AIndex.column() != DetailsColumn) return;
            TQuarvoCxTreeListNode* Row = OTList->NodeOfIndex(AIndex);
            if (RowUpdate(Row)) CompareObjectType(Row);
        });
    });
    connect(cbx_ExecuteFormula, &QCheckBox::clicked, this, [this] { GuardedCall([&] { cbx_ExecuteFormulaClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { RunStructureUpdates(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
    CreateHintsAndTags();
}

TMeth_ObjectTypeUpdatesDB::~TMeth_ObjectTypeUpdatesDB() {
    // the rows point to the copies
    OTList->Clear();
}

void TMeth_ObjectTypeUpdatesDB::CreateHintsAndTags() {
    if (!ButtonCancel) return;
    ButtonCancel->setText(GetText(1659));
    ButtonHelp->setText(GetText(3005));
    TracingLabel->setText(GetText(10400));
    setWindowTitle(GetText(8799));
    ButtonOK->setText(GetText(1735));
    lbl_error->setText(GetText(10401));
    lbl_warning->setText(GetText(10402));
    lbl_done->setText(GetText(5644));
    cbx_ExecuteFormula->setText(QStringLiteral("  ") + GetText(10407));
    lbl_NothingToDo->setText(GetText(10408));
}

bool TMeth_ObjectTypeUpdatesDB::PrepareNode() {
    FDatabase = nullptr;
    TQOMDB_Database* Node = nullptr;
    if (!FForceDatabaseName.isEmpty()) {
        if (QOMDB_Databases) Node = QOMDB_Databases->FindDatabaseByName(FForceDatabaseName);
    } else {
        Node = dynamic_cast<TQOMDB_Database*>(QOMClass());
    }
    if (!Node || !Node->FDatabase || !Node->FDatabase->QDODatabase()) return false;
    FDatabase = Node->FDatabase;
    setWindowTitle(GetText(8799) + QStringLiteral(": ") + FDatabase->DatabaseName());
    if (!FDatabase->QDODatabase()->IsOpen()) FDatabase->QuarvoOpenObjectTypeUpdate(false, QString());
    return true;
}

void TMeth_ObjectTypeUpdatesDB::InitAfterShow() {
    if (!FDatabase) return;
    const TQClass_ObjectTypeUpdates* Pending = FDatabase->ObjectTypeUpdates();
    if (!Pending || Pending->Count() == 0) {
        pan_Info->hide();
        pan_NothingToDo->show();
        const int ListHeight = pan_OT->height();
        pan_OT->hide();
        resize(width(), qMax(minimumSizeHint().height(), height() - ListHeight));
        ButtonOK->setEnabled(false);
        return;
    }
    pan_Info->show();
    pan_NothingToDo->hide();
    const TQClass_ObjectTypeDefinitions* Definitions = FDatabase->ObjectTypeDefinitions();
    if (Definitions && Definitions->NeedsENISO0002FILUpdate()) {
        TStringList Keys;
        FDatabase->GetENISO0002FilData(Keys);
        bool HasFilterKey = false;
        for (int i = 0; i < Keys.Count() && !HasFilterKey; ++i)
            HasFilterKey = Keys[i].contains(QLatin1String("FIL"));
        if (HasFilterKey) {
            MsgDlgRes(10570, 2324, TMsgDlgType::mtInformation);
            pan_OT->setEnabled(false);
            PN1->setEnabled(false);
        }
    }
    FillUpdateList();
}

TQClass_ObjectTypeUpdate* TMeth_ObjectTypeUpdatesDB::RowUpdate(const TQuarvoCxTreeListNode* ARow) {
    return ARow ? dynamic_cast<TQClass_ObjectTypeUpdate*>(ARow->Data()) : nullptr;
}

int TMeth_ObjectTypeUpdatesDB::EstimateSeconds(const TQClass_ObjectTypeUpdate& AUpdate, bool AIncludeFormulas,
                                               bool& ANeedSndConvert) {
    const TQClass_ObjectType* Stored = AUpdate.SourceObjectType();
    quint8 Actions = 0;
    const int Seconds = Stored ? FDatabase->STRUCTURE_CheckEffort(Stored->Descriptor(), AIncludeFormulas, Actions) : 0;
    ANeedSndConvert = (Actions & 1) != 0;
    return Seconds;
}

void TMeth_ObjectTypeUpdatesDB::FillUpdateList() {
    ScopedValue<bool> Filling(FInFillTV, true);
    OTList->BeginUpdate();
    struct TEndUpdate {
        TQuarvoCxTreeList* List;
        ~TEndUpdate() { List->EndUpdate(); }
    } EndUpdate{OTList};
    OTList->Clear();
    FObjectTypeUpdates->Clear();
    OTList->Root()->SetCheckGroup(true);
    const TQClass_ObjectTypeUpdates* Pending = FDatabase->ObjectTypeUpdates();
    for (int i = 0; Pending && i < Pending->Count(); ++i) {
        const TQClass_ObjectTypeUpdate* Source = Pending->Update(i);
        if (!Source) continue;
        TQClass_ObjectTypeUpdate* Update = FObjectTypeUpdates->AddEmptyUpdate();
        Update->AssignClass(*Source);
        TQuarvoCxTreeListNode* Row = OTList->AddItem();
        const TQClass_ObjectType* System = Update->DestObjectType();
        Row->SetTexts(0, System ? System->GetUserClassName() : QString());
        Row->SetTexts(1, VersionOf(Update->SourceObjectType()));
        Row->SetTexts(2, VersionOf(System));
        Row->SetTexts(3, TQfrm_ObjectTypeUpdates::ChangeHint(*Update));
        bool NeedSndConvert = false;
        const int Seconds = EstimateSeconds(*Update, cbx_ExecuteFormula->isChecked(), NeedSndConvert);
        Row->SetTexts(EstimateColumn, QString::number(Seconds) + QLatin1Char('s'));
        Row->SetValues(DetailsColumn, 0);
        Row->SetImageIndex(Update->HasError() ? ObjectTypeUpdateRequiredImage : ObjectTypeUpdateOptionalImage);
        Update->NeedSndConvert = NeedSndConvert;
        Row->SetData(Update);
        Row->SetChecked(false);
    }
    UpdateOKButton();
}

void TMeth_ObjectTypeUpdatesDB::UpdateOKButton() {
    bool AnyChecked = false;
    for (int i = 0; i < OTList->Root()->Count() && !AnyChecked; ++i) AnyChecked = OTList->Root()->Items(i)->Checked();
    ButtonOK->setEnabled(AnyChecked);
}

void TMeth_ObjectTypeUpdatesDB::cbx_ExecuteFormulaClick() {
    const bool Checked = cbx_ExecuteFormula->isChecked();
    if (Checked) {
        for (int i = 0; i < OTList->Root()->Count(); ++i) {
            TQuarvoCxTreeListNode* Row = OTList->Root()->Items(i);
            if (!RowUpdate(Row)) continue;
            Row->SetChecked(true);
            Row->SetEnabled(false);
        }
        UpdateOKButton();
    }
    const TQClass_ObjectTypeDefinitions* System = QuarvoObjectTypeDefinitions;
    for (int i = 0; i < OTList->Root()->Count(); ++i) {
        TQuarvoCxTreeListNode* Row = OTList->Root()->Items(i);
        TQClass_ObjectTypeUpdate* Update = RowUpdate(Row);
        if (!Update) continue;
        if (Row->ImageIndex() != ObjectTypeUpdateOptionalImage && Row->ImageIndex() != ObjectTypeUpdateRequiredImage)
            continue;
        const TQClass_ObjectType* Stored = Update->SourceObjectType();
        const bool WithFormulas = Checked && Stored && System && System->ObjectType_HasFormulas(Stored->Descriptor());
        bool NeedSndConvert = false;
        Row->SetTexts(EstimateColumn,
                      QString::number(EstimateSeconds(*Update, WithFormulas, NeedSndConvert)) + QLatin1Char('s'));
        if (!Checked) Row->SetEnabled(true);
    }
}

void TMeth_ObjectTypeUpdatesDB::MarkRowDone(TQuarvoCxTreeListNode* ARow) {
    const TQClass_ObjectTypeUpdate* Update = RowUpdate(ARow);
    ARow->SetTexts(1, VersionOf(Update ? Update->DestObjectType() : nullptr));
    ARow->SetTexts(3, GetText(10403));
    ARow->SetEnabled(false);
    ARow->SetChecked(false);
    ARow->SetImageIndex(ObjectTypeUpdateDoneImage);
    OTList->viewport()->update();
}

void TMeth_ObjectTypeUpdatesDB::RunStructureUpdates() {
    if (!FDatabase) return;
    std::vector<TQuarvoCxTreeListNode*> Rows;
    for (int i = 0; i < OTList->Root()->Count(); ++i) {
        TQuarvoCxTreeListNode* Row = OTList->Root()->Items(i);
        if (RowUpdate(Row) && Row->Checked()) Rows.push_back(Row);
    }
    const auto Undone = [](const std::exception& E, const QString& AStep) {
        QString Line = GetText(10431) + QLatin1Char(' ') + GetText(8645);
        if (!AStep.isEmpty()) Line = AStep + QStringLiteral(": ") + Line;
        ReRaiseWithMessage(E, 1, Line, {}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    };
    // the structure updates, all or none
    // (a server that ends transactions with DDL runs them without one)
    TQDOBASDatabase& Connection = FDatabase->Connection();
    const bool InTransaction = !Connection.QDO_DDLEndsTransaction();
    if (InTransaction) Connection.QDO_BeginTransaction();
    try {
        for (TQuarvoCxTreeListNode* Row : Rows)
            FDatabase->STRUCTURE_DoUpdate(RowUpdate(Row)->SourceObjectType()->Descriptor());
        if (InTransaction) Connection.QDO_CommitTransaction();
    } catch (const std::exception& E) {
        if (InTransaction) Connection.QDO_RollbackTransaction();
        Undone(E, QString());
    }
    for (TQuarvoCxTreeListNode* Row : Rows) {
        RowUpdate(Row)->WasUpdated = true;
        MarkRowDone(Row);
    }
    // the conversions reopen the database: each after the commit, in a transaction of its own
    for (TQuarvoCxTreeListNode* Row : Rows) {
        const TQClass_ObjectTypeUpdate* Update = RowUpdate(Row);
        if (!Update->NeedSndConvert) continue;
        try {
            ConvertDataSequences(Update->SourceObjectType()->Descriptor());
        } catch (const std::exception& E) {
            UpdateOKButton();
            Undone(E, GetText(8695));
        }
    }
    if (cbx_ExecuteFormula->isChecked()) CalculateAllFormulas();
    MsgDlgRes(5644, 8800, TMsgDlgType::mtInformation);
    UpdateOKButton();
}

void TMeth_ObjectTypeUpdatesDB::ConvertDataSequences(const QString& AObjectTypeDescriptor) {
    FDatabase->QuarvoOpenObjectTypeUpdate(false, QString());
    TStringList Types;
    if (QuarvoObjectTypeDefinitions && FDatabase->ObjectTypeDefinitions()) {
        const QString Table = QuarvoObjectTypeDefinitions->FindObjectTypeCoreStructureDescriptor(AObjectTypeDescriptor, 10);
        if (!Table.isEmpty()) FDatabase->ObjectTypeDefinitions()->GetObjectTypesByTabList(&Types, Table);
    }
    QStringList UsingTypes;
    for (int i = 0; i < Types.Count(); ++i) UsingTypes << Types[i].toUpper();
    const std::unique_ptr<TQClass_Table> Register = ReadFormulaObjectRegister(*FDatabase);
    const int Count = Register->RecordCount();
    const int ProjectField = Register->FindFieldIndex(QStringLiteral("PRJ_ID"));
    const int ObjectField = Register->FindFieldIndex(QStringLiteral("LOCID"));
    const int NameField = Register->FindFieldIndex(QStringLiteral("LONGNAME"));
    const int TypeField = Register->FindFieldIndex(QStringLiteral("LOCTYPE"));
    TQDOBASDatabase& Connection = FDatabase->Connection();
    WithProgressAndCursor(8695, Count, [&] {
        auto Saver = CreateRoot<TQClass_DBData_Object>();
        Connection.QDO_BeginTransaction();
        try {
            for (int i = 0; i < Count; ++i) {
                const TQClass_Record& Row = *Register->GetRecord(i);
                if (QAction) QAction->SetActionTxtInc(ProgressLine(i + 1, Count, Row.GetValue(NameField)));
                if (ProgressCancelled) {
                    Connection.QDO_RollbackTransaction();
                    return;
                }
                if (UsingTypes.contains(Row.GetValue(TypeField).toUpper()))
                    Saver->OBJECT_ConvertSndToBlob(*FDatabase, Row.GetValue(ProjectField),
                                                   Row.GetValue(ObjectField).toInt());
            }
            Connection.QDO_CommitTransaction();
        } catch (...) {
            Connection.QDO_RollbackTransaction();
            throw;
        }
    });
}

void TMeth_ObjectTypeUpdatesDB::CalculateAllFormulas() {
    FDatabase->QuarvoOpenObjectTypeUpdate(false, QString());
    const std::unique_ptr<TQClass_Table> Register = ReadFormulaObjectRegister(*FDatabase);
    TQDOBASDatabase& Connection = FDatabase->Connection();
    WithProgressAndCursor(10409, Register->RecordCount(), [&] {
        Connection.QDO_BeginTransaction();
        bool Cancelled = false;
        try {
            CalculateRegisterObjects(*FDatabase, *Register, false, false,
                                     [&Cancelled](int APosition, int ACount, const QString& AName) {
                                         if (QAction) QAction->SetActionTxtInc(ProgressLine(APosition, ACount, AName));
                                         Cancelled = ProgressCancelled;
                                         return !Cancelled;
                                     });
        } catch (const std::exception&) {
            // a failed recalculation is undone without a message
            Connection.QDO_RollbackTransaction();
            return;
        }
        if (Cancelled)
            Connection.QDO_RollbackTransaction();
        else
            Connection.QDO_CommitTransaction();
    });
}

bool TMeth_ObjectTypeUpdatesDB::HasRowWithImage(int AImage) const {
    for (int i = 0; i < OTList->Root()->Count(); ++i)
        if (OTList->Root()->Items(i)->ImageIndex() == AImage) return true;
    return false;
}

void TMeth_ObjectTypeUpdatesDB::CheckCloseDatabase() {
    if (HasRowWithImage(ObjectTypeUpdateRequiredImage)) {
        const QString Name = FDatabase ? FDatabase->DatabaseName() : QString();
        if (FDatabase) FDatabase->QuarvoClose();
        FCloseResult = mrCancel;
        MsgDlg(GetTextFmt(8797, {Name}), GetText(8799), TMsgDlgType::mtError);
        return;
    }
    if (HasRowWithImage(ObjectTypeUpdateDoneImage))
        PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_CloseCurrentDatabase, 0);
    FCloseResult = mrOk;
}

bool TMeth_ObjectTypeUpdatesDB::CanDestroyMethod() {
    if (!FCloseChecked) {
        FCloseChecked = true;
        CheckCloseDatabase();
    }
    return true;
}

void TMeth_ObjectTypeUpdatesDB::done(int AResult) {
    const bool First = !FCloseChecked;
    GuardedCall([&] { CanDestroyMethod(); });
    TQuarvoMethodForm::done(First ? FCloseResult : AResult);
}

void TMeth_ObjectTypeUpdatesDB::CompareObjectType(TQuarvoCxTreeListNode* ARow) {
    const TQClass_ObjectTypeUpdate* Update = RowUpdate(ARow);
    if (!Update || !Update->DestObjectType() || !FDatabase) return;
    setWindowTitle(GetText(10432));
    const QString Descriptor = Update->DestObjectType()->Descriptor();
    auto Stored = CreateRoot<TQClass_TableStructures>();
    auto System = CreateRoot<TQClass_TableStructures>();
    const auto Collect = [&](const TQClass_ObjectTypeDefinitions* ADefinitions, TQClass_TableStructures& AList) {
        if (!ADefinitions) return;
        ADefinitions->FindObjectTypeCoreStructures(Descriptor, &AList, true);
        if (const TQClass_StringList* Linked = Update->DestObjectType()->LinkedObjectTypes())
            for (int i = 0; i < Linked->Count(); ++i)
                ADefinitions->FindObjectTypeCoreStructures(Linked->GetString(i), &AList, true);
        AList.PrepareForDBCompare();
    };
    Collect(FDatabase->ObjectTypeDefinitions(), *Stored);
    Collect(QuarvoObjectTypeDefinitions, *System);
    if (const auto& Compare = QuarvoUIBridge().UIOnCompareClasses)
        Compare(Stored.get(), System.get(), windowTitle(), windowTitle(), GetText(10433), GetText(2054), GetText(2461),
                -1);
}

void TMeth_ObjectTypeUpdatesDB::SetHelpCtrlClassMode() {
    pan_Info->show();
    pan_NothingToDo->hide();
    OTList->Clear();
    OTList->Root()->SetCheckGroup(true);
    TQuarvoCxTreeListNode* Row = OTList->AddItem();
    Row->SetTexts(0, QStringLiteral("Aufschluss Bohrdatenbank SEP"));
    Row->SetTexts(1, QStringLiteral("1.0.0"));
    Row->SetTexts(2, QStringLiteral("2.0.0"));
    Row->SetTexts(3, GetText(8787));
    Row->SetImageIndex(ObjectTypeUpdateOptionalImage);
}

void RegisterObjectTypeUpdatesDBClass() {
    RegisterMethodWindowClass(QStringLiteral("TMeth_ObjectTypeUpdatesDB"), [](QWidget* AOwner) -> TQuarvoMethodForm* {
        return new TMeth_ObjectTypeUpdatesDB(AOwner);
    });
}

} // namespace quarvo
