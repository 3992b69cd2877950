/*
 * Builds the tabbed input form that a mask describes, binds its input items to the fields of a
 * table and moves record texts into the controls. Initalize chooses the table by editor type,
 * binds the mask, then creates pages and controls; ShowData fills them afterwards. Mask items
 * point back at their controls, and the editor keeps its own map of the same pairs, so a released
 * editor can tell whether it may be refilled for another object. Flags raised for the length of a
 * scope mark texts, page changes and focus moves that come from code and not from the user.
 */
#include "editors/objectdata/TQuarvoMaskEditor.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "runtime/ui/QuarvoKeys.h"
#include "runtime/ui/QuarvoMsgDlg.h"

#include "base/QuarvoLanguages.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "platform/Types.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoColors.h"
#include "shell/TQuarvoOM.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextCursor>

#include <cmath>

namespace quarvo {

// ---- geometry

namespace MaskGeometry {

// Centres one or two text lines in the item's rectangle. For an item at 10, 20 with size 100 by 30
// and H 13, one line gives y 20 + 17 / 2 = 28 and two lines give y 20 + 4 / 2 = 22; x is 12 and
// the width 97 in both cases.
QRect Label(const QRect& R, int H, bool ATwoLines) {
    const int T = ATwoLines ? 2 * H : H;
    return QRect(R.x() + 2, R.y() + (R.height() - T) / 2, R.width() - 3, T);
}

// A variable text keeps the item's full height, as it may wrap over several lines; it starts 3
// pixels lower and is not centred.
QRect VarLabel(const QRect& R) {
    return QRect(R.x() + 2, R.y() + 3, R.width() - 3, R.height());
}

QRect Radio(const QRect& R, int H) {
    return QRect(R.x() + 2, R.y() + (R.height() - H) / 2, R.width() - 3, H);
}

// The button is 6 pixels taller than the text line. With H 13 in an item 21 high it starts 21 - 13
// = 8, halved to 4, less 1, so 3 pixels below the item's top, and is 19 high.
QRect Button(const QRect& R, int H) {
    return QRect(R.x(), R.y() + (R.height() - H) / 2 - 1, R.width(), H + 6);
}

QRect MissingField(const QRect& R) {
    return QRect(R.x(), R.y() - 1, R.width(), R.height() + 2);
}

QRect Scaled(const QRect& R, bool AScaled) {
    // Right and Bottom carry the width and the height here, not the far edges. CheckScaleBounds
    // changes the four values in place, and they are read back in the same sense.
    TRect Bounds{R.x(), R.y(), R.width(), R.height()};
    TQClass_MaskItem_Position::CheckScaleBounds(Bounds, AScaled);
    return QRect(Bounds.Left, Bounds.Top, Bounds.Right, Bounds.Bottom);
}

// A scaled label gets 2 pixels more above and below, so the text keeps its centre.
QRect AdjustScaledLabel(const QRect& R, bool AScaled) {
    return AScaled ? QRect(R.x(), R.y() - 2, R.width(), R.height() + 4) : R;
}

int TextHeight(int AFontSize) {
    // Point size to pixels at 96 dpi, plus 2 pixels of room: size 9 gives 9 * 96 / 72 = 12, so 14.
    // The absolute value lets a negative font size give the same height.
    return std::abs(MulDiv(AFontSize, 96, 72)) + 2;
}

} // namespace MaskGeometry

namespace {

const QString MaskFontName = QStringLiteral("Tahoma");

QRect ItemRect(const TQClass_MaskItem_Basic& AItem) {
    const TQClass_MaskItem_Position* P = AItem.Position();
    return QRect(P->Left(), P->Top(), P->Width(), P->Height());
}

void SetMaskFont(QWidget* AControl, int AFontSize) {
    QFont Font = AControl->font();
    Font.setFamily(MaskFontName);
    // The font is set in pixels and not in points, so the text keeps its proportion to the mask's
    // pixel geometry whatever the resolution of the screen.
    Font.setPixelSize(MulDiv(AFontSize, 96, 72));
    AControl->setFont(Font);
}

// The display text of a control.
void SetControlText(QWidget* AControl, const QString& AText) {
    // The three branches cover line edits, memos and combos; a control of another class is left
    // unchanged.
    if (auto* Line = qobject_cast<QLineEdit*>(AControl))
        Line->setText(AText);
    else if (auto* Memo = qobject_cast<QPlainTextEdit*>(AControl))
        Memo->setPlainText(AText);
    else if (auto* Combo = qobject_cast<QComboBox*>(AControl))
        Combo->setEditText(AText);
}

} // namespace

TQuarvoMaskEditor::TQuarvoMaskEditor(QWidget* AParent) : TQuarvoPageControl(AParent) {
    setObjectName(QStringLiteral("QuarvoMaskEditor"));
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    // The signal also comes for page changes made by code, such as the first page being added.
    // CreateTabs and Refill raise FInCreateTabs around theirs.
    connect(this, &QTabWidget::currentChanged, this, [this](int APage) { ChangePage(APage); });
}

TQuarvoMaskEditor::~TQuarvoMaskEditor() {
    // The page is remembered for general data alone, and not when there are no pages, as
    // currentIndex is then -1.
    if (EdType == TTITEdType::MSKEdGeneralData && QuarvoInputMaskRegistration && count() > 0)
        QuarvoInputMaskRegistration->LastGeneralDataPage = currentIndex();
    QuarvoObject = nullptr;
}

// The order matters. The object, type and descriptor come first because DataTable chooses the
// table by them; BindMask needs that table; CreateTabs reads the bindings to decide which control
// an input item gets. The signature is taken last, from the finished bindings, and is what Refill
// compares against.
void TQuarvoMaskEditor::Initalize(TQClass_QuarvoObject* AQuarvoObject, TTITEdType AEdType,
                                  const QString& ATableDescriptor, TQClass_Mask* AInputMask, bool AEditAllowed) {
    FInputMask = AInputMask;
    SetMaskFont(this, FInputMask ? FInputMask->MaskFontSize() : 8);
    QuarvoObject = AQuarvoObject;
    FInEditMode = AEditAllowed;
    EdType = AEdType;
    FTableDescriptor = ATableDescriptor;
    FMadeRecords.clear();
    CreateEditTable();
    if (TQClass_Table* Table = DataTable()) AskForExtendedValidation(*Table);
    BindMask();
    CreateTabs();
    if (SpellChecker) SpellCheckChanged(true);
    ConnectNumberedButtons();
    FControlSignature = ControlSignature();
}

// Empties the editor but keeps its pages, controls, mask and signature, so that CanRefillFor and
// Refill can take it up again. The last page is stored here because the type and the page still
// belong to the object being left.
void TQuarvoMaskEditor::ReleaseForReuse() {
    if (EdType == TTITEdType::MSKEdGeneralData && QuarvoInputMaskRegistration && count() > 0)
        QuarvoInputMaskRegistration->LastGeneralDataPage = currentIndex();
    hide();
    // The table is looked up through QuarvoObject for a site object's table, so the hook has to go
    // while the object is still set.
    if (TQClass_Table* Table = QuarvoObject ? DataTable() : nullptr) Table->OnGetExtendedValidationInfo = nullptr;
    if (FErrorTimer) {
        FErrorTimer->stop();
        FErrorTimer->deleteLater();
        FErrorTimer = nullptr;
    }
    {
        // Setting texts makes the controls send their change signals; the flag marks these changes
        // as made by code.
        ScopedValue<bool> Guard(FInSetDataToControls, true);
        ResetControls();
    }
    // The object and the edit table go after ResetControls, whose label texts still take their
    // unit symbols from the table's structure.
    QuarvoObject = nullptr;
    FMadeRecords.clear();
    FMaskEditTable.reset();
}

bool TQuarvoMaskEditor::CanRefillFor(TTITEdType AEdType, const QString& ATableDescriptor,
                                     const TQClass_Mask* AMask) const {
    // Refill keeps the mask, the type and the descriptor of Initalize, so the three have to match
    // here.
    if (!FInputMask || AMask != FInputMask || AEdType != EdType || ATableDescriptor != FTableDescriptor) return false;
    // Every item of the mask points at the control built for it here, and at none where none was built: another
    // editor of the same mask since took the items over otherwise. Only pointers are compared, as the controls of
    // another editor may be gone.
    const TQClass_MaskPages* Pages = FInputMask->MaskPages();
    if (Pages->Count() != count()) return false;
    qsizetype Found = 0;
    for (int p = 0; p < Pages->Count(); ++p) {
        const TQClass_MaskPage* Page = Pages->Page(p);
        for (int i = 0; i < Page->MaskItems()->Count(); ++i) {
            const TQ_Quarvo* Item = Page->MaskItem(i);
            const QObject* Control = nullptr;
            if (const auto* Edit = dynamic_cast<const TQClass_MaskItem_Edit*>(Item))
                Control = Edit->EditComponent;
            else if (const auto* Label = dynamic_cast<const TQClass_MaskItem_Label*>(Item))
                Control = Label->LabelComponent;
            else if (const auto* Radio = dynamic_cast<const TQClass_MaskItem_Radio*>(Item))
                Control = Radio->RadioComponent;
            else if (const auto* Button = dynamic_cast<const TQClass_MaskItem_Button*>(Item))
                Control = Button->ButtonComponent;
            // The map is keyed by the item's address as a TQ_Quarvo, the same pointer type
            // MaskItem returns. An item that is not in the map had no control built, and a control
            // on it now must come from elsewhere.
            const auto Built = FBuiltControls.constFind(Item);
            if (Built == FBuiltControls.cend()) {
                if (Control) return false;
                continue;
            }
            if (Built.value() != Control) return false;
            ++Found;
        }
    }
    // The count finds built items that the mask no longer holds: with 12 controls in the map and
    // 11 of them met on the pages, the loop sees no mismatch, but the editor still does not fit.
    return Found == FBuiltControls.size();
}

// Takes over another object without building controls. The caller asks CanRefillFor first, since
// the mask, type and descriptor are not compared again here. On success the input controls are
// blank until ShowData runs; on failure the editor has no object and a new one has to be built.
bool TQuarvoMaskEditor::Refill(TQClass_QuarvoObject* AQuarvoObject, bool AEditAllowed) {
    if (!FInputMask || !AQuarvoObject) return false;
    QuarvoObject = AQuarvoObject;
    FInEditMode = AEditAllowed;
    // From here the state of the previous object is put back to its starting values, before the
    // new table is made. A field added to the class that depends on the object belongs in this
    // list too.
    FMadeRecords.clear();
    FCurrentRecordIndex = 0;
    ActLayerID = -1;
    UGLClassData.clear();
    InSelectNewMask = false;
    FEditGeneralDefaults = false;
    FSkipValidation = false;
    FCurrentShortHlp.clear();
    FValidInfo = TTQ_ValidInfo();
    // NaN compares unequal to any number, so no position can match the previous object's.
    FStripDoneX = qQNaN();
    FStripDoneY = qQNaN();
    CreateEditTable();
    TQClass_Table* Table = DataTable();
    if (!Table) {
        QuarvoObject = nullptr;
        return false;
    }
    AskForExtendedValidation(*Table);
    BindMask();
    // the signature names each input field's binding: a field bound now that had no control, or one unbound now
    // that has one, gives another
    if (ControlSignature() != FControlSignature) {
        // The hook was set just above and has to be taken off while the table can still be found
        // through QuarvoObject.
        Table->OnGetExtendedValidationInfo = nullptr;
        QuarvoObject = nullptr;
        FMaskEditTable.reset();
        return false;
    }
    {
        ScopedValue<bool> Guard(FInSetDataToControls, true);
        ResetControls();
    }
    {
        // the first page, as a new editor starts on it
        ScopedValue<bool> Guard(FInCreateTabs, true);
        if (count() > 0) setCurrentIndex(0);
        // Without pages currentIndex is -1; FLastPage then takes 0 and is never negative here.
        FLastPage = currentIndex() < 0 ? 0 : currentIndex();
    }
    return true;
}

void TQuarvoMaskEditor::AskForExtendedValidation(TQClass_Table& ATable) {
    // The table outlives an editor of a site object's table: a freed editor adds nothing.
    QPointer<TQuarvoMaskEditor> Self(this);
    // QPointer turns null when the editor is destroyed, so the hook tests it on each call and does
    // not rely on having been removed.
    ATable.OnGetExtendedValidationInfo = [Self](TQClass_Table* ATable, TQClass_Record* ARecord,
                                                TTQ_ValidInfo& AValidInfo) {
        if (Self) Self->GetExtendedValidationInfo(ATable, ARecord, AValidInfo);
    };
}

// Brings the controls back to the state in which they were created: empty input, the mask's preset
// for radio buttons, and variable labels with the text of the mask. The caller raises
// FInSetDataToControls. Bevels and fixed labels are left as they are, since the signature has
// shown that the label texts are the same.
void TQuarvoMaskEditor::ResetControls() {
    for (int p = 0; p < FInputMask->MaskPages()->Count(); ++p) {
        const TQClass_MaskPage* Page = FInputMask->MaskPages()->Page(p);
        for (int i = 0; i < Page->MaskItems()->Count(); ++i) {
            TQ_Quarvo* Item = Page->MaskItem(i);
            if (auto* Edit = dynamic_cast<TQClass_MaskItem_Edit*>(Item)) {
                auto* Control = qobject_cast<QWidget*>(Edit->EditComponent);
                if (!Control) continue;
                SetControlText(Control, QString());
                if (auto* Combo = qobject_cast<QComboBox*>(Control); Combo && Edit->ValidationType() == TVAL_VType::VDictComboV) {
                    // The list goes back to its single empty line, as CreateEditControl makes it,
                    // so no long texts of the previous object's dictionary stay behind.
                    TStringList Lines;
                    Lines.Add(QString());
                    if (auto* Dictionary = qobject_cast<TQuarvoPxComboBox*>(Combo)) Dictionary->SetItems(Lines);
                }
                // Input controls are enabled without regard to the edit mode; UpdateEnabledStates
                // sets each one by ItemEditable once there is a current record.
                Control->setEnabled(true);
            } else if (auto* Label = dynamic_cast<TQClass_MaskItem_Label*>(Item); Label && Label->IsVarText()) {
                if (auto* Control = qobject_cast<TQuarvoLabel*>(Label->LabelComponent))
                    Control->SetCaption(LabelText(*Label).replace(QLatin1Char('\\'), QLatin1Char('\n')));
            } else if (auto* Radio = dynamic_cast<TQClass_MaskItem_Radio*>(Item)) {
                if (auto* Control = qobject_cast<QRadioButton*>(Radio->RadioComponent)) {
                    Control->setChecked(Radio->Checked());
                    Control->setEnabled(FInEditMode);
                }
            } else if (auto* Button = dynamic_cast<TQClass_MaskItem_Button*>(Item)) {
                if (auto* Control = qobject_cast<QPushButton*>(Button->ButtonComponent)) Control->setEnabled(FInEditMode);
            }
        }
    }
}

// Joins what the look and the class of the controls depend on into one string, so that two
// bindings can be compared without building controls. Texts go in with the current input language
// and unit symbols, so a change of either between Initalize and Refill also gives another
// signature where the texts differ. A new property that CreateEditControl or CreateEditControls
// reads has to be added here, or Refill would keep a control that does not fit.
QString TQuarvoMaskEditor::ControlSignature() const {
    QString Signature;
    if (!FInputMask) return Signature;
    const TQClass_TableStructure* Structure = EditTableStructure();
    const TQClass_FieldDefs* Fields = Structure ? Structure->GetFieldDefs() : nullptr;
    // The separator keeps neighbouring parts apart: "1" and "23" would otherwise read the same as
    // "12" and "3".
    const QChar Separator(0x1f);
    const auto Add = [&](const QString& AText) {
        Signature += AText;
        Signature += Separator;
    };
    const auto Number = [&](qint64 AValue) { Add(QString::number(AValue)); };
    Number(MulDiv(FInputMask->MaskFontSize(), 96, 72));
    for (int p = 0; p < FInputMask->MaskPages()->Count(); ++p) {
        const TQClass_MaskPage* Page = FInputMask->MaskPages()->Page(p);
        Add(Page->CaptionLocalizeStrings()->BuildIPString(DataInputLanguage, QString()));
        for (int i = 0; i < Page->MaskItems()->Count(); ++i) {
            TQ_Quarvo* Item = Page->MaskItem(i);
            if (auto* Edit = dynamic_cast<TQClass_MaskItem_Edit*>(Item)) {
                const TQClass_FieldDef* Field = Edit->EditFieldDef;
                Add(Edit->FieldName());
                Number(Field ? 1 : 0);
                Number(qint64(Edit->ValidationType()));
                Number(Edit->Enabled() ? 1 : 0);
                Add(Edit->DictionaryError);
                // An unbound item ends after its name, the 0, its validation type, its enabled
                // state and the dictionary error; it has no field to take options from.
                if (!Field) continue;
                Number(Field->EditOnce ? 1 : 0);
                Number(Field->EditFullDecimals() ? 1 : 0);
                if (Edit->JoinFields() && Fields) Number(Fields->JoinedMemoLength(Edit->FieldName()));
                if (const TQClass_FieldValidate* Options = Field->ValidateOptions()) {
                    Number(qint64(Options->ValidateType()));
                    Add(Options->ValidatePicture());
                    Number(Options->ValidateMaxLength());
                    Number(Options->ValidateFieldIsReadOnly() ? 1 : 0);
                    Number(Options->ValidateFloatMaxDec());
                    Number(Options->ValidateFloatSigned() ? 1 : 0);
                    Number(Options->ValidateFloatExponent() ? 1 : 0);
                }
            } else if (auto* Label = dynamic_cast<TQClass_MaskItem_Label*>(Item)) {
                Add(LabelText(*Label));
            } else if (auto* Radio = dynamic_cast<TQClass_MaskItem_Radio*>(Item)) {
                Add(Radio->LabelLocalizeStrings()->BuildIPString(DataInputLanguage, QString()));
            } else if (auto* Button = dynamic_cast<TQClass_MaskItem_Button*>(Item)) {
                Add(Button->LabelLocalizeStrings()->BuildIPString(DataInputLanguage, QString()));
            }
        }
    }
    return Signature;
}

TQuarvoMaskEditor* TQuarvoMaskEditor::CreateQuarvoPanelDS(QWidget* AOwner, TQClass_TableStructure* AStructure,
                                                          TQClass_Record* ARecord, const QString& ATableDescriptor,
                                                          TQClass_Mask* AInputMask, bool AEditAllowed, bool ASetFocus) {
    const bool WasVisible = AOwner->isVisible();
    // Qt does not show a child that is added to a visible parent. Hiding the owner first means
    // that showing it again also shows the editor, and that the controls are not seen while they
    // are being built.
    AOwner->hide();
    auto* Editor = new TQuarvoMaskEditor(AOwner);
    Editor->SpecialStructure = AStructure;
    Editor->AttributeRecord = ARecord;
    try {
        Editor->Initalize(nullptr, TTITEdType::MSKEdSingleRecord, ATableDescriptor, AInputMask, AEditAllowed);
        int Horz = 0;
        int Vert = 0;
        // The ranges matter to an owner that scrolls; here the call is made for the placement
        // alone and both values are dropped.
        Editor->DoResize(AOwner->width(), AOwner->height(), Horz, Vert);
    } catch (...) {
        // A failed build leaves no half-made child in the owner, which gets back the visibility it
        // had; the caller sees the exception.
        delete Editor;
        AOwner->setVisible(WasVisible);
        throw;
    }
    // An embedded owner is shown again; a window of its own keeps the visibility it had.
    if (AOwner->parentWidget())
        AOwner->show();
    else
        AOwner->setVisible(WasVisible);
    Editor->ShowData(AEditAllowed && ASetFocus);
    return Editor;
}

TQuarvoMaskEditor* TQuarvoMaskEditor::CreateQuarvoPanelDS(QWidget* AOwner, TQClass_Record* ARecord, bool AEditAllowed,
                                                          bool ASetFocus) {
    // The table is looked for two levels above the record first, then directly above it. A record
    // that belongs to no table gives a null result and no editor.
    auto* Table = dynamic_cast<TQClass_Table*>(ARecord->ParentQuarvo ? ARecord->ParentQuarvo->ParentQuarvo : nullptr);
    if (!Table) Table = dynamic_cast<TQClass_Table*>(ARecord->ParentQuarvo);
    if (!Table) return nullptr;
    // The mask may be null; the editor is then created without pages.
    TQClass_Mask* Mask =
        QuarvoInputMaskRegistration ? QuarvoInputMaskRegistration->LoadQuarvoMask(Table->TableDescriptor()) : nullptr;
    return CreateQuarvoPanelDS(AOwner, Table->TableStructure(), ARecord, Table->TableDescriptor(), Mask, AEditAllowed,
                               ASetFocus);
}

// Decides whether CreateTabs makes input controls at all. Single records and ground descriptions
// work on AttributeRecord and need no object.
bool TQuarvoMaskEditor::HasData() const {
    if (EdType == TTITEdType::MSKEdSingleRecord || EdType == TTITEdType::MSKEdGroundDescription)
        return AttributeRecord != nullptr;
    return QuarvoObject != nullptr;
}

// General data, single records and ground descriptions are edited through the editor's own table;
// the other types use the object's table directly. The result is null without an object or when
// the descriptor is not found, and callers test for it.
TQClass_Table* TQuarvoMaskEditor::DataTable() const {
    switch (EdType) {
    case TTITEdType::MSKEdGeneralData:
    case TTITEdType::MSKEdSingleRecord:
    case TTITEdType::MSKEdGroundDescription:
        return FMaskEditTable.get();
    default:
        return QuarvoObject ? QuarvoObject->TABLES_FindTable(FTableDescriptor) : nullptr;
    }
}

// For single records and ground descriptions the index plays no part. For general data an index at
// or beyond the record count gives null, as after a table was left empty.
TQClass_Record* TQuarvoMaskEditor::CurrentRecord() const {
    if (EdType == TTITEdType::MSKEdSingleRecord || EdType == TTITEdType::MSKEdGroundDescription) return AttributeRecord;
    if (EdType == TTITEdType::MSKEdGeneralData) {
        const TQClass_Table* Table = DataTable();
        return Table && FCurrentRecordIndex < Table->RecordCount() ? Table->GetRecord(FCurrentRecordIndex) : nullptr;
    }
    return LayerRecord(FCurrentRecordIndex);
}

TQClass_TableStructure* TQuarvoMaskEditor::EditTableStructure() const {
    const TQClass_Table* Table = DataTable();
    return Table ? Table->TableStructure() : nullptr;
}

// A new table is made for each type, so nothing is left of an earlier object. For types whose data
// lie in the object's table it stays empty, and DataTable does not return it.
void TQuarvoMaskEditor::CreateEditTable() {
    FMaskEditTable = CreateRuntime<TQClass_Table>();
    if (EdType == TTITEdType::MSKEdGeneralData && QuarvoObject) {
        QuarvoObject->GENDATA_BuildTableStructure(FMaskEditTable->TableStructure());
        BuildGeneralDataRecord();
    } else if ((EdType == TTITEdType::MSKEdSingleRecord || EdType == TTITEdType::MSKEdGroundDescription) &&
               SpecialStructure) {
        FMaskEditTable->TableStructure()->AssignClass(SpecialStructure);
    }
}

void TQuarvoMaskEditor::BuildGeneralDataRecord() {
    if (!QuarvoObject || !FMaskEditTable) return;
    // Clearing first keeps the table at one record, at index 0, however often the record is
    // rebuilt.
    FMaskEditTable->TableData()->Clear();
    TQClass_Record* Record = FMaskEditTable->AppendRecord();
    QuarvoObject->GENDATA_BuildRecord(FMaskEditTable.get(), Record);
}

void TQuarvoMaskEditor::BindMask() {
    if (!FInputMask) return;
    // The mask's validation (required fields, pictures, ranges, dictionaries) goes into the field definitions of
    // the edited table, where the table's own checks find it. A site object's table that shares its object type's
    // structure takes its own copy first: the type's definitions, which every object of the type shares, stay as
    // they are.
    if (TQClass_Table* Table = DataTable(); Table && Table->SharesTableStructure()) Table->OwnTableStructure();
    // The structure is fetched after the step above, as OwnTableStructure may have replaced the
    // one that was shared; a pointer taken earlier would lead the mask's validation into the
    // type's definitions.
    TQClass_TableStructure* Structure = EditTableStructure();
    for (int p = 0; p < FInputMask->MaskPages()->Count(); ++p) {
        TQClass_MaskPage* Page = FInputMask->MaskPages()->Page(p);
        Page->CreateEditInfo(Structure);
        for (TMaskItem_Edit_Enumerator It = Page->GetEnumerator(); It.MoveNext();)
            Page->PrepareValidationOptions(Structure, It.Current());
    }
    // The customer edit procedure works out its fields on every change, not only when they are left.
    if (Structure && QuarvoObject && QuarvoObject->RUNTIME_LocEditROTEX())
        Structure->GetFieldDefs()->PrepareROTEXValidateImmediateChange();
}

void TQuarvoMaskEditor::CreateTabs() {
    ScopedValue<bool> Guard(FInCreateTabs, true);
    // The map describes the controls of this build alone; entries of an earlier one would make
    // CanRefillFor count wrongly.
    FBuiltControls.clear();
    if (!FInputMask) return;
    for (int p = 0; p < FInputMask->MaskPages()->Count(); ++p) {
        TQClass_MaskPage* Page = FInputMask->MaskPages()->Page(p);
        TQuarvoTabSheet* Sheet = AddPage(Page->CaptionLocalizeStrings()->BuildIPString(DataInputLanguage, QString()));
        // In Qt the later sibling lies on top, so bevels and labels come first and the input
        // controls are not covered by a frame drawn around them.
        CreateStaticItems(*Page, p, *Sheet);
        if (HasData()) CreateEditControls(*Page, *Sheet);
    }
    if (count() > 0) setCurrentIndex(0);
}

// Puts the unit symbol of the label's field in place of the marker: "Depth [$%U$]" becomes "Depth
// [m]" where the symbol is m. Without a field name, or with a field the structure lacks, the
// marker stays in the text. Backslashes stay too, and callers turn them into line breaks.
QString TQuarvoMaskEditor::LabelText(const TQClass_MaskItem_Label& AItem) const {
    QString Text = AItem.LabelLocalizeStrings()->BuildIPString(DataInputLanguage, QString());
    const TQClass_TableStructure* Structure = EditTableStructure();
    if (!AItem.Field_Name().isEmpty() && Structure)
        if (const TQClass_FieldDef* Field = Structure->GetFieldDefs()->FindFieldDef(AItem.Field_Name()))
            Text.replace(QStringLiteral("$%U$"),
                         Field->GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, CurrentUnitSystem));
    return Text;
}

void TQuarvoMaskEditor::SetLabelText(TQuarvoLabel& AControl, const TQClass_MaskItem_Label& AItem, bool APlace) const {
    const QString Text = LabelText(AItem);
    // A backslash divides the text into lines: "Upper\Lower" gets twice the text height and a line
    // break. When APlace is false, a text without one keeps the geometry it has, and a text with
    // one is placed again for the doubled height.
    const bool TwoLines = Text.contains(QLatin1Char('\\'));
    if (APlace || TwoLines) {
        const bool Scaled = FInputMask->ShouldScale();
        const QRect Bounds =
            MaskGeometry::Label(ItemRect(AItem), MaskGeometry::TextHeight(FInputMask->MaskFontSize()), TwoLines);
        AControl.setGeometry(MaskGeometry::AdjustScaledLabel(MaskGeometry::Scaled(Bounds, Scaled), Scaled));
    }
    AControl.SetCaption(QString(Text).replace(QLatin1Char('\\'), QLatin1Char('\n')));
}

void TQuarvoMaskEditor::LanguageChanged() {
    if (!FInputMask) return;
    // The second condition covers an editor that has fewer tabs than the mask has pages, as
    // setTabText needs an existing tab.
    for (int p = 0; p < FInputMask->MaskPages()->Count() && p < count(); ++p) {
        const TQClass_MaskPage* Page = FInputMask->MaskPages()->Page(p);
        setTabText(p, Page->CaptionLocalizeStrings()->BuildIPString(DataInputLanguage, QString()));
        for (int i = 0; i < Page->MaskItems()->Count(); ++i) {
            TQ_Quarvo* Item = Page->MaskItem(i);
            if (auto* Radio = dynamic_cast<TQClass_MaskItem_Radio*>(Item)) {
                if (auto* Control = qobject_cast<QRadioButton*>(Radio->RadioComponent))
                    Control->setText(Radio->LabelLocalizeStrings()->BuildIPString(DataInputLanguage, QString()));
            } else if (auto* Button = dynamic_cast<TQClass_MaskItem_Button*>(Item)) {
                if (auto* Control = qobject_cast<QPushButton*>(Button->ButtonComponent))
                    Control->setText(Button->LabelLocalizeStrings()->BuildIPString(DataInputLanguage, QString()));
            } else if (auto* Label = dynamic_cast<TQClass_MaskItem_Label*>(Item); Label && !Label->IsVarText()) {
                if (auto* Control = qobject_cast<TQuarvoLabel*>(Label->LabelComponent))
                    SetLabelText(*Control, *Label, false);
            }
        }
    }
    // Long texts depend on the language: the combos get their lists anew, the dictionary fields their display forms.
    for (int p = 0; p < FInputMask->MaskPages()->Count(); ++p)
        for (TMaskItem_Edit_Enumerator It = FInputMask->MaskPages()->Page(p)->GetEnumerator(); It.MoveNext();) {
            TQClass_MaskItem_Edit& Item = *It.Current();
            // An item without a field gets TVQC_Multi, which is none of the three input types that
            // are shown again below.
            const TVAL_InpFldType Input =
                Item.EditFieldDef ? Item.EditFieldDef->DictionaryInputType() : TVAL_InpFldType::TVQC_Multi;
            if (Item.ValidationType() == TVAL_VType::VDictComboV) {
                // What has been typed goes into the record first, because the new list and the
                // display text from the record would otherwise replace it.
                if (FInEditMode) CommitField(Item, false);
                RefillDictionaryCombo(Item);
                ShowFieldEverywhere(Item);
            } else if (Input == TVAL_InpFldType::TVQK_Single || Input == TVAL_InpFldType::TVQK_SingleNorm ||
                       Input == TVAL_InpFldType::TVQK_Multi) {
                ShowFieldEverywhere(Item);
            }
        }
    // Variable labels were left out of the loop above and get their texts here.
    RefreshVarLabels(-1);
    if (OnLayerPreview && CurrentRecord()) OnLayerPreview(DataTable(), CurrentRecord(), -1);
}

void TQuarvoMaskEditor::SpellCheckChanged(bool AValue) {
    if (!FInputMask) return;
    // The checker hands over a wrapped sender; the lambda takes the editor out of it before
    // calling EditSpellCheck. Each of the three editor classes below gets the same handler, and
    // fields that do not support spell checking are passed over.
    const TQ_EditSpellCheck Handler = [this](TObject* ASender, TQuarvoEditSpellChecker& AChecker) {
        if (const auto* Sender = dynamic_cast<const TQuarvoCxEditSender*>(ASender))
            EditSpellCheck(Sender->Editor(), AChecker);
    };
    for (int p = 0; p < FInputMask->MaskPages()->Count(); ++p)
        for (TMaskItem_Edit_Enumerator It = FInputMask->MaskPages()->Page(p)->GetEnumerator(); It.MoveNext();) {
            if (!It.Current()->EditFieldDef || !It.Current()->EditFieldDef->SupportSpellChecker()) continue;
            QObject* Control = It.Current()->EditComponent;
            if (auto* Button = qobject_cast<TQuarvoPxButtonEdit*>(Control))
                Button->SpellCheckChanged(AValue, Handler);
            else if (auto* Combo = qobject_cast<TQuarvoPxComboBox*>(Control))
                Combo->SpellCheckChanged(AValue, Handler);
            else if (auto* Numeric = qobject_cast<TQuarvoCxNumericEdit*>(Control))
                Numeric->SpellCheckChanged(AValue, Handler);
        }
}

// Two passes over the items: the first builds bevels, labels, radio buttons and buttons, the
// second marks input items without a field. Each built label, radio button and button is entered
// both on its mask item and in FBuiltControls, and CanRefillFor compares the two; bevels are in
// neither.
void TQuarvoMaskEditor::CreateStaticItems(TQClass_MaskPage& APage, int APageIndex, TQuarvoTabSheet& ASheet) {
    ASheet.BeginUpdate();
    const int FontSize = FInputMask->MaskFontSize();
    const bool Scaled = FInputMask->ShouldScale();
    const int H = MaskGeometry::TextHeight(FontSize);
    const int Items = APage.MaskItems()->Count();
    for (int i = 0; i < Items; ++i) {
        TQ_Quarvo* Item = APage.MaskItem(i);
        if (auto* Bevel = dynamic_cast<TQClass_MaskItem_Bevel*>(Item)) {
            auto* Control = new TQuarvoBevel(&ASheet);
            Control->setFrameStyle(QFrame::Box | QFrame::Sunken);
            Control->setGeometry(MaskGeometry::Scaled(ItemRect(*Bevel), Scaled));
        } else if (auto* Label = dynamic_cast<TQClass_MaskItem_Label*>(Item)) {
            const QRect R = ItemRect(*Label);
            // The frame is a control of its own, made before the label so that it lies beneath it,
            // and covers the whole item, while the label is set in a little. Border 1 is sunken,
            // any other value but 0 raised.
            if (Label->Border() != 0) {
                auto* Frame = new TQuarvoBevel(&ASheet);
                Frame->setFrameStyle(QFrame::Panel | (Label->Border() == 1 ? QFrame::Sunken : QFrame::Raised));
                Frame->setGeometry(MaskGeometry::Scaled(R, Scaled));
            }
            auto* Control = new TQuarvoLabel(&ASheet);
            Control->SetAutoSize(false);
            // Page 0 and item 3 give "L03S". The digits have no separator, so such a name
            // identifies a control within its own page; PageControl searches one sheet at a time.
            Control->setObjectName(QStringLiteral("L%1%2S").arg(APageIndex).arg(i));
            Control->SetMaskEditStyles(MaskFontName, FontSize, TColorToQColor(Label->Font()->FontColor()));
            const TQClass_Font* Font = Label->Font();
            Control->SetFontClassAlignment(Font->TextAlignLeft(), Font->TextAlignCenter(), Font->TextAlignRight());
            if (Label->IsVarText()) {
                Control->SetWordWrap(true);
                Control->setGeometry(
                    MaskGeometry::AdjustScaledLabel(MaskGeometry::Scaled(MaskGeometry::VarLabel(R), Scaled), Scaled));
                Control->SetCaption(LabelText(*Label).replace(QLatin1Char('\\'), QLatin1Char('\n')));
            } else {
                SetLabelText(*Control, *Label, true);
            }
            Label->LabelComponent = Control;
            FBuiltControls.insert(static_cast<const TQ_Quarvo*>(Label), Control);
        } else if (auto* Radio = dynamic_cast<TQClass_MaskItem_Radio*>(Item)) {
            auto* Control = new TQuarvoRadioButton(&ASheet);
            SetMaskFont(Control, FontSize);
            Control->setGeometry(MaskGeometry::Scaled(MaskGeometry::Radio(ItemRect(*Radio), H), Scaled));
            Control->setObjectName(QStringLiteral("R%1").arg(Radio->RadioID()));
            Control->setText(Radio->LabelLocalizeStrings()->BuildIPString(DataInputLanguage, QString()));
            Control->setChecked(Radio->Checked());
            Control->setEnabled(FInEditMode);
            Radio->RadioComponent = Control;
            FBuiltControls.insert(static_cast<const TQ_Quarvo*>(Radio), Control);
        } else if (auto* Button = dynamic_cast<TQClass_MaskItem_Button*>(Item)) {
            auto* Control = new QPushButton(&ASheet);
            SetMaskFont(Control, FontSize);
            Control->setGeometry(MaskGeometry::Scaled(MaskGeometry::Button(ItemRect(*Button), H), Scaled));
            Control->setObjectName(QStringLiteral("B%1").arg(Button->ButtonID()));
            Control->setText(Button->LabelLocalizeStrings()->BuildIPString(DataInputLanguage, QString()));
            Control->setEnabled(FInEditMode);
            Button->ButtonComponent = Control;
            FBuiltControls.insert(static_cast<const TQ_Quarvo*>(Button), Control);
        }
    }
    // Input fields whose field the structure lacks are marked and get no control.
    for (int i = 0; i < Items; ++i) {
        auto* Edit = dynamic_cast<TQClass_MaskItem_Edit*>(APage.MaskItem(i));
        // This needs the bindings made by BindMask: before it, bound fields would be marked as
        // well.
        if (!Edit || Edit->EditFieldDef) continue;
        auto* Frame = new TQuarvoBevel(&ASheet);
        Frame->setObjectName(QStringLiteral("MissingField"));
        Frame->setFrameStyle(QFrame::Box | QFrame::Raised);
        Frame->setGeometry(MaskGeometry::Scaled(MaskGeometry::MissingField(ItemRect(*Edit)), Scaled));
    }
    ASheet.EndUpdate();
}

// Chooses the control class by the validation type of the mask item and sets what belongs to that
// class; geometry, font and length follow in CreateEditControls. AItem must be bound, as its field
// is read at once. The result is null for a type without a control, and the caller then skips the
// item.
QWidget* TQuarvoMaskEditor::CreateEditControl(TQClass_MaskItem_Edit& AItem, TQuarvoTabSheet& ASheet) {
    TQClass_FieldDef* Field = AItem.EditFieldDef;
    const TQClass_FieldValidate* Options = Field->ValidateOptions();
    switch (AItem.ValidationType()) {
    case TVAL_VType::VNoV:
        if (AItem.Multiline()) {
            auto* Memo = new TQuarvoMemo(&ASheet);
            Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            return Memo;
        } else {
            auto* Edit = new TQuarvoPxTextEdit(&ASheet);
            Edit->SetEditOnce(Field->EditOnce);
            return Edit;
        }
    case TVAL_VType::VPxPV: {
        // The item only says that there is a picture; the type in the field's own options decides
        // between a date edit, one with time, and a masked edit.
        const TVAL_VType FieldType = Options ? Options->ValidateType() : TVAL_VType::VNoV;
        if (FieldType == TVAL_VType::VPxDate || FieldType == TVAL_VType::VPxDateTime) {
            auto* Edit = new TQuarvoDateEdit(&ASheet);
            if (FieldType == TVAL_VType::VPxDateTime) Edit->AsDateTime();
            return Edit;
        }
        auto* Edit = new TQuarvoCxMaskEdit(&ASheet);
        if (Options) Edit->SetEditMask(Options->ValidatePicture());
        return Edit;
    }
    case TVAL_VType::VRangeV: {
        auto* Edit = new TQuarvoNumericEdit(&ASheet);
        // A range field takes whole numbers, hence no decimals.
        Edit->Properties().SetDecimals(0);
        return Edit;
    }
    case TVAL_VType::VStrLV:
        return new TQuarvoPxTextEdit(&ASheet);
    case TVAL_VType::VRealV: {
        auto* Edit = new TQuarvoNumericEdit(&ASheet);
        if (Options) {
            Edit->Properties().SetDecimals(Options->ValidateFloatMaxDec());
            Edit->Properties().SetSigned(Options->ValidateFloatSigned());
            Edit->Properties().SetExponent(Options->ValidateFloatExponent());
        }
        Edit->Properties().SetGeneral(Field->EditFullDecimals());
        return Edit;
    }
    case TVAL_VType::VDictV:
        // The button opens the dictionary search, so a field that the mask disables gets a plain
        // text edit.
        if (AItem.Enabled()) return new TQuarvoPxButtonEdit(&ASheet);
        return new TQuarvoPxTextEdit(&ASheet);
    case TVAL_VType::VDictComboV: {
        auto* Combo = new TQuarvoPxComboBox(&ASheet);
        // The dictionary's long texts follow the empty first line when the data are shown.
        TStringList Lines;
        Lines.Add(QString());
        Combo->SetItems(Lines);
        return Combo;
    }
    default:
        return nullptr;
    }
}

namespace {

// A memo takes no more than ALength characters: what goes beyond is taken off before the caret, where it was typed
// or pasted, before the field's own change handler sees the text.
void LimitMemoLength(QPlainTextEdit& AMemo, int ALength) {
    QObject::connect(&AMemo, &QPlainTextEdit::textChanged, &AMemo, [&AMemo, ALength] {
        // With a limit of 10, a text of 13 and the caret at 8, the excess is 3 and the characters
        // before the caret go, leaving it at 5. With the caret at 2 there are too few before it,
        // so the last 3 of the text go.
        const int Excess = int(AMemo.toPlainText().size()) - ALength;
        if (Excess <= 0) return;
        QTextCursor Cursor = AMemo.textCursor();
        if (Cursor.position() < Excess) Cursor.movePosition(QTextCursor::End);
        Cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, Excess);
        // The removal sends textChanged again; the nested call finds no excess and returns, so
        // there is no endless loop.
        Cursor.removeSelectedText();
        AMemo.setTextCursor(Cursor);
    });
}

} // namespace

void TQuarvoMaskEditor::CreateEditControls(TQClass_MaskPage& APage, TQuarvoTabSheet& ASheet) {
    ASheet.BeginUpdate();
    const int FontSize = FInputMask->MaskFontSize();
    const bool Scaled = FInputMask->ShouldScale();
    const TQClass_FieldDefs* Fields = EditTableStructure() ? EditTableStructure()->GetFieldDefs() : nullptr;
    for (TMaskItem_Edit_Enumerator It = APage.GetEnumerator(); It.MoveNext();) {
        TQClass_MaskItem_Edit* Item = It.Current();
        QWidget* Control = CreateEditControl(*Item, ASheet);
        if (!Control) continue;
        const TQClass_FieldValidate* Options = Item->EditFieldDef->ValidateOptions();
        Control->setGeometry(MaskGeometry::Scaled(ItemRect(*Item), Scaled));
        SetMaskFont(Control, FontSize);
        // 0 stands for no limit. A picture governs its own length, so it gets none; joined fields
        // share one control and take their joint length; other fields take the maximum of their
        // options.
        const int Length = Item->ValidationType() == TVAL_VType::VPxPV ? 0
                           : Item->JoinFields() && Fields   ? Fields->JoinedMemoLength(Item->FieldName())
                           : Options                        ? Options->ValidateMaxLength()
                                                            : 0;
        auto* Combo = qobject_cast<QComboBox*>(Control);
        // A combo has a line edit only while it is editable.
        if (Combo && Combo->lineEdit() && Length > 0) Combo->lineEdit()->setMaxLength(Length);
        if (auto* Line = qobject_cast<QLineEdit*>(Control)) {
            if (Length > 0) Line->setMaxLength(Length);
            if (Options && Options->ValidateFieldIsReadOnly()) Line->setReadOnly(true);
            if (auto* Text = qobject_cast<TQuarvoCxTextEdit*>(Line); Text && Options)
                Text->Properties().SetCharCase(Options->GetInputCharCase());
        } else if (auto* Memo = qobject_cast<QPlainTextEdit*>(Control)) {
            if (Options && Options->ValidateFieldIsReadOnly()) Memo->setReadOnly(true);
            if (Length > 0) LimitMemoLength(*Memo, Length);
        }
        if (!Item->DictionaryError.isEmpty()) {
            Control->setToolTip(Item->DictionaryError);
            Control->setToolTipDuration(-1);
        }
        // The tag leads from the control back to its mask item; KeyDown casts it back. It is set
        // before ConnectEditControl, so the item is in place when the first signal comes.
        SetTag(Control, reinterpret_cast<qintptr>(Item));
        Item->EditComponent = Control;
        FBuiltControls.insert(static_cast<const TQ_Quarvo*>(Item), Control);
        ConnectEditControl(Control);
    }
    ASheet.EndUpdate();
}

// The size comes from the mask and not from the window; both ranges are returned so the caller can
// set up scrolling. With a range of 800 in a width of 1000 the left edge is at 100; in a width of
// 700 it is at 0. The top margin of 20 is given when the height has room to spare.
void TQuarvoMaskEditor::DoResize(int NewWidth, int NewHeight, int& AHorzRange, int& AVertRange) {
    const int W = FInputMask ? FInputMask->DisplayWidth() : 506;
    const int H = FInputMask ? FInputMask->DisplayHeight() + 1 : 282;
    AHorzRange = int(std::lround(W * MaskDisplayFactor));
    AVertRange = int(std::lround(H * MaskDisplayFactor));
    const int Left = NewWidth > AHorzRange ? (NewWidth - AHorzRange) / 2 : 0;
    const int Top = NewHeight > AVertRange ? 20 : 0;
    setGeometry(Left, Top, AHorzRange, AVertRange);
}

// An index outside the pages is ignored. The flag covers the page change and the focus move, so
// validation does not stop a switch that the program asks for.
void TQuarvoMaskEditor::SwitchToMask(int APageIndex, bool AFocusFirstField) {
    if (APageIndex < 0 || APageIndex >= count()) return;
    ScopedValue<bool> Guard(FSkipValidation, true);
    setCurrentIndex(APageIndex);
    if (AFocusFirstField) FocusFirstEditEntry();
}

bool TQuarvoMaskEditor::FocusFirstEditEntry() {
    if (!FInputMask) return false;
    const TQClass_MaskPage* Page = FInputMask->MaskPages()->Page(currentIndex());
    if (!Page) return false;
    for (TMaskItem_Edit_Enumerator It = Page->GetEnumerator(); It.MoveNext();) {
        auto* Control = qobject_cast<QWidget*>(It.Current()->EditComponent);
        if (!Control || !Control->isEnabled()) continue;
        // A read-only line can be enabled but takes no input, so the search goes on to the next
        // field.
        if (auto* Line = qobject_cast<QLineEdit*>(Control); Line && Line->isReadOnly()) continue;
        ScopedValue<bool> Guard(FSkipValidation, true);
        Control->setFocus();
        return true;
    }
    return false;
}

// Fills the input controls of all pages from the current record and sets the radio buttons, with
// FInSetDataToControls raised so that the change signals are not taken for typing.
void TQuarvoMaskEditor::ShowRecordTexts() {
    ScopedValue<bool> Guard(FInSetDataToControls, true);
    const TQClass_Record* Record = CurrentRecord();
    const TQClass_Table* Table = DataTable();
    // Without a current record the fields keep their texts.
    for (int p = 0; Record && Table && FInputMask && p < FInputMask->MaskPages()->Count(); ++p)
        for (TMaskItem_Edit_Enumerator It = FInputMask->MaskPages()->Page(p)->GetEnumerator(); It.MoveNext();) {
            auto* Control = qobject_cast<QWidget*>(It.Current()->EditComponent);
            if (!Control) continue;
            // The list is filled before the text is set, so that the refill cannot replace the
            // text shown for the record.
            if (It.Current()->ValidationType() == TVAL_VType::VDictComboV) RefillDictionaryCombo(*It.Current());
            const int Index = Table->FindFieldIndex(It.Current()->FieldName());
            // A field the table lacks has index -1 and is shown empty.
            SetControlText(Control, Index >= 0 ? Table->Edit_ContentToDisplayControl(Record, Index) : QString());
        }
    SetRadioButtons();
}

// The enabled states come before the focus, because FocusFirstEditEntry passes over disabled
// controls. The two callbacks come last and find the controls already filled.
void TQuarvoMaskEditor::ShowData(bool ASetFocus) {
    ShowRecordTexts();
    UpdateEnabledStates();
    if (ASetFocus) FocusFirstEditEntry();
    RefreshVarLabels(-1);
    if (OnLayerPreview && CurrentRecord()) OnLayerPreview(DataTable(), CurrentRecord(), -1);
    if (OnFocusedRecordChanged) OnFocusedRecordChanged(DataTable(), CurrentRecord(), -1);
}

void TQuarvoMaskEditor::SetEditMode(bool AEditMode, bool AWithSetFocus) {
    // Setting the same mode again does nothing, so the focus is not moved either.
    if (AEditMode == FInEditMode) return;
    FInEditMode = AEditMode;
    SetRadioButtons();
    UpdateEnabledStates();
    if (AWithSetFocus && AEditMode) FocusFirstEditEntry();
}

void TQuarvoMaskEditor::UpdateEnabledStates() {
    // Without a current record the input controls keep their states; the buttons are updated in
    // either case.
    if (CurrentRecord() && FInputMask)
        for (int p = 0; p < FInputMask->MaskPages()->Count(); ++p)
            for (TMaskItem_Edit_Enumerator It = FInputMask->MaskPages()->Page(p)->GetEnumerator(); It.MoveNext();)
                if (auto* Control = qobject_cast<QWidget*>(It.Current()->EditComponent))
                    Control->setEnabled(ItemEditable(*It.Current()));
    UpdateButtonStates();
}

// True means the key has been dealt with; on false keyPressEvent passes it on to the page control.
// An editor without pages takes no key. The branches are tried in order, so paging and F3 work
// whichever control has the focus, while the later ones need a focused input field.
bool TQuarvoMaskEditor::KeyDown(int AKey, Qt::KeyboardModifiers AShift) {
    if (count() == 0) return false;
    const bool Ctrl = AShift & Qt::ControlModifier;
    if ((AKey == Qt::Key_PageDown || AKey == Qt::Key_PageUp) && !Ctrl) {
        const int Before = currentIndex();
        // The pages form a ring: of three pages, PageDown on index 2 gives 3 % 3 = 0, and PageUp
        // on index 0 gives (0 + 3 - 1) % 3 = 2.
        setCurrentIndex(AKey == Qt::Key_PageDown ? (Before + 1) % count() : (Before + count() - 1) % count());
        // With a single page, or when the change did not take effect, the focus stays where it
        // was.
        if (currentIndex() != Before) FocusFirstEditEntry();
        return true;
    }
    if (AKey == Qt::Key_F3 && !Ctrl) {
        CheckSyntax(true);
        return true;
    }
    QWidget* Focused = InputControlOf(focusWidget());
    TQClass_MaskItem_Edit* FocusedItem =
        Focused && isAncestorOf(Focused) ? reinterpret_cast<TQClass_MaskItem_Edit*>(GetTag(Focused)) : nullptr;
    // The tag counts only if the item points back at this very control; the item may since have
    // been given the control of another editor of the same mask.
    if (FocusedItem && FocusedItem->EditComponent != Focused) FocusedItem = nullptr;
    if (Ctrl && QuarvoConfig && QuarvoConfig->GetConfigSystem() && AKey == VkToQtKey(QuarvoConfig->GetConfigSystem()->LongHelpShortCut)) {
        if (FInEditMode && FocusedItem) {
            const QString Help = FocusedItem->LongHelpLocalizeStrings()->BuildIPString(DataInputLanguage, QString());
            if (!Help.isEmpty()) {
                const int Index = DataTable() ? DataTable()->FindFieldIndex(FocusedItem->FieldName()) : -1;
                QString Caption = Index >= 0 ? DataTable()->TableStructure()->GetFieldDefs()->GetFieldLongName(Index)
                                             : QString();
                if (Caption.isEmpty()) Caption = FocusedItem->FieldName();
                MsgDlg(Help, Caption, TMsgDlgType::mtInformation);
            }
        }
        // The shortcut is used up even when there is no help text or no focused field.
        return true;
    }
    if (AShift == Qt::NoModifier && FocusedItem && AKey == Qt::Key_F2) {
        // F2 searches the dictionary of a button edit and drops down the list of a combo or a date edit.
        if (qobject_cast<TQuarvoPxButtonEdit*>(Focused))
            DictionarySearch(*FocusedItem);
        else if (auto* Combo = qobject_cast<QComboBox*>(Focused))
            Combo->showPopup();
        else if (auto* Date = qobject_cast<TQuarvoCxDateEdit*>(Focused))
            Date->DropDown();
        else
            return false;
        return true;
    }
    if (AShift == Qt::NoModifier && AKey == Qt::Key_F6 && qobject_cast<TQuarvoPxButtonEdit*>(Focused)) {
        SEP3Tree(false);
        return true;
    }
    if (AShift == Qt::NoModifier && FocusedItem && FInEditMode) {
        if (AKey == Qt::Key_Delete && FocusedItem->EditFieldDef &&
            FocusedItem->EditFieldDef->DictionaryInputType() == TVAL_InpFldType::TVQK_Multi) {
            // The whole code list goes; the key itself is passed on.
            if (auto* Line = qobject_cast<QLineEdit*>(Focused)) Line->clear();
            // The emptied line is committed at once. False is returned so that the control also
            // handles the key in its usual way.
            CommitField(*FocusedItem, false);
            return false;
        }
        if (AKey == Qt::Key_Down && FocusedItem->SEPDictionary)
            if (auto* Line = qobject_cast<QLineEdit*>(Focused)) {
                // The caret ends between the brackets: "A" with the caret at 1 becomes "A()" with
                // the caret at 3, then 2.
                Line->insert(QStringLiteral("()"));
                Line->setCursorPosition(Line->cursorPosition() - 1);
                Line->setModified(true);
                return true;
            }
    }
    if ((AKey == Qt::Key_Return || AKey == Qt::Key_Enter) && FInEditMode) {
        QWidget* Focus = focusWidget();
        auto* Item = Focus && isAncestorOf(Focus) ? reinterpret_cast<TQClass_MaskItem_Edit*>(GetTag(Focus)) : nullptr;
        // In a memo, Enter belongs to the text and starts a new line, so it is passed on.
        if (!Item || Item->EditComponent != Focus || qobject_cast<QPlainTextEdit*>(Focus)) return false;
        QString Text = qobject_cast<QLineEdit*>(Focus) ? qobject_cast<QLineEdit*>(Focus)->text() : QString();
        // The check comes before the commit, so a rejected text does not reach the record. The
        // page and item are noted for the message, and true keeps Enter from doing anything else.
        if (!ValidateField(*Item, Text)) {
            FValidInfo.MaskPageIdx = currentIndex();
            FValidInfo.MaskEntryIdx = ItemIndexOnPage(currentIndex(), *Item);
            ShowErrorFieldAndMsg();
            return true;
        }
        CommitField(*Item, false);
        // When there is no next control, the focus stays on the field just committed.
        if (QWidget* Next = NextEditControl(Focus, false)) Next->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

void TQuarvoMaskEditor::keyPressEvent(QKeyEvent* Event) {
    if (KeyDown(Event->key(), Event->modifiers())) {
        Event->accept();
        return;
    }
    TQuarvoPageControl::keyPressEvent(Event);
}

QWidget* TQuarvoMaskEditor::PageControl(int APageIndex, const QString& AName) const {
    const QWidget* Sheet = widget(APageIndex);
    // Only direct children of the sheet are searched, so the inner widgets of a composite control
    // are not found by chance. An index outside the pages gives null.
    return Sheet ? Sheet->findChild<QWidget*>(AName, Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace quarvo
