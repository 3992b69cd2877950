// The input-mask editor's numbered buttons and radio buttons: the radio groups that some object types keep in a
// record's field, the strip conversion of customer coordinates, the enabled state of the buttons, and what a click
// on button N does (generated descriptions, media files, coordinates, the customer edit procedure).
#include "editors/objectdata/TQuarvoMaskEditor.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "editors/objectdata/QuarvoGaussKrueger.h"
#include "editors/objectdata/TDLG_GetCoordinates.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/Format.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/Q3BForm.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include <cmath>

namespace quarvo {

namespace {

// Compares without regard to case, so a descriptor matches however it is capitalised; an empty
// descriptor matches none of the lists used here.
bool IsOneOf(const QString& ADescriptor, std::initializer_list<const char*> ANames) {
    for (const char* Name : ANames)
        if (SameText(ADescriptor, QLatin1String(Name))) return true;
    return false;
}

// These types keep the choice in record field 7: empty means radio button 1, filled means radio
// button 2.
bool IsLayerRadioType(const QString& ADescriptor) { return IsOneOf(ADescriptor, {"TARVSD", "NIFASD"}); }
bool IsSourceClassType(const QString& ADescriptor) {
    return IsOneOf(ADescriptor, {"Q1SRCLAS", "Q3SRCLAS", "MESRCLAS", "R1SRCLAS"});
}
// For these types a radio click writes no choice into the record; it recommits the coordinate
// fields instead.
bool IsStripType(const QString& ADescriptor) { return IsOneOf(ADescriptor, {"ROTEXGEO", "KEVNHA"}); }

// Checks or clears a radio button; a checked button of an auto-exclusive group cannot be cleared otherwise.
void SetRadioChecked(QAbstractButton* AButton, bool AChecked) {
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so the flag is
    // lifted for the change and then put back to whatever it was.
    const bool Exclusive = AButton->autoExclusive();
    AButton->setAutoExclusive(false);
    AButton->setChecked(AChecked);
    AButton->setAutoExclusive(Exclusive);
}

// Requires a host as well as the scheme, so a plain file name, a drive path or "http:" with
// nothing behind it does not count as a web address.
bool IsWebAddress(const QString& AText) {
    const QUrl Url(AText, QUrl::StrictMode);
    return Url.isValid() && !Url.host().isEmpty() &&
           (SameText(Url.scheme(), QStringLiteral("http")) || SameText(Url.scheme(), QStringLiteral("https")));
}

} // namespace

// Reads the number behind a one-letter prefix: "B12" with prefix B gives 12, while "B", "b12" and
// "B1x" give -1. Callers treat any negative result as "not a numbered control".
int TQuarvoMaskEditor::ControlNumber(const QString& AName, QChar APrefix) {
    if (AName.size() < 2 || AName[0] != APrefix) return -1;
    bool Ok = false;
    // At most nine characters are read, so the value cannot overflow an int. The digit test below
    // is needed because toInt would also accept a sign, as in "B+5".
    const int Number = AName.mid(1, 9).toInt(&Ok);
    return Ok && Number >= 0 && AName.mid(1, 9).at(0).isDigit() ? Number : -1;
}

// Collects buttons page by page, looking at direct children of the page widgets; a button nested
// in another container is not found. Prefix R accepts radio buttons alone, any other prefix
// accepts everything but radio buttons, so a name with the wrong kind of widget is skipped.
QList<QAbstractButton*> TQuarvoMaskEditor::NumberedButtons(QChar APrefix) const {
    QList<QAbstractButton*> Found;
    for (int p = 0; p < count(); ++p)
        for (QAbstractButton* Button : widget(p)->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (ControlNumber(Button->objectName(), APrefix) >= 0 &&
                (APrefix == QLatin1Char('R')) == (qobject_cast<QRadioButton*>(Button) != nullptr))
                Found << Button;
    return Found;
}

void TQuarvoMaskEditor::ConnectNumberedButtons() {
    // Radio buttons share one handler that reads the checked states itself, whereas the other
    // buttons hand over their number. The lambda connections are not deduplicated, so a second
    // call for the same widgets would make every click run twice.
    for (QAbstractButton* Radio : NumberedButtons(QLatin1Char('R')))
        connect(Radio, &QAbstractButton::clicked, this, [this] { GuardedCall([this] { RadioButtonClick(); }); });
    for (QAbstractButton* Button : NumberedButtons(QLatin1Char('B'))) {
        const int Number = ControlNumber(Button->objectName(), QLatin1Char('B'));
        connect(Button, &QAbstractButton::clicked, this,
                [this, Number] { GuardedCall([this, Number] { MaskButtonClick(Number); }); });
    }
}

// ---- radio buttons

void TQuarvoMaskEditor::SetRadioButtons() {
    // State flows from the record into the mask items and from there to the widgets. Types outside
    // the two branches show what their mask items already hold.
    if (!FInputMask) return;
    const QString Descriptor = CurrentStructureDescriptor();
    const TQClass_Record* Record = CurrentRecord();
    TQClass_MaskItem_Radio* First = FInputMask->FindItem_Radio(1);
    TQClass_MaskItem_Radio* Second = FInputMask->FindItem_Radio(2);
    if (IsLayerRadioType(Descriptor) && ActLayerID == -1) {
        // Any text in field 7 selects radio button 2, not just the codes RadioButtonClick writes.
        // With no record, radio button 1 is selected.
        const bool V = Record && !Record->GetValue(7).isEmpty();
        if (First) First->SetChecked(!V);
        if (Second) Second->SetChecked(V);
    } else if (IsSourceClassType(Descriptor) && ActLayerID != -1) {
        const TQClass_TableStructure* Structure = EditTableStructure();
        const int Field = Structure ? Structure->GetPlotLayerFld() : -1;
        // Radio button 1 stands for "1" in the plot layer field and is also the default without a
        // record. A record with another value, or a structure without that field, selects radio
        // button 2.
        const bool V = !Record || (Field >= 0 && Record->GetValue(Field) == QLatin1String("1"));
        if (First) First->SetChecked(V);
        if (Second) Second->SetChecked(!V);
    }
    for (QAbstractButton* Radio : NumberedButtons(QLatin1Char('R'))) {
        const int Number = ControlNumber(Radio->objectName(), QLatin1Char('R'));
        // The limit keeps the cast to quint8 from wrapping: without it a control named R257 would
        // pick up the item of radio button 1.
        const TQClass_MaskItem_Radio* Item = Number <= 255 ? FInputMask->FindItem_Radio(quint8(Number)) : nullptr;
        if (!Item) continue;
        // Setting the state from code does not emit clicked, so this refresh does not run
        // RadioButtonClick and write back to the record.
        SetRadioChecked(Radio, Item->Checked());
        Radio->setEnabled(FInEditMode);
    }
}

// The radio button of the number on any page; none when the mask has no such control.
static QAbstractButton* RadioControl(const TQuarvoMaskEditor& AEditor, int ANumber) {
    // The first match in page order wins if two pages carry the same number.
    for (QAbstractButton* Radio : AEditor.NumberedButtons(QLatin1Char('R')))
        if (TQuarvoMaskEditor::ControlNumber(Radio->objectName(), QLatin1Char('R')) == ANumber) return Radio;
    return nullptr;
}

void TQuarvoMaskEditor::RadioButtonClick() {
    const QString Descriptor = CurrentStructureDescriptor();
    TQClass_Record* Record = CurrentRecord();
    // Reads the widget rather than the mask item, since the click has changed only the widget so
    // far. A missing radio button counts as unchecked.
    const auto Checked = [this](int ANumber) {
        const QAbstractButton* Radio = RadioControl(*this, ANumber);
        return Radio && Radio->isChecked();
    };
    if (IsLayerRadioType(Descriptor) && Record) {
        const QString Code = SameText(Descriptor, QStringLiteral("TARVSD")) ? QStringLiteral("63776")
                                                                            : QStringLiteral("507394");
        // Radio button 2 stores the code of the type, any other state clears the field; this is
        // the counterpart of the empty test in SetRadioButtons.
        Record->SetValue(7, Checked(2) ? Code : QString());
        Record->SetRecordState(TRecordState::trst_update);
        UpdateEnabledStates();
    } else if (IsSourceClassType(Descriptor) && Record) {
        const TQClass_TableStructure* Structure = EditTableStructure();
        const int Field = Structure ? Structure->GetPlotLayerFld() : -1;
        if (Field >= 0) Record->SetValue(Field, Checked(1) ? QStringLiteral("1") : QStringLiteral("0"));
        Record->SetRecordState(TRecordState::trst_update);
    } else if (IsStripType(Descriptor) && FInputMask) {
        TQClass_MaskItem_Edit* X = FInputMask->FindItem_Edit(QStringLiteral("XCOORD"));
        TQClass_MaskItem_Edit* Y = FInputMask->FindItem_Edit(QStringLiteral("YCOORD"));
        // Both coordinates are committed before the change of Y is announced, so that whatever
        // reacts to it finds the current pair and not one old value.
        if (X) CommitField(*X, false);
        if (Y) {
            CommitField(*Y, false);
            FieldContentChanged(*Y, false);
        }
    }
    // Runs for every type, including those no branch above handled. The record is fetched again
    // instead of reusing the pointer from the start of the click.
    if (OnLayerPreview) OnLayerPreview(DataTable(), CurrentRecord(), -1);
}

void TQuarvoMaskEditor::ConvertStripCoordinates() {
    if (!QuarvoObject) return;
    // Radio button 2 selects the three-degree source strip and radio button 3 the six-degree one.
    // If neither is checked the coordinates stay as they are; if both were, six degrees would win.
    const QAbstractButton* Three = RadioControl(*this, 2);
    const QAbstractButton* Six = RadioControl(*this, 3);
    const bool SixDegree = Six && Six->isChecked();
    if (!SixDegree && !(Three && Three->isChecked())) return;
    const double X = QuarvoObject->GENDATA_GetX();
    const double Y = QuarvoObject->GENDATA_GetY();
    // A pair this conversion wrote is already in the Bessel strip: committing it again must not move it again.
    if (X == FStripDoneX && Y == FStripDoneY) return;
    double OutX = 0;
    double OutY = 0;
    ConvertGaussKruegerDatum(false, SixDegree ? 6 : 3, 3, X, Y, OutX, OutY);
    // The rounded values are remembered because they are what the fields receive: 3456789.6 is
    // written as "3456790" and kept as 3456790.0, which the exact comparison above then matches.
    // They are set before the fields are written, so the guard already holds if a write leads back
    // here.
    FStripDoneX = double(std::lround(OutX));
    FStripDoneY = double(std::lround(OutY));
    QuarvoObject->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QString::number(std::lround(OutX)), true);
    QuarvoObject->GENDATA_SetFieldContent(QStringLiteral("YCOORD"), QString::number(std::lround(OutY)), true);
    // The object's fields are changed for every edit type, but the record is rebuilt and the two
    // edits are redrawn only while general data is edited.
    if (TQClass_Table* Table = DataTable(); Table && EdType == TTITEdType::MSKEdGeneralData)
        if (TQClass_Record* Record = CurrentRecord()) {
            QuarvoObject->GENDATA_BuildRecord(Table, Record);
            for (const char* Name : {"XCOORD", "YCOORD"})
                if (TQClass_MaskItem_Edit* Item = FInputMask ? FInputMask->FindItem_Edit(QLatin1String(Name)) : nullptr)
                    ShowFieldEverywhere(*Item);
        }
}

// ---- buttons

void TQuarvoMaskEditor::UpdateButtonStates() {
    // Later rules override earlier ones: edit mode is the base, then come the media page, PUSNSTV2
    // and last the customer types.
    if (!FInputMask) return;
    const QString Descriptor = CurrentStructureDescriptor();
    const bool Pus = SameText(Descriptor, QStringLiteral("PUSNSTV2"));
    const bool Customer = IsOneOf(Descriptor, {"KEVNHA", "ABDBSEP3"});
    const bool Procedure = Customer && QuarvoObject && QuarvoObject->RUNTIME_LocEditROTEX();
    bool CoordinateFocused = false;
    // Finds out whether the editor's focus widget is one of the two coordinate edits; this matters
    // for button 3 of the customer types.
    if (QWidget* Focus = focusWidget(); Focus && isAncestorOf(Focus) && FInputMask)
        for (const char* Name : {"XCOORD", "YCOORD"})
            if (const TQClass_MaskItem_Edit* Item = FInputMask->FindItem_Edit(QLatin1String(Name));
                Item && Item->EditComponent == Focus)
                CoordinateFocused = true;
    for (int p = 0; p < count(); ++p) {
        const TQClass_MaskPage* Page = FInputMask->MaskPages()->Page(p);
        const bool MediaPage = Page && Page->HasEditField(QStringLiteral("MEDIA"));
        for (QAbstractButton* Button : widget(p)->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            const int N = ControlNumber(Button->objectName(), QLatin1Char('B'));
            if (N < 0) continue;
            bool Enabled = FInEditMode;
            // Buttons above 10 open a stored media file in MaskButtonClick and change nothing, so
            // they work outside edit mode too.
            if (MediaPage && N > 10) Enabled = true;
            // Without an object every button is off. Otherwise button 1 needs edit mode, button 2
            // is on regardless, and higher numbers keep the state decided so far.
            if (Pus) Enabled = QuarvoObject && (N == 1 ? FInEditMode : N == 2 ? true : Enabled);
            if (Customer) {
                // Without the edit procedure all buttons of a customer mask are off. Button 3,
                // which overwrites both coordinates, is also off while one of them has the focus;
                // otherwise it keeps the edit-mode state.
                if (!Procedure)
                    Enabled = false;
                else if (N == 1)
                    Enabled = FInEditMode;
                else if (N == 2)
                    Enabled = true;
                else if (N == 3 && CoordinateFocused)
                    Enabled = false;
            }
            Button->setEnabled(Enabled);
        }
    }
}

// The blocks below are checked one after another and do not exclude each other, so one click can
// trigger several of them. The order therefore matters, and a return in an early block also
// cancels the later ones.
void TQuarvoMaskEditor::MaskButtonClick(int AButtonID) {
    if (!QuarvoObject) return;
    const int N = AButtonID;
    TQClass_TableStructure* Structure = EditTableStructure();
    const QString Descriptor = CurrentStructureDescriptor();
    auto* Edit = dynamic_cast<TQClass_QuarvoEditObject*>(QuarvoObject);
    if (N == 1 && Structure) {
        QString FieldName;
        const int Field = Structure->GenerateDescriptionGetInfo(FieldName);
        // A negative index means the structure has no field for a generated description; button 1
        // then goes straight on to the later blocks.
        if (Field >= 0) {
            TQClass_Record* Record = CurrentRecord();
            if (!Record) return;
            // An empty field is filled without asking. Existing text is replaced only after a Yes;
            // any other answer ends the whole click.
            if (!Record->GetValue(Field).isEmpty() &&
                MsgDlgButtonsRes(3503, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                                 TMsgDlgType::mtConfirmation) != mrYes)
                return;
            const QString Text = QuarvoObject->TRANSLATE_GenerateDescription(Record, Structure, Field, ActLayerID);
            SetFieldContent(FieldName, Text);
            if (OnLayerPreview) OnLayerPreview(DataTable(), CurrentRecord(), -1);
        }
    }
    const TQClass_MaskPage* Active = FInputMask ? FInputMask->MaskPages()->Page(currentIndex()) : nullptr;
    if (Active && Active->HasEditField(QStringLiteral("MEDIAROOT"))) {
        // Buttons 1 to 10 choose a file and 11 to 20 open it, in pairs on the same field: buttons
        // 3 and 13 both give MEDIA03, buttons 10 and 20 both give MEDIA10.
        const QString Target = QStringLiteral("MEDIA%1").arg(N <= 10 ? N : N - 10, 2, 10, QLatin1Char('0'));
        const QString Root = QuarvoObject->GENDATA_GetFieldContent(QStringLiteral("MEDIAROOT"));
        if (N <= 10) {
            TEIO_OpenName Dialog;
            Dialog.Filters.Add(GetText(1689));
            // The trailing delimiter makes the dialog start inside the root folder instead of
            // taking the folder's name as a file name.
            if (!Root.isEmpty() && QDir(ToLocalPath(Root)).exists())
                Dialog.FileName = IncludeTrailingPathDelimiter(ToLocalPath(Root));
            if (Dialog.Execute(this)) {
                QString Name = Dialog.FileName;
                // A file below the root is stored relative to it. With root "D:/media" the name
                // "D:/media/a.pdf" becomes "/a.pdf"; the separator stays because OpenMediaValue
                // joins root and value without adding one.
                if (!Root.isEmpty() && Name.startsWith(Root, Qt::CaseInsensitive)) Name = Name.mid(Root.size());
                SetFieldContent(Target, Name);
            }
        } else {
            const TQClass_Table* Table = DataTable();
            const TQClass_Record* Record = CurrentRecord();
            const int Field = Table ? Table->FindFieldIndex(Target) : -1;
            // The record on display takes precedence; the object's field is used when there is no
            // record or the table lacks the column.
            const QString Value = Record && Field >= 0 ? Record->GetValue(Field)
                                                       : QuarvoObject->GENDATA_GetFieldContent(Target);
            if (!Value.isEmpty()) OpenMediaValue(Value, Root);
        }
    }
    if (SameText(Descriptor, QStringLiteral("PUSNSTV2"))) {
        if (N == 1 && ApplicationMainForm) SendMessage(ApplicationMainForm, QuarvoMQ3Message(), 26, -1);
        // Button 2 also works outside edit mode, so the mode is passed on to the call. The fields
        // are refreshed from the list only when the call reports success.
        if (N == 2 && Edit) {
            TStringList Modified;
            if (EditObjectCoordinates(Edit, Modified, FInEditMode)) UpdateFieldContents(Modified);
        }
    }
    if (N == 1 && Edit && IsOneOf(Descriptor, {"GAKUBRLP", "AWEKRLP"})) {
        TStringList Modified;
        if (EditObjectCoordinatesByStructure(Edit, Modified, FInEditMode, Descriptor)) UpdateFieldContents(Modified);
    }
    if (QuarvoObject->RUNTIME_LocEditROTEX()) {
        TQClass_MaskItem_Edit* X = FInputMask ? FInputMask->FindItem_Edit(QStringLiteral("XCOORD")) : nullptr;
        if (N == 1) {
            // The remembered position is reset before the change of X is announced, so the
            // reaction to it does not start from the old position.
            QuarvoObject->REM_CurrentXCoord = 0;
            QuarvoObject->REM_CurrentYCoord = 0;
            if (X) FieldContentChanged(*X, false);
        } else if (N == 2) {
            if (OnPelloxShowLocation) OnPelloxShowLocation();
        } else if (N == 3) {
            if (TQClass_Database* Database = QuarvoObject->ParentDatabase()) {
                TObjectLOCRegistry Entry;
                Database->OBJECT_ReadLOCREG(QuarvoObject->ProjectID(), int(QuarvoObject->ObjectID()), Entry, QString());
                // Both coordinates are replaced by the registry's values before the change is
                // announced once, through X, so the reaction sees the complete pair.
                SetFieldContent(QStringLiteral("XCOORD"), FloatToStrFixedPoint(Entry.XCOORD, 2));
                SetFieldContent(QStringLiteral("YCOORD"), FloatToStrFixedPoint(Entry.YCOORD, 2));
                if (X) FieldContentChanged(*X, false);
            }
        }
    }
    if (N == 1 && SameText(Descriptor, QStringLiteral("ABDBTARV"))) {
        // All five fields are emptied before the first change is announced below. When XCOORD is
        // announced, YCOORD is thus already empty and cannot be combined with the new zero as a
        // leftover.
        for (const char* Name : {"EPSG", "XCOORD", "YCOORD", "XUTM32N", "YUTM32N"})
            QuarvoObject->GENDATA_SetFieldContent(QLatin1String(Name), QString(), true);
        SetFieldContent(QStringLiteral("EPSG"), QString());
        const QString Zero = FloatToStrFixedPoint(0.0, 2);
        for (const char* Name : {"XCOORD", "YCOORD", "XUTM32N", "YUTM32N"}) {
            SetFieldContent(QLatin1String(Name), Zero);
            if (TQClass_MaskItem_Edit* Item = FInputMask ? FInputMask->FindItem_Edit(QLatin1String(Name)) : nullptr)
                FieldContentChanged(*Item, false);
        }
    }
}

void TQuarvoMaskEditor::OpenMediaValue(const QString& AValue, const QString& AMediaRoot) {
    // Only a web address or a document is opened: a program, a script or another scheme is never started from a
    // value of the shared database.
    QUrl Url;
    // Joined without a separator, matching how MaskButtonClick cuts the root off a chosen file
    // name.
    const QString Joined = AMediaRoot + AValue;
    if (IsWebAddress(AValue)) {
        Url = QUrl(AValue);
    } else {
        QString Path = ToLocalPath(AValue);
        // The value is tried as a path of its own first, and below the media root only if no such
        // file exists.
        if (!QFileInfo(Path).isFile()) Path = ToLocalPath(Joined);
        const QFileInfo File(Path);
        if (File.isFile() && !File.isExecutable())
            Url = QUrl::fromLocalFile(File.absoluteFilePath());
        else if (!QFileInfo::exists(Path) && IsWebAddress(Joined))
            Url = QUrl(Joined);
    }
    if (!Url.isValid() || Url.isEmpty()) {
        MsgDlg(GetTextFmt(1044, {AValue}), GetText(2787), TMsgDlgType::mtError);
        return;
    }
    // A handler set in OpenUrl replaces the desktop's own opening; it receives the address only
    // after the checks above.
    if (OpenUrl)
        OpenUrl(Url);
    else
        QDesktopServices::openUrl(Url);
}

// ---- page change

void TQuarvoMaskEditor::PageChangedSideEffect(int APage) {
    // Page changes that occur while the tabs are being built are not a choice by the user and must
    // not alter the shared registration.
    if (FInCreateTabs || !QuarvoInputMaskRegistration) return;
    const QString Last = QuarvoInputMaskRegistration->LastUsedMasks[0];
    // Pages count from 0 but the table names from 1: page 0 gives SHSVZV01, and page 2 of the
    // other mask gives PUSNSVV3. For any other last used mask the remembered table stays
    // unchanged.
    if (SameText(Last, QStringLiteral("SHSTMSVZ")))
        QuarvoInputMaskRegistration->LastUsedLayerTable = QStringLiteral("SHSVZV0%1").arg(APage + 1);
    else if (SameText(Last, QStringLiteral("PUSNSVST")))
        QuarvoInputMaskRegistration->LastUsedLayerTable = QStringLiteral("PUSNSVV%1").arg(APage + 1);
}

} // namespace quarvo
