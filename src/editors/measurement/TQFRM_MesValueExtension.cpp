/*
 * Shows and edits the extension values that a record keeps beside one measurement field.
 * SetDataType chooses the visible pages and SetupFrame then binds record and field index, in that
 * order, because label states and page options are worked out from the data type. SetupEdits reads
 * the extension, copies it into a backup and fills the edits while FInSetup is true. Outside that
 * set-up, a change handler fetches a writable extension, stores its one value and reports the
 * change, and CancelEdit copies the backup over it. The table FItems ties each edit to its label,
 * table column and page, and from it the code decides what is enabled.
 */
#include "editors/measurement/TQFRM_MesValueExtension.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "base/QuarvoLanguages.h"
#include "core/QuarvoRegistry.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MesValueExtensions.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_UnitSystems.h"
#include "editors/measurement/TQClass_MesEdit_Options.h"
#include "platform/DateTime.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_MesValueExtension)

namespace {

// The page indexes must follow the order of the AddPage calls in BuildForm. They also serve as the
// number stored in the user's registry, so renumbering would make saved choices open another page.
constexpr int PageIndexExt = 0;
constexpr int PageIndexLab = 1;
constexpr int PageIndexCond = 2;
// Rows start at RowTop and lie RowStep pixels apart, so the third row of a column lies at 8 + 2 *
// 25 = 58.
constexpr int RowTop = 8;
constexpr int RowStep = 25;

// Name of the registry value holding the last page shown; it is kept separately under the
// descriptor of each data type.
const QString ExtMesValPageValue = QStringLiteral("ExtMesValPage");

// The parent widget owns the new control, as is usual in Qt, so the frame keeps plain pointers and
// deletes none of them.
template <class T> T* NewControl(QWidget* AParent, const char* AName) {
    auto* Control = new T(AParent);
    Control->setObjectName(QLatin1String(AName));
    return Control;
}

TQuarvoLabel* NewLabel(QWidget* AParent, const char* AName) {
    return NewControl<TQuarvoLabel>(AParent, AName);
}

TQuarvoCxNumericEdit* NewNumber(QWidget* AParent, const char* AName) {
    auto* Edit = NewControl<TQuarvoCxNumericEdit>(AParent, AName);
    Edit->DefineFloatInput(15, true, false, true);
    Edit->SetEmptyZero(true);
    Edit->setFixedWidth(100);
    return Edit;
}

// QLineEdit applies the maximum length to text set by code as well as to typed text, so the limit
// also governs what ShowExtensionValues can show.
TQuarvoEdit* NewText(QWidget* AParent, const char* AName, int AMaxLength) {
    auto* Edit = NewControl<TQuarvoEdit>(AParent, AName);
    Edit->setMaxLength(AMaxLength);
    Edit->setFixedWidth(140);
    return Edit;
}

TQuarvoCBDropDownList* NewList(QWidget* AParent, const char* AName, int AWidth) {
    auto* List = NewControl<TQuarvoCBDropDownList>(AParent, AName);
    List->setFixedWidth(AWidth);
    return List;
}

// The date-time (nothing for 0), "/" and the user, without blanks: "/" alone when both are empty.
QString DateUserText(TDateTime ADate, const QString& AUser) {
    // The "/" is there in each case: date 0 with user "AB" gives "/AB". In the format, "nn" stands
    // for the minutes, since "mm" is already the month.
    return (ADate == 0 ? QString() : FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn"), ADate)) + QLatin1Char('/') +
           AUser;
}

// The list's entry whose text equals the value exactly; item 0 when none does.
void SelectText(TQuarvoCBDropDownList* AList, const QString& AValue) {
    // An empty value goes straight to item 0, the empty entry that FillLists puts first. A stored
    // name that differs only in case, such as "Soil" against "soil", does not match and is shown
    // as empty too.
    const int Index = AValue.isEmpty() ? 0 : AList->findText(AValue, Qt::MatchExactly | Qt::MatchCaseSensitive);
    AList->setCurrentIndex(Index < 0 ? 0 : Index);
}

} // namespace

// Stored numbers use a point. The exponent is expanded while the text still has that point, and
// only then is the separator of the user's settings put in: with a comma there, "0.5" is shown as
// "0,5".
QString MesValueNumberShown(const QString& AStored) {
    return AStored.isEmpty() ? QString() : PointToDecimalSeparator(ExpandExponent(AStored));
}

// Trims the blanks and turns the separator back into a point, so " 0,5 " is stored as "0.5" where
// the comma is the separator. An exponent expanded for display is not folded again, so an edited
// number is stored in its expanded form.
QString MesValueNumberStored(const QString& ATyped) {
    return DecimalSeparatorToPoint(ATyped.trimmed());
}

// BuildForm has to come first, as the later steps use the controls it creates. The catalogue must
// be loaded before FillLists reads it. Field index -1 means that no field is bound, and the
// condition page stays hidden until SetDataType finds a data type with that option.
TQFRM_MesValueExtension::TQFRM_MesValueExtension(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    BuildForm();
    ExtPages->setCurrentIndex(0);
    FFieldIndex = -1;
    FBackupMesValExt = std::make_unique<TMEMClass_MesValueExtension>();
    LBDebug->clear();
    LMesUnit->clear();
    ExtPages->setTabVisible(PageIndexCond, false);
    // A catalogue that cannot be read leaves the lists with their empty entry only.
    EnsureMesValueExtensions(true);
    FillLists();
    PrepareInputFields();
}

// Destroying the unique_ptr to the backup needs the complete class, which the includes here
// provide.
TQFRM_MesValueExtension::~TQFRM_MesValueExtension() = default;

// Creates the controls, the item table and the connections. Captions and most positions follow in
// PrepareInputFields, because the layout depends on the widths of the captioned labels.
void TQFRM_MesValueExtension::BuildForm() {
    setObjectName(QStringLiteral("TQFRM_MesValueExtension"));
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    ExtPages = NewControl<TQuarvoPageControl>(this, "ExtPages");
    Layout->addWidget(ExtPages);
    // The pages must be added in the order of the PageIndex constants, since tabs are addressed by
    // those numbers from here on.
    PageExt = ExtPages->AddPage(QString());
    PageExt->setObjectName(QStringLiteral("PageExt"));
    PageLab = ExtPages->AddPage(QString());
    PageLab->setObjectName(QStringLiteral("PageLab"));
    PageCond = ExtPages->AddPage(QString());
    PageCond->setObjectName(QStringLiteral("PageCond"));

    LMesChar = NewLabel(PageExt, "LMesChar");
    EMesChar = NewList(PageExt, "EMesChar", 60);
    // The empty entry at index 0 means "no character"; ClearEdits selects it, and so does
    // ShowExtensionValues for a character that is not in the list.
    EMesChar->addItems({QString(), QStringLiteral("<"), QStringLiteral(">")});
    LMesSensib = NewLabel(PageExt, "LMesSensib");
    EMesSensib = NewNumber(PageExt, "EMesSensib");
    LMesUnit = NewLabel(PageExt, "LMesUnit");
    LMesMethod = NewLabel(PageExt, "LMesMethod");
    EMesMethod = NewList(PageExt, "EMesMethod", 200);
    LMesComment = NewLabel(PageExt, "LMesComment");
    EMesComment = NewControl<TQuarvoMemo>(PageExt, "EMesComment");
    EMesComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EMesComment->setFixedSize(240, 70);
    LBDebug = NewLabel(PageExt, "LBDebug");
    // The label stays hidden but is still filled by SetupEdits with two record values and the
    // field index.
    LBDebug->hide();

    LMesLabor = NewLabel(PageLab, "LMesLabor");
    EMesLabor = NewList(PageLab, "EMesLabor", 150);
    LMesMatrix = NewLabel(PageLab, "LMesMatrix");
    EMesMatrix = NewList(PageLab, "EMesMatrix", 150);
    LMesExtract = NewLabel(PageLab, "LMesExtract");
    EMesExtract = NewText(PageLab, "EMesExtract", 100);
    LMesLabNr = NewLabel(PageLab, "LMesLabNr");
    EMesLabNr = NewText(PageLab, "EMesLabNr", 50);
    LMesEvid = NewLabel(PageLab, "LMesEvid");
    EMesEvid = NewNumber(PageLab, "EMesEvid");
    LMesConfid = NewLabel(PageLab, "LMesConfid");
    EMesConfid = NewNumber(PageLab, "EMesConfid");
    LMesSmpDate = NewLabel(PageLab, "LMesSmpDate");
    EMesSmpDate = NewControl<TQuarvoDateEdit>(PageLab, "EMesSmpDate");
    EMesSmpDate->setFixedWidth(100);
    LMesSmpTime = NewLabel(PageLab, "LMesSmpTime");
    EMesSmpTime = NewControl<TQuarvoTimeEdit>(PageLab, "EMesSmpTime");
    EMesSmpTime->setFixedWidth(100);
    LMesPlausi = NewLabel(PageLab, "LMesPlausi");
    EMesPlausi = NewText(PageLab, "EMesPlausi", 100);
    LMesPrep = NewLabel(PageLab, "LMesPrep");
    EMesPrep = NewText(PageLab, "EMesPrep", 100);
    LMesRelation = NewLabel(PageLab, "LMesRelation");
    EMesRelation = NewText(PageLab, "EMesRelation", 100);
    LMesInterp = NewLabel(PageLab, "LMesInterp");
    EMesInterp = NewText(PageLab, "EMesInterp", 100);
    // These five start disabled and stay so until SetupEditMode runs for a data type with extended
    // parameters, which then sets them by their labels like the other edits of the page.
    for (QWidget* Edit : {static_cast<QWidget*>(EMesExtract), static_cast<QWidget*>(EMesPlausi),
                          static_cast<QWidget*>(EMesPrep), static_cast<QWidget*>(EMesRelation),
                          static_cast<QWidget*>(EMesInterp)})
        Edit->setEnabled(false);

    LMesCreate = NewLabel(PageCond, "LMesCreate");
    EMesCreate = NewLabel(PageCond, "EMesCreate");
    LMesModify = NewLabel(PageCond, "LMesModify");
    EMesModify = NewLabel(PageCond, "EMesModify");
    LMesMature = NewLabel(PageCond, "LMesMature");
    EMesMature = NewControl<TQuarvoDateEdit>(PageCond, "EMesMature");
    EMesMature->setFixedWidth(100);
    LMesLabCond = NewLabel(PageCond, "LMesLabCond");
    EMesLabCond = NewLabel(PageCond, "EMesLabCond");
    LMesLabLab = NewLabel(PageCond, "LMesLabLab");
    EMesLabLab = NewLabel(PageCond, "EMesLabLab");
    // the work status and laboratory department keep the places of the form
    LMesLabCond->move(300, RowTop);
    // PrepareInputFields reads the positions of these two labels back to place their values, so
    // they must be set before it runs.
    LMesLabLab->move(300, RowTop + RowStep);

    // Each row holds label, edit, table column and page. The column is looked up in the table
    // structure to enable the label, and the page tells which data type option applies. An edit
    // without a row here would not be touched by either enabling method. The unit label has no row
    // because its text follows the field, not a column.
    FItems = {
        {LMesChar, EMesChar, "MESCHAR", PageIndexExt},
        {LMesSensib, EMesSensib, "MESSENSIB", PageIndexExt},
        {LMesMethod, EMesMethod, "METHODID", PageIndexExt},
        {LMesComment, EMesComment, "MESCOMMENT", PageIndexExt},
        {LMesLabor, EMesLabor, "MESLABORAT", PageIndexLab},
        {LMesMatrix, EMesMatrix, "MESMATRIX", PageIndexLab},
        {LMesExtract, EMesExtract, "MESEXTRACT", PageIndexLab},
        {LMesLabNr, EMesLabNr, "MESLABNR", PageIndexLab},
        {LMesEvid, EMesEvid, "MESEVIDENC", PageIndexLab},
        {LMesConfid, EMesConfid, "MESCONFIDE", PageIndexLab},
        {LMesSmpDate, EMesSmpDate, "MESLABDATE", PageIndexLab},
        {LMesSmpTime, EMesSmpTime, "MESLABTIME", PageIndexLab},
        {LMesPlausi, EMesPlausi, "MESPLAUSI", PageIndexLab},
        {LMesPrep, EMesPrep, "MESPREPARA", PageIndexLab},
        {LMesRelation, EMesRelation, "MESRESRELA", PageIndexLab},
        {LMesInterp, EMesInterp, "MESINTERPR", PageIndexLab},
        {LMesCreate, EMesCreate, "MESCREADAT", PageIndexCond},
        {LMesModify, EMesModify, "MESEDITDAT", PageIndexCond},
        {LMesMature, EMesMature, "MESMATURE", PageIndexCond},
        {LMesLabCond, EMesLabCond, "MESCOND", PageIndexCond},
        {LMesLabLab, EMesLabLab, "FIELD_LAB", PageIndexCond},
    };

    // Turns a member function without parameters into a slot that runs through GuardedCall. Qt
    // lets a slot take fewer arguments than its signal, so the same wrapper fits index, text and
    // time signals.
    const auto Guarded = [this](auto AHandler) { return [this, AHandler] { GuardedCall([&] { (this->*AHandler)(); }); }; };
    connect(EMesChar, &QComboBox::currentIndexChanged, this, Guarded(&TQFRM_MesValueExtension::EMesCharChange));
    connect(EMesSensib, &QLineEdit::textChanged, this, Guarded(&TQFRM_MesValueExtension::EMesSensibChange));
    connect(EMesEvid, &QLineEdit::textChanged, this, Guarded(&TQFRM_MesValueExtension::EMesEvidChange));
    connect(EMesConfid, &QLineEdit::textChanged, this, Guarded(&TQFRM_MesValueExtension::EMesConfidChange));
    connect(EMesMethod, &QComboBox::currentIndexChanged, this, Guarded(&TQFRM_MesValueExtension::EMesMethodChange));
    // textChanged also fires for half-typed dates, which is why the two date handlers test the
    // input before they store it.
    connect(EMesSmpDate, &QLineEdit::textChanged, this, Guarded(&TQFRM_MesValueExtension::EMesSmpDateChange));
    connect(EMesSmpTime, &QTimeEdit::timeChanged, this, Guarded(&TQFRM_MesValueExtension::EMesSmpTimeChange));
    connect(EMesMature, &QLineEdit::textChanged, this, Guarded(&TQFRM_MesValueExtension::EMesMatureChange));
    connect(EMesComment, &QPlainTextEdit::textChanged, this,
            [this] { GuardedCall([&] { EMesTextChange(EMesComment); }); });
    // The lambda copies the pointer of the current loop step, so each connection keeps its own
    // control after the loop has ended.
    for (TQuarvoCBDropDownList* List : {EMesLabor, EMesMatrix})
        connect(List, &QComboBox::currentIndexChanged, this, [this, List] { GuardedCall([&] { EMesTextChange(List); }); });
    for (TQuarvoEdit* Edit : {EMesExtract, EMesLabNr, EMesPlausi, EMesPrep, EMesRelation, EMesInterp})
        connect(Edit, &QLineEdit::textChanged, this, [this, Edit] { GuardedCall([&] { EMesTextChange(Edit); }); });
    connect(ExtPages, &QTabWidget::currentChanged, this,
            [this](int AIndex) { GuardedCall([&] { ExtPagesChange(AIndex); }); });
}

// Clearing a combo box and adding its first entry change the current index and so fire the change
// signals. FInSetup keeps the handlers from storing that as an edit.
void TQFRM_MesValueExtension::FillLists() {
    ScopedValue Guard(FInSetup, true);
    const auto Fill = [](TQuarvoCBDropDownList* AList, const TStringList& ANames) {
        AList->clear();
        // Index 0 must stay the empty entry: the selection code falls back to it, and the method
        // search and EMesMethodChange treat it as "nothing chosen".
        AList->addItem(QString());
        // each entry after the empty one carries its object
        std::vector<std::pair<QString, TObject*>> Entries;
        // Only entries with neither text nor object are dropped; a nameless entry that has an
        // object is kept.
        for (int i = 0; i < ANames.Count(); ++i)
            if (!ANames.Strings(i).isEmpty() || ANames.Objects(i)) Entries.emplace_back(ANames.Strings(i), ANames.Objects(i));
        // Sorting happens before the entries reach the control, so the empty entry stays on top.
        // The stable sort keeps names that compare as equal in the order of the catalogue.
        std::stable_sort(Entries.begin(), Entries.end(),
                         [](const auto& A, const auto& B) { return AnsiCompareText(A.first, B.first) < 0; });
        // The object's address travels as an integer in the item data and is cast back when a
        // method is chosen or shown. The list does not own the object, so it must live as long as
        // the entry does.
        for (const auto& [Text, Object] : Entries)
            AList->addItem(Text, QVariant::fromValue(reinterpret_cast<quintptr>(Object)));
    };
    TStringList Methods, Laboratories, Matrixes;
    // Without a catalogue the three name lists stay empty, and each control gets its empty entry
    // alone.
    if (QuarvoMesValueExtensions) {
        QuarvoMesValueExtensions->Methods()->GetNameList(Methods, false);
        QuarvoMesValueExtensions->Laboratories()->GetNameList(Laboratories);
        QuarvoMesValueExtensions->Matrixes()->GetNameList(Matrixes);
    }
    Fill(EMesMethod, Methods);
    Fill(EMesLabor, Laboratories);
    Fill(EMesMatrix, Matrixes);
}

void TQFRM_MesValueExtension::PrepareInputFields() {
    ExtPages->setTabText(PageIndexExt, GetText(7865));
    ExtPages->setTabText(PageIndexLab, GetText(7890));
    ExtPages->setTabText(PageIndexCond, GetText(6038));
    const std::pair<TQuarvoLabel*, quint16> Captions[] = {
        {LMesChar, 7403},    {LMesSensib, 7441},  {LMesMethod, 6575},   {LMesComment, 6802}, {LMesLabor, 7891},
        {LMesMatrix, 7888},  {LMesExtract, 7894}, {LMesLabNr, 7892},    {LMesEvid, 6607},    {LMesConfid, 7893},
        {LMesSmpDate, 6161}, {LMesSmpTime, 6167}, {LMesPlausi, 7895},   {LMesPrep, 7896},    {LMesRelation, 7897},
        {LMesInterp, 7898},  {LMesCreate, 6041},  {LMesModify, 6042},   {LMesMature, 6043},  {LMesLabCond, 6044},
        {LMesLabLab, 6047}};
    // The captions must be set before the columns are laid out, as the label widths measured below
    // depend on them.
    for (const auto& [Label, Text] : Captions) Label->SetCaption(GetTextColon(Text));

    // Label columns: the edits 10 pixels right of the column's widest label, the next column 15 pixels right of
    // the right edge of the column's first edit.
    const auto Column = [](int ALeft, std::initializer_list<std::pair<TQuarvoLabel*, QWidget*>> ARows) {
        int Widest = 0;
        for (const auto& Row : ARows) Widest = std::max(Widest, Row.first->width());
        int Top = RowTop;
        for (const auto& Row : ARows) {
            // Labels sit 3 pixels lower than their edits so that the two texts line up.
            Row.first->move(ALeft, Top + 3);
            Row.second->move(ALeft + Widest + 10, Top);
            Top += RowStep;
        }
        // Only the first row's edit decides where the next column starts. With ALeft 8, a widest
        // label of 80 and a first edit of 60, the edits stand at 98 and the result is 98 + 60 + 15
        // = 173.
        const QWidget* First = ARows.begin()->second;
        return First->x() + First->width() + 15;
    };
    const int AfterExt = Column(8, {{LMesChar, EMesChar}, {LMesSensib, EMesSensib}, {LMesMethod, EMesMethod}});
    LMesUnit->move(EMesSensib->x() + EMesSensib->width() + 5, EMesSensib->y() + 3);
    // The method list in the third row is wider than the first row's edit, so its right edge has
    // to be considered as well. With edits at 98 it ends at 298, and the comment label starts at
    // 313 instead of 173.
    const int CommentLeft = std::max(AfterExt, EMesMethod->x() + EMesMethod->width() + 15);
    LMesComment->move(CommentLeft, RowTop + 3);
    EMesComment->move(CommentLeft + LMesComment->width() + 10, RowTop);

    int Left = Column(8, {{LMesLabor, EMesLabor}, {LMesMatrix, EMesMatrix}, {LMesExtract, EMesExtract}});
    // Each call starts at the left edge returned by the one before, so widening a label or a
    // column's first edit moves the columns to its right.
    Left = Column(Left, {{LMesLabNr, EMesLabNr}, {LMesEvid, EMesEvid}, {LMesConfid, EMesConfid}});
    Left = Column(Left, {{LMesSmpDate, EMesSmpDate}, {LMesSmpTime, EMesSmpTime}, {LMesPlausi, EMesPlausi}});
    Column(Left, {{LMesPrep, EMesPrep}, {LMesRelation, EMesRelation}, {LMesInterp, EMesInterp}});

    Column(8, {{LMesCreate, EMesCreate}, {LMesModify, EMesModify}, {LMesMature, EMesMature}});
    // Both values share one left edge, 10 pixels right of whichever of the two labels reaches
    // further.
    const int ValueLeft = std::max(LMesLabCond->x() + LMesLabCond->width(), LMesLabLab->x() + LMesLabLab->width()) + 10;
    EMesLabCond->move(ValueLeft, LMesLabCond->y());
    EMesLabLab->move(ValueLeft, LMesLabLab->y());
}

// Shows the pages that the data type's options allow and returns to the page last used for that
// type. Without a data type only the first page is left. Label states are not recomputed here;
// that happens with the next SetupFrame.
void TQFRM_MesValueExtension::SetDataType(TQClass_MeasurementDataType* Value) {
    FDataType = Value;
    const bool Extended = Value && Value->Option_ExtendedParameters();
    const bool Condition = Value && Value->Option_LabCondition();
    ExtPages->setTabVisible(PageIndexLab, Extended);
    ExtPages->setTabVisible(PageIndexCond, Condition);
    int Index = 0;
    if (Value) {
        ScopedValue Guard(FInSetup, true);
        Index = UserRegReadInteger(MesEditRegistryKey + QLatin1Char('\\') + MesEditRegistrySection, Value->Descriptor(),
                                   ExtMesValPageValue, 0);
        // The visibilities set above must already hold here. A saved index of 2 falls back to page
        // 0 when the type has no laboratory condition, as does a number outside 0 to 2; page 0 is
        // not hidden anywhere.
        if (Index < 0 || Index > 2 || !ExtPages->isTabVisible(Index)) Index = 0;
    }
    // the page change writes the value back only outside the set-up
    const QSignalBlocker Blocker(ExtPages);
    ExtPages->setCurrentIndex(Index);
}

void TQFRM_MesValueExtension::ExtPagesChange(int AIndex) {
    // Without a data type there is no descriptor to store the page under, and Qt reports -1 when
    // no page is current.
    if (!FDataType || AIndex < 0) return;
    UserRegWriteInteger(MesEditRegistryKey + QLatin1Char('\\') + MesEditRegistrySection, FDataType->Descriptor(),
                        ExtMesValPageValue, AIndex);
}

// Binds the frame to one field of one record. Calling it with no record or with index -1 empties
// the frame instead of leaving the previous values on show.
void TQFRM_MesValueExtension::SetupFrame(TQClass_Database* ADatabase, TQClass_Record* AGRecord, int AFieldIndex) {
    FDatabase = ADatabase;
    FRecord = AGRecord;
    FFieldIndex = AFieldIndex;
    if (FRecord && FFieldIndex != -1)
        SetupEdits();
    else
        ClearFrame();
}

void TQFRM_MesValueExtension::SetupEdits() {
    // Filling the edits fires their change signals; with this flag set the handlers return at
    // once, so showing a record does not mark it as changed.
    FInSetup = true;
    try {
        LBDebug->setText(FRecord ? FRecord->GetValue(0) + QStringLiteral(" - ") + FRecord->GetValue(3) +
                                       QStringLiteral(" - ") + QString::number(FFieldIndex)
                                 : QStringLiteral("-"));
        // The extension is only borrowed from the record, and null means that the field has none.
        // Read access is enough for showing; write access is requested with the first real edit.
        FMesValExt = FRecord ? FRecord->GetValueExtRead(FFieldIndex) : nullptr;
        if (FMesValExt) {
            // The copy must be taken before the user can edit, as it is the state that CancelEdit
            // goes back to.
            FBackupMesValExt->Assign(*FMesValExt);
            ShowExtensionValues();
        } else {
            FBackupMesValExt->Clear();
            ClearEdits();
        }
        EnableLabelsByStructure();
    } catch (...) {
        // The flag has to be dropped on a failure too; otherwise the handlers would go on ignoring
        // what the user types.
        FInSetup = false;
        throw;
    }
    FInSetup = false;
}

void TQFRM_MesValueExtension::ClearFrame() {
    ScopedValue Guard(FInSetup, true);
    LBDebug->setText(QStringLiteral("-"));
    // Dropping the pointer also makes CancelEdit do nothing until an extension is bound again.
    FMesValExt = nullptr;
    FBackupMesValExt->Clear();
    ClearEdits();
    EnableLabelsByStructure();
}

// Expects FInSetup to be true, as both callers ensure, or emptying the edits would be stored as
// changes. The edits of the other two pages are emptied only if the data type uses those pages.
void TQFRM_MesValueExtension::ClearEdits() {
    EMesChar->setCurrentIndex(0);
    EMesMethod->setCurrentIndex(0);
    EMesSensib->clear();
    EMesComment->clear();
    LMesUnit->clear();
    if (FDataType && FDataType->Option_ExtendedParameters()) {
        EMesLabor->setCurrentIndex(0);
        EMesMatrix->setCurrentIndex(0);
        for (QLineEdit* Edit : std::initializer_list<QLineEdit*>{EMesExtract, EMesLabNr, EMesEvid, EMesConfid,
                                                                  EMesPlausi, EMesPrep, EMesRelation, EMesInterp})
            Edit->clear();
        EMesSmpDate->SetQuarvoDate(0);
        EMesSmpTime->SetQuarvoTime(QString());
    }
    if (FDataType && FDataType->Option_LabCondition()) {
        for (TQuarvoLabel* Value : {EMesCreate, EMesModify, EMesLabCond, EMesLabLab}) Value->clear();
        EMesMature->SetQuarvoDate(0);
    }
}

// Needs a bound extension and FInSetup set; it checks neither itself, so a new caller must see to
// both, as SetupEdits and CancelEdit do.
void TQFRM_MesValueExtension::ShowExtensionValues() {
    const TMEMClass_MesValueExtension& Ext = *FMesValExt;
    const int Char = EMesChar->findText(Ext.GetMesChar());
    EMesChar->setCurrentIndex(Char < 0 ? 0 : Char);
    EMesSensib->setText(MesValueNumberShown(Ext.GetMesSensib()));
    EMesEvid->setText(MesValueNumberShown(Ext.GetMesEvidence()));
    EMesConfid->setText(MesValueNumberShown(Ext.GetMesConfidence()));
    // Methods are matched by identifier, not by name. The search starts at 1 behind the empty
    // entry and stops at the first match; an identifier that is 0 or not in the list leaves the
    // empty entry selected.
    int Method = 0;
    if (Ext.GetMesMethod() > 0)
        for (int i = 1; i < EMesMethod->count() && Method == 0; ++i)
            if (const auto* Object = reinterpret_cast<const TQClass_MesValueMethod*>(EMesMethod->itemData(i).value<quintptr>());
                Object && Object->Ident() == Ext.GetMesMethod())
                Method = i;
    EMesMethod->setCurrentIndex(Method);
    EMesComment->setPlainText(Ext.GetMesComment());
    SelectText(EMesLabor, Ext.GetMesLaboratory());
    SelectText(EMesMatrix, Ext.GetMesMatrix());
    EMesExtract->setText(Ext.GetMesExtraction());
    EMesLabNr->setText(Ext.GetMesLabNr());
    EMesSmpDate->SetQuarvoDate(Ext.GetMesDate());
    EMesSmpTime->SetQuarvoTime(Ext.GetMesTime());
    EMesPlausi->setText(Ext.GetMesPlausibility());
    EMesPrep->setText(Ext.GetMesPreparation());
    EMesRelation->setText(Ext.GetMesResultRelation());
    EMesInterp->setText(Ext.GetMesInterpretation());
    EMesCreate->SetCaption(DateUserText(Ext.GetCreateDate(), Ext.GetCreateUser()));
    EMesModify->SetCaption(DateUserText(Ext.GetEditDate(), Ext.GetEditUser()));
    EMesMature->SetQuarvoDate(Ext.GetMesMature());
    EMesLabCond->SetCaption(Ext.MesCondText());
    EMesLabLab->SetCaption(Ext.GetFieldLab());
}

// Works out from the field, the table structure and the data type's options which labels are
// enabled. The label then carries the result, and SetupEditMode derives the edit's state from it.
void TQFRM_MesValueExtension::EnableLabelsByStructure() {
    const TQClass_FieldDef* Field =
        FDataType && FFieldIndex >= 0 ? FDataType->MESPARAM_DATTYPE_FindFieldDefByIndex(FFieldIndex) : nullptr;
    // The structure depends on the field's type, so moving to another field can enable other items
    // even within the same record.
    const TQClass_TableStructure* Structure =
        FDatabase && Field && FDataType ? FDatabase->MEASUREMENTS_GetExtMesValStructure(*FDataType, Field->Field_Type())
                                        : nullptr;
    const bool AllThere = FRecord && Field && Structure;
    const bool Numeric = Field && Field->IsNumeric();
    const bool Extended = FDataType && FDataType->Option_ExtendedParameters();
    const bool Condition = FDataType && FDataType->Option_LabCondition();
    // A missing record, field or structure makes this false for each column, which disables the
    // labels altogether.
    const auto HasColumn = [&](const char* AColumn) {
        return AllThere && Structure->GetFieldDefs()->FindFieldIndex(QLatin1String(AColumn)) >= 0;
    };
    for (const TItem& Item : FItems) {
        bool Enabled = false;
        // The first page applies to numeric fields only. For a text field its four labels are off,
        // while "MESLABNR" on the second page can still be on if the option is set and the column
        // exists.
        if (Item.Page == PageIndexExt)
            Enabled = Numeric && HasColumn(Item.Column);
        else if (Item.Page == PageIndexLab)
            Enabled = Extended && HasColumn(Item.Column);
        else
            Enabled = Condition && HasColumn(Item.Column);
        Item.Label->setEnabled(Enabled);
    }
    // The unit depends on the field alone and is shown in the current unit system, even when no
    // record is bound.
    if (Numeric && Field)
        LMesUnit->SetCaption(Field->GetFieldUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, CurrentUnitSystem,
                                                       TBuildLocalizeStringType::BuildLocalizeUIString,
                                                       CurrentUILanguage));
    else
        LMesUnit->clear();
    // Applies the remembered edit permission again, since the edits must follow the label states
    // just set.
    SetupEditMode(FEditAllowed);
}

// An edit is enabled only if editing is allowed and its label is enabled. The permission is
// remembered so that it still holds when another field or record is bound.
void TQFRM_MesValueExtension::SetupEditMode(bool AllowEdit) {
    FEditAllowed = AllowEdit;
    const bool Extended = FDataType && FDataType->Option_ExtendedParameters();
    const bool Condition = FDataType && FDataType->Option_LabCondition();
    for (const TItem& Item : FItems) {
        if (qobject_cast<TQuarvoLabel*>(Item.Edit)) {
            // value labels follow their caption labels whatever the edit mode
            Item.Edit->setEnabled(Item.Label->isEnabled());
            continue;
        }
        // Edits on a page that the data type does not use keep their state, as their tab is
        // hidden.
        if (Item.Page == PageIndexLab && !Extended) continue;
        if (Item.Page == PageIndexCond && !Condition) continue;
        Item.Edit->setEnabled(AllowEdit && Item.Label->isEnabled());
    }
}

// Goes back to the values held when the field was bound. If the field had no extension then, the
// backup is empty, so an extension created since is emptied but not removed.
void TQFRM_MesValueExtension::CancelEdit() {
    if (!FRecord || !FMesValExt) return;
    FMesValExt->Assign(*FBackupMesValExt);
    FRecord->SetRecordState(TRecordState::trst_read);
    // The values are shown again under FInSetup, or the handlers would store them and report a
    // change right after the state was set back to read.
    ScopedValue Guard(FInSetup, true);
    ShowExtensionValues();
}

// Each change handler calls this before it stores anything and stops on null, which is returned
// when no record or field is bound. FMesValExt is replaced because the writable extension need not
// be the object read before; for a field without one it was null until now.
TMEMClass_MesValueExtension* TQFRM_MesValueExtension::PrepareExtensionWrite() {
    if (!FRecord || FFieldIndex < 0) return nullptr;
    FRecord->ValueNeeded(FFieldIndex);
    FMesValExt = FRecord->GetValueExtWrite(FFieldIndex);
    return FMesValExt;
}

void TQFRM_MesValueExtension::EMesCharChange() {
    if (FInSetup || !PrepareExtensionWrite()) return;
    FMesValExt->SetMesChar(EMesChar->currentText());
    // This handler reports 303 while the other handlers of the frame report 302, so the two must
    // not be merged without care.
    PropertyChange(303);
}

// Runs with each change of the text, not only when the edit is left, so unfinished input is stored
// as well.
void TQFRM_MesValueExtension::StoreNumber(TQuarvoCxNumericEdit* AEdit, int ANumber) {
    if (FInSetup || !PrepareExtensionWrite()) return;
    FMesValExt->SetExtensionValue(ANumber, MesValueNumberStored(AEdit->text()));
    PropertyChange(302);
}

void TQFRM_MesValueExtension::EMesSensibChange() {
    // The number tells SetExtensionValue which value to set. It must denote the same value that
    // ShowExtensionValues reads for this edit, and the same goes for 10 and 11 below.
    StoreNumber(EMesSensib, 4);
}

void TQFRM_MesValueExtension::EMesEvidChange() {
    StoreNumber(EMesEvid, 10);
}

void TQFRM_MesValueExtension::EMesConfidChange() {
    StoreNumber(EMesConfid, 11);
}

void TQFRM_MesValueExtension::EMesMethodChange() {
    if (FInSetup || !PrepareExtensionWrite()) return;
    const int Index = EMesMethod->currentIndex();
    const auto* Method =
        Index > 0 ? reinterpret_cast<const TQClass_MesValueMethod*>(EMesMethod->itemData(Index).value<quintptr>()) : nullptr;
    // The empty entry is stored as 0, which ShowExtensionValues turns back into the empty entry,
    // so "no method" survives storing and showing.
    FMesValExt->SetMesMethod(Method ? Method->Ident() : 0);
    PropertyChange(302);
}

// Shared by the memo, two lists and six text edits: the kind of control decides how the text is
// read, and its identity decides where it goes. A further text edit needs a connection in
// BuildForm, a branch here and a line in ShowExtensionValues.
void TQFRM_MesValueExtension::EMesTextChange(QWidget* AEdit) {
    if (FInSetup || !PrepareExtensionWrite()) return;
    const auto Text = [AEdit]() -> QString {
        if (auto* Memo = qobject_cast<QPlainTextEdit*>(AEdit)) return Memo->toPlainText();
        if (auto* List = qobject_cast<QComboBox*>(AEdit)) return List->currentText();
        if (auto* Line = qobject_cast<QLineEdit*>(AEdit)) return Line->text();
        return QString();
    }();
    TMEMClass_MesValueExtension& Ext = *FMesValExt;
    if (AEdit == EMesComment) Ext.SetMesComment(Text);
    else if (AEdit == EMesLabor) Ext.SetMesLaboratory(Text);
    else if (AEdit == EMesMatrix) Ext.SetMesMatrix(Text);
    else if (AEdit == EMesExtract) Ext.SetMesExtraction(Text);
    else if (AEdit == EMesLabNr) Ext.SetMesLabNr(Text);
    else if (AEdit == EMesPlausi) Ext.SetMesPlausibility(Text);
    else if (AEdit == EMesPrep) Ext.SetMesPreparation(Text);
    else if (AEdit == EMesRelation) Ext.SetMesResultRelation(Text);
    else if (AEdit == EMesInterp) Ext.SetMesInterpretation(Text);
    else return;
    PropertyChange(302);
}

void TQFRM_MesValueExtension::EMesSmpDateChange() {
    // The input is tested before the extension is fetched for writing, so a half-typed date
    // neither replaces the stored one nor creates an extension.
    if (FInSetup || !EMesSmpDate->IsValid() || !PrepareExtensionWrite()) return;
    FMesValExt->SetMesDate(EMesSmpDate->QuarvoDate());
    PropertyChange(302);
}

void TQFRM_MesValueExtension::EMesSmpTimeChange() {
    // As with the date, the order of the tests matters: an incomplete time ends here before write
    // access is requested.
    if (FInSetup || !EMesSmpTime->hasAcceptableInput() || !PrepareExtensionWrite()) return;
    FMesValExt->SetMesTime(EMesSmpTime->QuarvoTime());
    PropertyChange(302);
}

void TQFRM_MesValueExtension::EMesMatureChange() {
    // Follows the rule of the other date edit, so the stored date stays in place until the new
    // input is valid.
    if (FInSetup || !EMesMature->IsValid() || !PrepareExtensionWrite()) return;
    FMesValExt->SetMesMature(EMesMature->QuarvoDate());
    PropertyChange(302);
}

} // namespace quarvo
