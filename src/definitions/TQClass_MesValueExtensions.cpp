/*
 * Holds the catalogue of methods, matrices and laboratories and moves it between the system
 * library, an older methods file and spreadsheets. EnsureMesValueExtensions creates the global
 * object and runs Initialize, which loads the catalogue file, merges the older file by method
 * number and saves the result. Editors fill their selection lists through GetNameList and turn a
 * stored number back into a list position with GetListIndex. The method number is thus the key
 * that ties the parts together, while the order by name is only for display.
 */
#include "definitions/TQClass_MesValueExtensions.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "core/legacy/LegacyMeasurement.h"
#include "core/legacy/QL3_SClasses.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TExcelAdapter.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QFile>

namespace quarvo {

namespace {

// Both names are appended directly to the folder text, so the folder passed to Initialize and
// SaveStandard has to end with a separator.
const QString CatalogueFile = QStringLiteral("MESVALEXT.SYS");
const QString OlderMethodsFile = QStringLiteral("METHODEN.SYS");

// Returns false in every case, so a validation can fill in the reason and leave in a single return
// statement. An empty message with number 0 marks a result that is invalid without a text to show.
bool Invalid(TTQ_ValidInfo& ValidInfo, const QString& AMessage, int AIdent) {
    ValidInfo.IsValid = false;
    ValidInfo.ErrorNumber = AIdent;
    ValidInfo.ErrorMessage = AMessage;
    return false;
}

// The collection options of the matrices and laboratories.
void NameListOptions(TCollectionOptions& CollectionOptions, TQ_QuarvoClass AItemClass) {
    CollectionOptions.CollectionClass = AItemClass;
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.HintRes = 3256;
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.MinItemCount = 0;
}

// Clears the list; an empty first entry, then each item's name (property 1) with the item.
void NameList(const TQ_Quarvo& ACollection, TStringList& AList) {
    AList.Clear();
    AList.Add(QString());
    // An item that is null is left out, so a position in the list need not be the collection index
    // plus one. The object stored with the entry is the dependable way back to the item.
    for (int i = 0; i < ACollection.Count(); ++i)
        if (TQ_Quarvo* item = ACollection.CollectionItemClass(i)) AList.AddObject(item->GetPVString(1), item);
}

} // namespace

QUARVO_CLASS_IMPL(TQClass_MesValueMethod)
QUARVO_CLASS_IMPL(TQClass_MesValueMethods)
QUARVO_CLASS_IMPL(TQClass_MesValueMatrix)
QUARVO_CLASS_IMPL(TQClass_MesValueMatrixes)
QUARVO_CLASS_IMPL(TQClass_MesValueLaboratory)
QUARVO_CLASS_IMPL(TQClass_MesValueLaboratories)
QUARVO_CLASS_IMPL(TQClass_MesValueExtensions)

// ---------------------------------------------------------------------------------------------------------------
// One method

void TQClass_MesValueMethod::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyInt32>(1);
    // The numbers 2 to 6 are the ones the text accessors of the class read and write; a changed
    // number here has to be changed there too.
    for (int ident = 2; ident <= 6; ++ident) InitProperty<TQ_PropertyString>(ident);
}

// The new item is already part of the collection when this runs, hence the test against this.
// Counting starts at 0, so the first method gets 1, and gaps are not filled: with 1, 2 and 7
// present the next number is 8. Code that brings its own number, such as ImportMethods, sets it
// after adding the method.
void TQClass_MesValueMethod::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    const auto* methods = dynamic_cast<const TQClass_MesValueMethods*>(ParentQuarvo);
    if (!methods) return;
    qint32 highest = 0;
    for (int i = 0; i < methods->Count(); ++i)
        if (const TQClass_MesValueMethod* method = methods->Method(i); method && method != this)
            highest = std::max(highest, method->Ident());
    SetIdent(highest + 1);
}

bool TQClass_MesValueMethod::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    if (Name().isEmpty()) return Invalid(ValidInfo, GetText(8008), 8008);
    const auto* methods = dynamic_cast<const TQClass_MesValueMethods*>(ParentQuarvo);
    if (!methods) return Invalid(ValidInfo, QString(), 0);
    // Remembers a clash with a method of the same name while the loop goes on looking for one with
    // another name, because only that one has a message. If this is 5 "A" and the others are 5 "A"
    // and 5 "B", the loop passes the first and reports "B" with 8007. With 5 "A" alone the result
    // is invalid without a text.
    bool shared = false;
    for (int i = 0; i < methods->Count(); ++i) {
        const TQClass_MesValueMethod* other = methods->Method(i);
        if (!other || other == this || other->Ident() != Ident()) continue;
        shared = true;
        if (other->Name() != Name())
            return Invalid(ValidInfo, GetTextFmt(8007, {Ident(), other->Name()}), 8007);
    }
    return shared ? Invalid(ValidInfo, QString(), 0) : true;
}

QString TQClass_MesValueMethod::GetNameWithDIN() const {
    // A name that already mentions DIN is left alone so that the norm does not appear twice.
    // "Nitrate" with DIN "38405" becomes "Nitrate[38405]", whereas "DIN 38405 Nitrate" stays as it
    // is.
    if (DIN().isEmpty() || Name().contains(QStringLiteral("DIN"))) return Name();
    return Name() + QLatin1Char('[') + DIN() + QLatin1Char(']');
}

// ---------------------------------------------------------------------------------------------------------------
// The methods

void TQClass_MesValueMethods::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MesValueMethod::Class());
}

QString TQClass_MesValueMethods::GetUserClassName() const {
    return GetText(7828);
}

void TQClass_MesValueMethods::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    using enum TCollectionFrameButton;
    CollectionOptions.CollectionClass = TQClass_MesValueMethod::Class();
    // The special button set goes with the explicit list of buttons below, which adds import and
    // export. The matrices and laboratories take the option for all buttons instead.
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_SpecialButtonSet};
    CollectionOptions.CollectionFrameButton = {tcfbtn_Add,  tcfbtn_Insert,    tcfbtn_Delete,   tcfbtn_Up,
                                               tcfbtn_Down, tcfbtn_ImportCol, tcfbtn_ExportCol};
    CollectionOptions.HintRes = 3256;
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.MinItemCount = 0;
}

TQClass_MesValueMethod* TQClass_MesValueMethods::Method(int AIndex) const {
    // Null for an item of another class, which is why the loops over the methods test the pointer.
    return dynamic_cast<TQClass_MesValueMethod*>(CollectionItemClass(AIndex));
}

void TQClass_MesValueMethods::GetNameList(TStringList& AList, bool AWithDIN) const {
    AList.Clear();
    // The empty entry at index 0 stands for "no method". GetListIndex relies on it when it returns
    // 0 for a number that is missing or unknown.
    AList.Add(QString());
    for (int i = 0; i < Count(); ++i)
        if (TQClass_MesValueMethod* method = Method(i))
            AList.AddObject(AWithDIN ? method->GetNameWithDIN() : method->Name(), method);
}

int TQClass_MesValueMethods::GetListIndex(const TStringList& AList, int AMethodNumber) const {
    if (AMethodNumber <= 0) return 0;
    // Compares the objects stored with the entries, not their texts, so it works for lists with
    // and without the DIN norm. The empty entry carries no object and cannot match.
    for (int i = 0; i < AList.Count(); ++i)
        if (const auto* method = dynamic_cast<const TQClass_MesValueMethod*>(AList.Objects(i));
            method && method->Ident() == AMethodNumber)
            return i;
    return 0;
}

TQClass_MesValueMethod* TQClass_MesValueMethods::FindMethod(int AMethodNumber) const {
    // If two methods share a number, the first in the current order is returned, so sorting can
    // change which one that is.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_MesValueMethod* method = Method(i); method && method->Ident() == AMethodNumber) return method;
    return nullptr;
}

QString TQClass_MesValueMethods::GetMethodName(int AMethodNumber) const {
    const TQClass_MesValueMethod* method = FindMethod(AMethodNumber);
    return method ? method->Name() : QString();
}

void TQClass_MesValueMethods::SortByName() {
    // Insertion sort by neighbour exchanges: stable, and the lists are short.
    const auto before = [this](int A, int B) { return Method(A)->Name() < Method(B)->Name(); };
    // Each round moves item j forward until its left neighbour is not greater. C, A, B becomes A,
    // C, B after the first round and A, B, C after the second. The strict comparison keeps equal
    // names in their order.
    for (int i = 1; i < Count(); ++i)
        for (int j = i; j > 0 && before(j, j - 1); --j) Exchange(j, j - 1);
    // The exchanges alone change the positions; this call then brings the sort IDs into line with
    // the new order.
    SetSortIDsByOrder();
}

void TQClass_MesValueMethods::ExportMethods(const QString& AFileName) const {
    TExcelAdapter workbook;
    workbook.BeginUpdate();
    const quint16 headers[] = {7457, 7829, 7452, 7454, 7455, 6802};
    for (int column = 0; column < 6; ++column) workbook.SetCellText(0, column, GetText(headers[column]));
    for (int i = 0; i < Count(); ++i) {
        const TQClass_MesValueMethod* method = Method(i);
        if (!method) continue;
        // The order of these values is the column layout that ImportMethods reads back by index:
        // name, number, DIN, EU, ISO, comment. Change both together, along with the header texts.
        const QString values[] = {method->Name(), QString::number(method->Ident()), method->DIN(),
                                  method->EU(),   method->ISO(),                      method->Comment()};
        for (int column = 0; column < 6; ++column)
            if (!values[column].isEmpty()) workbook.SetCellText(i + 1, column, values[column]);
    }
    workbook.EndUpdate();
    workbook.SaveToFile(AFileName);
    MsgDlgRes(1043, 5830, TMsgDlgType::mtInformation);
}

void TQClass_MesValueMethods::ImportMethods(const QString& AFileName) {
    if (!QFile::exists(AFileName)) return;
    TExcelAdapter workbook;
    workbook.LoadFromFile(AFileName);
    workbook.SetActiveSheetIndex(0);
    // Read whole into a list of its own: the methods change only when every row was read.
    auto imported = CreateRoot<TQClass_MesValueMethods>();
    // Row 0 is the header and is not read. A sheet with nothing below it therefore gives an empty
    // list, which then replaces the present methods.
    for (int row = 1; row < workbook.RowCount(); ++row) {
        const auto cell = [&](int AColumn) { return Trim(workbook.GetCellValue(row, AColumn)); };
        if (cell(0).isEmpty()) throw EQuarvoError::CreateRes(8776);
        bool ok = false;
        // Has to be a whole number in text form: "12" passes, while an empty cell or "12.0" raises
        // 8777. As with an empty name, the exception leaves the present methods untouched.
        const int ident = cell(1).toInt(&ok);
        if (!ok) throw EQuarvoError::CreateRes(8777);
        auto* method = imported->AddClassToCollection<TQClass_MesValueMethod>();
        method->SetName(cell(0));
        // Replaces the number that AfterAddCollectionItem gives to a new item, so it has to follow
        // the adding.
        method->SetIdent(ident);
        method->SetDIN(cell(2));
        method->SetEU(cell(3));
        method->SetISO(cell(4));
        method->SetComment(cell(5));
    }
    // From here on the old methods are gone. Lists filled earlier by GetNameList still point to
    // them and have to be filled again.
    FreeAll();
    MoveCollectionItems(imported.get());
    TreeViewUI_CreateChildNodes();
    MsgDlgRes(1043, 6510, TMsgDlgType::mtInformation);
}

void TQClass_MesValueMethods::AfterExportQuarvoClass() {
    inherited::AfterExportQuarvoClass();
    const TQuarvoUIBridge& bridge = QuarvoUIBridge();
    // Without a user interface the slot is empty and no file is asked for.
    if (!bridge.UIOnGetSaveFileName) return;
    QString file;
    if (bridge.UIOnGetSaveFileName(GetText(8778), file, QString(), false) && !file.isEmpty()) ExportMethods(file);
}

bool TQClass_MesValueMethods::ImportCollectionClass() {
    const TQuarvoUIBridge& bridge = QuarvoUIBridge();
    if (!bridge.UIOnGetOpenFileName) return false;
    QString file;
    if (!bridge.UIOnGetOpenFileName(GetText(8778), file, QString()) || file.isEmpty()) return false;
    // An empty list has nothing to lose and is imported without a question. The preselected button
    // is Abort, and any answer other than 1 keeps the methods.
    if (Count() > 0 &&
        MsgDlgButtonsRes(8779, 6510, {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbAbort}, TMsgDlgBtn::mbAbort,
                         TMsgDlgType::mtConfirmation) != 1)
        return false;
    ImportMethods(file);
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Matrices and laboratories

void TQClass_MesValueMatrix::InitProperties() {
    inherited::InitProperties();
    // The name has to stay property 1, because NameList reads it by that number for matrices and
    // laboratories alike.
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
}

void TQClass_MesValueLaboratory::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
}

void TQClass_MesValueMatrixes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MesValueMatrix::Class());
}

QString TQClass_MesValueMatrixes::GetUserClassName() const {
    return GetText(7888);
}

void TQClass_MesValueMatrixes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    NameListOptions(CollectionOptions, TQClass_MesValueMatrix::Class());
}

void TQClass_MesValueMatrixes::GetNameList(TStringList& AList) const {
    NameList(*this, AList);
}

void TQClass_MesValueLaboratories::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MesValueLaboratory::Class());
}

QString TQClass_MesValueLaboratories::GetUserClassName() const {
    return GetText(7889);
}

void TQClass_MesValueLaboratories::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    NameListOptions(CollectionOptions, TQClass_MesValueLaboratory::Class());
}

void TQClass_MesValueLaboratories::GetNameList(TStringList& AList) const {
    NameList(*this, AList);
}

// ---------------------------------------------------------------------------------------------------------------
// The catalogue

void TQClass_MesValueExtensions::InitProperties() {
    inherited::InitProperties();
    // The accessors below fetch the three lists by these numbers. Loading and conversion use the
    // methods list without testing for null, so it has to be created here.
    InitQuarvoClass(TQClass_MesValueMethods::Class(), 1);
    InitQuarvoClass(TQClass_MesValueMatrixes::Class(), 2);
    InitQuarvoClass(TQClass_MesValueLaboratories::Class(), 3);
}

QString TQClass_MesValueExtensions::GetUserClassName() const {
    return GetText(7887);
}

TSTMIdf TQClass_MesValueExtensions::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_MESVALEXT, OldStreamClassID);
}

void TQClass_MesValueExtensions::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    // The check comes first because the version it returns decides how the texts that follow are
    // read.
    const quint16 version = S.CheckStream(GetStmIdf(oldStreamClassID));
    // Files of version 1 and lower hold single-byte texts.
    ScopedValue<quint8> mode(StreamStringMode, (version & 0xFF) <= 1 ? quint8(0) : StreamStringMode);
    inherited::LoadQuarvoClassFromStream(S);
    Methods()->SortByName();
}

TQClass_MesValueMethods* TQClass_MesValueExtensions::Methods() const {
    return GetObjectAs<TQClass_MesValueMethods>(1);
}

TQClass_MesValueMatrixes* TQClass_MesValueExtensions::Matrixes() const {
    return GetObjectAs<TQClass_MesValueMatrixes>(2);
}

TQClass_MesValueLaboratories* TQClass_MesValueExtensions::Laboratories() const {
    return GetObjectAs<TQClass_MesValueLaboratories>(3);
}

void TQClass_MesValueExtensions::Initialize(const QString& AFolder) {
    // The file names are found without regard to case.
    const QString catalogue = ResolveFileCase(AFolder + CatalogueFile);
    if (QFile::exists(catalogue)) LoadQuarvoClassFromFile(catalogue, true);
    const QString older = ResolveFileCase(AFolder + OlderMethodsFile);
    if (!QFile::exists(older)) return;
    std::unique_ptr<TSObject> root;
    {
        // The single-byte mode is confined to this block, so the save further down runs with the
        // usual string mode.
        ScopedValue<quint8> mode(StreamStringMode, quint8(0));
        quint16 unused = 0;
        root = LoadStreamObjectFromFile(StreamIdentifierRecord(TStreamIdentifier::stmid_Methoden, unused), older, 1630);
    }
    // Points into the tree that root owns, so root has to live until the records are copied. Null
    // covers a failed read as well as an object of another class, and the exception comes before
    // any method is added.
    const auto* groups = dynamic_cast<const TIVO_Methoden*>(root.get());
    if (!groups) throw EQuarvoError::CreateRes(1630);
    TQClass_MesValueMethods& methods = *Methods();
    for (int g = 0; groups->Methoden && g < groups->Methoden->Count(); ++g) {
        const auto* group = dynamic_cast<const TIVO_DatTypMethoden*>(groups->Methoden->At(g));
        for (int m = 0; group && group->DTMethoden && m < group->DTMethoden->Count(); ++m) {
            const auto* record = dynamic_cast<const TIVO_Methode*>(group->DTMethoden->At(m));
            // The look-up also sees methods added earlier in this loop, so the first of several
            // records with one number wins. With 1 and 2 in the catalogue and 2, 3, 3 in the old
            // file, only the first 3 is added.
            if (!record || methods.FindMethod(record->MethodId)) continue;
            auto* method = methods.AddClassToCollection<TQClass_MesValueMethod>();
            method->SetIdent(record->MethodId);
            method->SetName(record->Name);
            method->SetDIN(record->DIN);
            method->SetEU(record->EU_Norm);
            method->SetISO(record->ISO_Norm);
            method->SetComment(record->Comment);
        }
    }
    try {
        // Saving comes before removing: if it throws, the old file is still there. If the old file
        // cannot be removed after a good save, the next run finds its numbers in the catalogue and
        // adds nothing twice.
        SaveStandard(AFolder);
        QFile::remove(older);
    } catch (const std::exception&) {
        // The conversion runs again at the next start.
    }
}

void TQClass_MesValueExtensions::SaveStandard(const QString& AFolder) {
    // Resolving the name first lets an existing file that differs in case be overwritten instead
    // of gaining a second one beside it.
    SaveQuarvoClassToFile(ResolveFileCase(AFolder + CatalogueFile));
}

QString TQClass_MesValueExtensions::GetMethodNameByID(const QString& AMethodNumber) {
    bool ok = false;
    // Blanks around the number are accepted: " 12 " looks up method 12, while "12a", "0" and "-3"
    // give an empty name.
    const int number = AMethodNumber.trimmed().toInt(&ok);
    if (!ok || number <= 0 || !QuarvoMesValueExtensions) return QString();
    return QuarvoMesValueExtensions->Methods()->GetMethodName(number);
}

void EnsureMesValueExtensions(bool AIgnoreErrors) {
    if (QuarvoMesValueExtensions) return;
    // The global pointer is set before the loading starts, so the catalogue exists even if
    // Initialize throws. A later call then returns at once and does not try to load again.
    // Ownership passes to the raw pointer.
    QuarvoMesValueExtensions = CreateRoot<TQClass_MesValueExtensions>().release();
    try {
        QuarvoMesValueExtensions->Initialize(SystemLibraryFolder());
    } catch (const std::exception&) {
        if (!AIgnoreErrors) throw;
    }
}

} // namespace quarvo
