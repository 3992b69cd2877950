/*
 * Holds the documents attached to an object as a flat collection of items plus a folder tree whose
 * document nodes refer to those items by id. A document node keeps the decimal id as its name and
 * climbs its parents to the owning set to find the item, so a detached tree resolves no documents.
 * CheckDocumentStructure brings both sides into agreement: default folders first, then stale nodes
 * out, then nodes for items that lack one. Tree paths have the form "\\Root\Sub\", and most
 * lookups compare such texts. Auto-linked folders live in memory and are stripped from the copy
 * that is stored.
 */
#include "database/object/TQClass_DocumentsOfObject.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoStringLists.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "config/TADCAliasNames.h"
#include "database/object/TQClass_DocumentLink.h"
#include "core/QuarvoStreams.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "platform/DateTime.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCConstants.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "tables/TQClass_Record.h"

#include <QFileInfo>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DocumentItem)
QUARVO_CLASS_IMPL(TQClass_DocumentItems)
QUARVO_CLASS_IMPL(TQClass_DocumentStructureNode)
QUARVO_CLASS_IMPL(TQClass_DocumentStructureNodes)
QUARVO_CLASS_IMPL(TQClass_DocumentStructure)
QUARVO_CLASS_IMPL(TQClass_DocumentsOfObject)
QUARVO_CLASS_IMPL(TQClass_DocumentsOfObjects)
QUARVO_CLASS_IMPL(TQClass_DocumentLinksChangeInfo)

namespace {

// Class numbers of the display objects of graphic documents and maps.
constexpr quint16 GraphicClassNumber = 135;
constexpr quint16 MapClassNumber = 684;

} // namespace

// These codes mark documents that have no file to look up: their size is reported as -1, their
// date as 0, and CheckDocumentStructure puts them directly under the root instead of deriving
// folders from ADC_FILE.
bool IsUANType(const QString& ACode) {
    return SameText(ACode, QStringLiteral("URL")) || SameText(ACode, QStringLiteral("NULL")) ||
           SameText(ACode, QStringLiteral("ADCL"));
}

bool IsGISFileType(const QString& ACode) {
    return IsOneOfText(ACode, {"SHP", "DXF", "GRD", "ECW", "IMG", "CSV", "MIF", "KML", "GML", "GEOJSON"});
}

// ---- document item

TQClass_DocumentItem::~TQClass_DocumentItem() = default;

// The old prepared data goes first, before AObject is checked. A null object or one that cannot be
// guarded therefore gives false and leaves the item with no prepared data, not with the previous
// one.
bool TQClass_DocumentItem::ShowSharedPreparedData(TObject* AObject) {
    ReleasePreparedData();
    if (!AObject || !TGuardedPtr<TObject>::CanGuard(AObject)) return false;
    ADC_SharedPRDATA = TGuardedPtr<TObject>::Guard(AObject);
    return true;
}

void TQClass_DocumentItem::ReleasePreparedData() {
    ADC_PRDATA.reset();
    ADC_SharedPRDATA.reset();
}

// Copies what the registered properties do not carry. A source without ADC_DATA leaves the data
// already loaded here untouched, and a source of another class ends the copy after the inherited
// part.
void TQClass_DocumentItem::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    const auto* source = dynamic_cast<const TQClass_DocumentItem*>(Source);
    if (!source) return;
    ADC_PRINTICON = source->ADC_PRINTICON;
    if (source->ADC_DATA) CopyADC_DATA(*source);
    CheckAssignRuntimeClass(source->ADC_DESCRecord.get(), ADC_DESCRecord);
}

bool TQClass_DocumentItem::IsQuarvoInternal() const {
    return IsDocumentFileExt(ADC_TYPE());
}

// Picks the text by where the document lives: a fixed text for one in the database, "-" for NULL,
// ADC_FILE for ADCL. What remains, URL included, shows the name the caller passed in.
QString TQClass_DocumentItem::GetFileNameString(const QString& ARealFileName) const {
    if (StoredInDB()) return GetText(2324);
    if (IsNULL()) return QStringLiteral("-");
    if (IsADCL()) return ADC_FILE();
    return ARealFileName;
}

// Builds a "description|mask" pair for a file dialog. Type PDF with the description "X" gives "X
// (*.PDF)|*.PDF".
QString TQClass_DocumentItem::GetFileSaveFilter() const {
    const QString type = ADC_TYPE();
    return GetDocumentTypeName() + QStringLiteral(" (*.") + type + QStringLiteral(")|*.") + type;
}

// -1 means that there is no size, as for URL, NULL and ADCL, and GetSizeString turns it into "-".
// For a document in the database the result is ADC_SIZE, which ZipData sets to the packed size.
qint64 TQClass_DocumentItem::GetSize(const QString& ARealFileName) const {
    if (StoredInDB()) return ADC_SIZE();
    if (IsUAN()) return -1;
    return GetFileSizeByName(ResolveFileCase(ARealFileName));
}

QString TQClass_DocumentItem::GetSizeString(const QString& ARealFileName) const {
    const qint64 size = GetSize(ARealFileName);
    // Whole kilobytes plus one, so an empty document shows 1, 1023 bytes show 1 and 1024 bytes
    // show 2.
    return size == -1 ? QStringLiteral("-") : QString::number(size / 1024 + 1);
}

QString TQClass_DocumentItem::GetLastDateString(const QString& ARealFileName) const {
    if (IsUAN()) return QStringLiteral("-");
    // a value that is no date gives a text of blanks and separators only
    const QString text = DateTimeToText(GetLastDate(ARealFileName));
    // The presence of a digit is the test for a real date; without one the fixed text 2893 is
    // returned instead of loose separators.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }) ? text : GetText(2893);
}

QString TQClass_DocumentItem::GetQuarvoProjectID() const {
    return ADCLink_INVID() == QStringLiteral("DATABASE") ? QString() : ADCLink_PRJID();
}

// Gives one key for the owner: the project id when the link says "PROJECT" or "DATABASE", since
// those words identify no single owner, otherwise the inventory id itself.
QString TQClass_DocumentItem::GetINVID_PRJID() const {
    const QString invID = ADCLink_INVID();
    return invID == QStringLiteral("PROJECT") || invID == QStringLiteral("DATABASE") ? ADCLink_PRJID() : invID;
}

void TQClass_DocumentItem::ResetDocumentItem() {
    ResetProperties();
    ClearData();
    ADC_DESCRecord.reset();
}

void TQClass_DocumentItem::ClearData() {
    UnLoadData();
    UnPrepareData();
}

// Makes a separate stream over the source bytes. A source without data yields an empty stream, not
// a null pointer, so ADC_DATA counts as loaded afterwards; callers that must keep the two cases
// apart test the source first, as AssignRuntime does.
void TQClass_DocumentItem::CopyADC_DATA(const TQClass_DocumentItem& ASourceADCObject) {
    ADC_DATA =
        std::make_unique<TQuarvoStream>(ASourceADCObject.ADC_DATA ? ASourceADCObject.ADC_DATA->data() : QByteArray());
}

// Without prepared data the cast gives null and the answer is false, so StrBlt may cast to
// TQ_Quarvo statically once this has returned true.
bool TQClass_DocumentItem::IsPreparedQuarvoGraphic() const {
    const auto* prepared = dynamic_cast<const TQ_Quarvo*>(PreparedData());
    return prepared && prepared->IsClassType(GraphicClassNumber);
}

bool TQClass_DocumentItem::IsPreparedVYRAMap() const {
    const auto* prepared = dynamic_cast<const TQ_Quarvo*>(PreparedData());
    return prepared && prepared->IsClassType(MapClassNumber);
}

// Both outputs are written in either case: they become -1 and the result false when the prepared
// data is no picture.
bool TQClass_DocumentItem::GetImageSize(int& AWidth, int& AHeight) const {
    const auto* picture = dynamic_cast<const TSJPGImage*>(PreparedData());
    AWidth = picture ? picture->Width() : -1;
    AHeight = picture ? picture->Height() : -1;
    return AWidth != -1 && AHeight != -1;
}

// Dispatches on the class of the prepared data: picture, graphic, map, then plain information
// text. Pictures and graphics are drawn through ADCDrawingHooks, so the result is false while the
// matching hook is unset. AClipRect and APixelsPerInch matter for maps alone.
bool TQClass_DocumentItem::StrBlt(QPainter* ADrawDC, const TRect& ADestRect, const TRect& AClipRect, bool AFit,
                                  bool ADisplayInGraph, int APixelsPerInch) {
    TObject* prepared = PreparedData();
    if (!prepared || !ADrawDC) return false;
    if (auto* picture = dynamic_cast<TSJPGImage*>(prepared)) {
        if (!ADCDrawingHooks.DrawPicture) return false;
        ADCDrawingHooks.DrawPicture(*picture, ADrawDC, AFit, ADestRect);
        return true;
    }
    if (IsPreparedQuarvoGraphic())
        return ADCDrawingHooks.DrawGraphic &&
               ADCDrawingHooks.DrawGraphic(*static_cast<TQ_Quarvo*>(prepared), ADrawDC, ADestRect, AFit);
    if (IsPreparedVYRAMap())
        return static_cast<TQ_Quarvo*>(prepared)->DrawQuarvoClass(ADrawDC, APixelsPerInch, ADestRect, AClipRect,
                                                                  ADC_VYRAMapInfo.get());
    // The information text is a substitute for a missing drawing: it is painted, yet the method
    // still reports false, and inside a graph it is suppressed. A false result therefore does not
    // mean that nothing was painted.
    if (const auto* info = dynamic_cast<const TADCInfo*>(prepared);
        info && !info->ADC_Info.isEmpty() && !ADisplayInGraph)
        ADrawDC->drawText(ToQRect(ADestRect), int(Qt::TextWordWrap), info->ADC_Info);
    return false;
}

// The white fill comes first, so an item without drawable data leaves a blank area and not old
// pixels. The result of StrBlt is not needed for that reason.
void TQClass_DocumentItem::DrawPreview(QPaintDevice& APaintBox) {
    QPainter painter(&APaintBox);
    const TRect client{0, 0, APaintBox.width(), APaintBox.height()};
    painter.fillRect(ToQRect(client), Qt::white);
    StrBlt(&painter, client, TRect{}, true, false, APaintBox.logicalDpiX());
}

// The first call decides: once map information exists, a later call returns at once and its
// AMapLayout is ignored.
void TQClass_DocumentItem::VYRA_CreateMapInfo(TObject* AMapLayout) {
    if (ADC_VYRAMapInfo) return;
    ADC_VYRAMapInfo = std::make_unique<TADC_VYRAMapInfo>();
    ADC_VYRAMapInfo->ConnectLayout(AMapLayout);
}

void TQClass_DocumentItem::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyInt32>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyString>(4);
    InitProperty<TQ_PropertyInt32>(5);
    InitProperty<TQ_PropertyString>(6);
    InitProperty<TQ_PropertyDateTime>(7);
    InitProperty<TQ_PropertyInt32>(8);
    InitProperty<TQ_PropertyString>(9);
    InitProperty<TQ_PropertyString>(10);
    InitProperty<TQ_PropertyString>(11);
    InitProperty<TQ_PropertyString>(12);
}

// Bit 0 of ADC_OPT marks packed data and bit 1 marks read-only, so one must change without
// touching the other. With ADC_OPT at 2, setting the flag gives 3 and clearing it gives 2 again.
void TQClass_DocumentItem::SetDataCompressed(bool Value) {
    SetADC_OPT(Value ? ADC_OPT() | 1 : ADC_OPT() & ~1);
}

// The archive entry needs a name even if the document has none, hence "DATA": type PDF without a
// name becomes "DATA.PDF".
QString TQClass_DocumentItem::GetZipName() const {
    return (ADC_NAME().isEmpty() ? QStringLiteral("DATA") : ADC_NAME()) + QLatin1Char('.') + ADC_TYPE();
}

// Needs loaded data, because ADC_DATA is used without a test. The flag for packed data is not
// consulted, so the caller must know that the data is still unpacked. The returned original size,
// together with the new ADC_SIZE, is what ZipProzent takes.
int TQClass_DocumentItem::ZipData() {
    const int originalSize = int(ADC_DATA->Size());
    // Packing has to start at the first byte, wherever earlier reading or writing left the
    // position.
    ADC_DATA->seek(0);
    ZipStreamInPlace(*ADC_DATA, GetZipName());
    SetADC_SIZE(int(ADC_DATA->Size()));
    SetDataCompressed(true);
    return originalSize;
}

// Unpacks ADC_DATA in place. With AWithObjParams false, ADC_SIZE and the flag go on describing the
// packed form, which suits a caller that wants the bytes but must not alter the item's properties.
void TQClass_DocumentItem::UnZip(bool AWithObjParams) {
    // Kept because the stream is rewritten in place: if unpacking fails halfway, the item gets its
    // packed bytes back before the error is raised again with message 2916.
    const QByteArray packed = ADC_DATA->data();
    try {
        UnzipStreamInPlace(*ADC_DATA);
    } catch (const std::exception& E) {
        ADC_DATA = std::make_unique<TQuarvoStream>(packed);
        ReRaiseWithMessageRes(E, 1, 2916, {}, TQuarvoErrorCategorie::EC_DataStructureError, -1);
    }
    if (!AWithObjParams) return;
    SetADC_SIZE(int(ADC_DATA->Size()));
    SetDataCompressed(false);
}

// The saving in percent, rounded to one decimal. From 1000 to 333 bytes gives 66.7; data that grew
// from 100 to 150 gives -50. A zero original size returns 0 and avoids the division.
double TQClass_DocumentItem::ZipProzent(int AOriSize, int AZipSize) {
    if (AOriSize == 0) return 0;
    return std::nearbyint((100.0 - double(AZipSize) / double(AOriSize) * 100.0) * 10.0) / 10.0;
}

void TQClass_DocumentItem::UnLoadData() {
    ADC_DATA.reset();
}

// ADC_FILE may hold a file name followed by "|" and further text; the part before the bar names
// the parent document. "a.pdf | 3" gives "a.pdf", and a text without a bar is returned whole,
// trimmed.
QString TQClass_DocumentItem::GetParentDocumentName() const {
    const QString file = ADC_FILE();
    const qsizetype bar = file.indexOf(QLatin1Char('|'));
    return Trim(bar < 0 ? file : file.left(bar));
}

namespace {

// The link rule of a document or a document set: a new project id, and unless ANewLocID is -1 a new object number
// in an inventory id; "PROJECT" and "DATABASE" stay.
void MoveLink(QString& APrjID, QString& AINVID, const QString& ANewPrjID, int ANewLocID) {
    // The project id changes even for links to "PROJECT" or "DATABASE"; the early return after
    // this protects just the fixed word in AINVID.
    APrjID = ANewPrjID;
    if (AINVID == QStringLiteral("PROJECT") || AINVID == QStringLiteral("DATABASE")) return;
    // An inventory id is read as six characters of project, four of object number and six more.
    // "ABC1230007000042" moved to "XYZ789" becomes "XYZ7890007000042"; with ANewLocID 12 the next
    // step makes it "XYZ7890012000042". The new project id must have six characters, since that
    // step cuts at position 10, and the number must fit four digits, since padding does not
    // shorten it.
    AINVID = ANewPrjID + AINVID.mid(6, 10);
    if (ANewLocID != -1)
        AINVID = ANewPrjID + QString::number(ANewLocID).rightJustified(4, QLatin1Char('0')) + AINVID.mid(10, 6);
}

} // namespace

// Works on local copies because MoveLink takes references and the two values are properties,
// reached through getters and setters.
void TQClass_DocumentItem::ChangeADCLink(const QString& ANewPrjID, int ANewLocID) {
    QString prjID = ADCLink_PRJID();
    QString invID = ADCLink_INVID();
    MoveLink(prjID, invID, ANewPrjID, ANewLocID);
    SetADCLink_PRJID(prjID);
    SetADCLink_INVID(invID);
}

// Returns 0 where no date exists: for URL, NULL and ADCL, and for a linked file that is not on
// disk. A document in the database answers from its property, without touching the file system.
TDateTime TQClass_DocumentItem::GetLastDate(const QString& ARealFileName) const {
    if (IsUAN()) return 0;
    if (StoredInDB()) return ADC_DATETIME();
    const QFileInfo File(ResolveFileCase(ARealFileName));
    return File.exists() ? FromQDateTime(File.lastModified()) : 0;
}

bool TQClass_DocumentItem::IsReadOnly() const {
    return (ADC_OPT() & 2) != 0;
}

void TQClass_DocumentItem::SetIsReadOnly(bool Value) {
    SetADC_OPT(Value ? ADC_OPT() | 2 : ADC_OPT() & ~2);
}

bool TQClass_DocumentItem::IsFileType(const QString& ACode) const {
    return SameText(ADC_TYPE(), ACode);
}

// The type is wrapped in commas so that it must match a whole entry: "MP" finds nothing although
// "MP4" and "MPG" are listed. The search is case-sensitive, so the type has to be in upper case.
bool TQClass_DocumentItem::IsVideo() const {
    return !ADC_TYPE().isEmpty() && QStringLiteral(",MP4,MPG,AVI,MOV,MPEG,VOB,WMF,ASF,MKV,WEBM,")
                                        .contains(QLatin1Char(',') + ADC_TYPE() + QLatin1Char(','));
}

QString TQClass_DocumentItem::GetDocumentTypeName() const {
    if (IsNULL()) return GetText(2920);
    if (IsADCL()) return GetText(2198);
    if (IsVYRAMap()) return GetText(4958);
    return GetFileTypeDescription(QLatin1Char('.') + ADC_TYPE());
}

// The tests run in order and the first match decides. Most types have a pair of images, one for
// data held in the database and one for a linked file: DOCX with an empty ADC_FILE gives 49, with
// a file name 53.
int TQClass_DocumentItem::GetTreeViewImageIndex() const {
    // Decided here from an empty ADC_FILE, because URL, ADCL and NULL documents have no stored
    // data whatever that field says.
    const bool StoredInDB = ADC_FILE().isEmpty() && !IsURL() && !IsADCL() && !IsNULL();
    const auto Pick = [StoredInDB](int InDB, int Linked) { return StoredInDB ? InDB : Linked; };
    const QString Type = ADC_TYPE().toUpper();
    if (IsNULL()) return 228;
    if (Type == QLatin1String("QLO") || Type == QLatin1String("QGF")) return Pick(227, 331);
    if (Type == QLatin1String("QLL")) return Pick(332, 333);
    if (IsVYRAMap()) return 190;
    if (Type == QLatin1String("DOC") || Type == QLatin1String("DOCX")) return Pick(49, 53);
    if (Type == QLatin1String("XLS") || Type == QLatin1String("XLSX") || Type == QLatin1String("XLSM"))
        return Pick(72, 73);
    if (IsPDF()) return Pick(74, 75);
    if (IsRTF()) return Pick(356, 357);
    if (IsPictureFileExt(Type) || IsEMFFileExt(Type)) return Pick(29, 89);
    if (IsGISFileType(Type)) return Pick(118, 246);
    return Pick(358, 359);
}

// Null for an index outside the collection and for an element of another class, so callers can
// loop or probe without a range check of their own.
TQClass_DocumentItem* TQClass_DocumentItems::Item(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_DocumentItem*>(At(AIndex)) : nullptr;
}

TQClass_DocumentItem* TQClass_DocumentItems::AddItem() {
    return AddClassToCollection<TQClass_DocumentItem>();
}

QString TQClass_DocumentItems::GetDocumentName(int AIndex) const {
    const TQClass_DocumentItem* item = Item(AIndex);
    return item ? item->ADC_NAME() : QString();
}

// No search for an existing item of that name takes place, so repeated calls give several items
// with equal names.
TQClass_DocumentItem* TQClass_DocumentItems::AddDocumentName(const QString& AName) {
    TQClass_DocumentItem* item = AddItem();
    item->SetADC_NAME(AName);
    return item;
}

// ---- structure

void TQClass_DocumentStructureNode::InitProperties() {
    inherited::InitProperties();
    // A new node starts as unknown so that it is taken for neither a folder nor a document until
    // its creator sets the type, as AddFolder and AddDocument do.
    if (InitProperty<TQ_PropertyByte>(1)) SetNodeType(TADC_TreeEntryType::AdcTet_Unknown);
    InitProperty<TQ_PropertyString>(2);
    InitQuarvoClass(TQClass_DocumentStructureNodes::Class(), 3);
}

// Folders that are not purely the user's, mixed ones included, share the image 520. A document
// node whose item cannot be found gives 0.
int TQClass_DocumentStructureNode::GetImageIndex() const {
    if (GetNodeType() == TADC_TreeEntryType::AdcTet_Folder)
        return NodeSourceType == TADC_StructureNodeSourceType::AdcNode_User ? 129 : 520;
    const TQClass_DocumentItem* Item = GetDocumentItem();
    return Item ? Item->GetTreeViewImageIndex() : 0;
}

TQClass_DocumentStructureNodes* TQClass_DocumentStructureNode::ChildNodes() const {
    return GetObjectAs<TQClass_DocumentStructureNodes>(3);
}

TQClass_DocumentStructureNode* TQClass_DocumentStructureNode::ChildNode(int AIndex) const {
    const TQClass_DocumentStructureNodes* Nodes = ChildNodes();
    return Nodes && AIndex >= 0 && AIndex < Nodes->Count()
               ? dynamic_cast<TQClass_DocumentStructureNode*>(Nodes->At(AIndex))
               : nullptr;
}

// Looks at direct children and ignores case. AddPath depends on this to reuse a folder instead of
// adding a second one whose name differs in case.
TQClass_DocumentStructureNode* TQClass_DocumentStructureNode::FindChildFolder(const QString& AFolderName) const {
    for (int i = 0; i < ChildCount(); ++i)
        if (TQClass_DocumentStructureNode* child = ChildNode(i);
            child && child->GetNodeType() == TADC_TreeEntryType::AdcTet_Folder &&
            SameText(child->NodeName(), AFolderName))
            return child;
    return nullptr;
}

int TQClass_DocumentStructureNode::ChildCount() const {
    return ChildNodes() ? ChildNodes()->Count() : 0;
}

// Document nodes store their id as decimal text in the node name; text that is no number gives 0.
// A folder called "12" would also give 12, so check the node type first, as GetDocumentItem and
// FindDocument do.
int TQClass_DocumentStructureNode::DocumentID() const {
    bool Ok = false;
    const int ID = NodeName().toInt(&Ok);
    return Ok ? ID : 0;
}

// Climbs the parent chain to the owning set. In a tree that is still being built apart from a set
// this is null, and then GetDocumentItem and the read-only tests behave as if there were no
// documents.
TQClass_DocumentsOfObject* TQClass_DocumentStructureNode::DocumentsOfObject() const {
    for (TQ_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (auto* Set = dynamic_cast<TQClass_DocumentsOfObject*>(p)) return Set;
    return nullptr;
}

TQClass_DocumentItem* TQClass_DocumentStructureNode::GetDocumentItem() const {
    if (GetNodeType() != TADC_TreeEntryType::AdcTet_Document) return nullptr;
    const TQClass_DocumentsOfObject* Set = DocumentsOfObject();
    return Set ? Set->FindADCObjectByID(DocumentID()) : nullptr;
}

// The flag of the whole set overrules the single document. For a folder there is no item, so the
// set's flag alone decides.
bool TQClass_DocumentStructureNode::GetIsReadOnly() const {
    const TQClass_DocumentsOfObject* Set = DocumentsOfObject();
    if (Set && Set->DocumentsReadOnly) return true;
    const TQClass_DocumentItem* Item = GetDocumentItem();
    return Item && Item->IsReadOnly();
}

bool TQClass_DocumentStructureNode::AddDocumentToPhysicalFolderOnly() const {
    return NodeSourceType != TADC_StructureNodeSourceType::AdcNode_User;
}

bool TQClass_DocumentStructureNode::FolderContainsDocuments() const {
    return GetFolderDocumentsList(nullptr, false);
}

// Walks the whole subtree, not just the direct children. AList may be null when just the answer
// matters, as in FolderContainsDocuments; otherwise ids are appended as decimal text and what the
// list already held stays. A node that is no folder, or lies outside a set, gives false.
bool TQClass_DocumentStructureNode::GetFolderDocumentsList(TStringList* AList, bool AGraphicsOnly) const {
    if (GetNodeType() != TADC_TreeEntryType::AdcTet_Folder || !DocumentsOfObject()) return false;
    bool Found = false;
    const std::function<void(const TQClass_DocumentStructureNode&)> Visit =
        [&](const TQClass_DocumentStructureNode& N) {
            if (const TQClass_DocumentItem* Item = N.GetDocumentItem();
                Item && (!AGraphicsOnly || Item->IsFileType(QStringLiteral("QGF")))) {
                Found = true;
                if (AList) AList->Add(QString::number(Item->ADC_ID()));
            }
            for (int i = 0; i < N.ChildCount(); ++i) Visit(*N.ChildNode(i));
        };
    Visit(*this);
    return Found;
}

namespace {

// The tree that holds the node: the nearest structure among its ancestors.
const TQClass_DocumentStructure* StructureOf(const TQ_Quarvo& ANode) {
    for (const TQ_Quarvo* p = ANode.ParentQuarvo; p; p = p->ParentQuarvo)
        if (const auto* tree = dynamic_cast<const TQClass_DocumentStructure*>(p)) return tree;
    return nullptr;
}

QString FileNamePart(const QString& APath) {
    // Both separators count, because ADC_FILE may contain either: "a\b/c.txt" gives "c.txt".
    // Without a separator the position is -1, and the cut at 0 returns the whole text.
    const qsizetype slash = std::max(APath.lastIndexOf(QLatin1Char('/')), APath.lastIndexOf(QLatin1Char('\\')));
    return APath.mid(slash + 1);
}

} // namespace

QString TQClass_DocumentStructureNode::FullFolderName() const {
    const TQClass_DocumentStructure* tree = StructureOf(*this);
    return tree ? tree->GetFullFolderName(*this) : QString();
}

// Compares the bare file name, without its folder and ignoring case, against the documents
// directly in this node. Two files of the same name from different folders therefore count as the
// same.
TQClass_DocumentStructureNode* TQClass_DocumentStructureNode::FindDocumentByFileName(const QString& AFileName) const {
    const QString name = FileNamePart(AFileName);
    for (int i = 0; i < ChildCount(); ++i)
        if (TQClass_DocumentStructureNode* child = ChildNode(i)) {
            const TQClass_DocumentItem* item = child->GetDocumentItem();
            if (item && SameText(FileNamePart(item->ADC_FILE()), name)) return child;
        }
    return nullptr;
}

// Filters AFileNames in place, dropping names that this folder already holds. ARemovedNames is
// cleared first and then gets one dropped name per line, which lets the caller report them.
bool TQClass_DocumentStructureNode::RemoveExistingFileLinks(TStringList& AFileNames, QString& ARemovedNames) const {
    ARemovedNames.clear();
    bool removed = false;
    for (int i = 0; i < AFileNames.Count();) {
        if (FindDocumentByFileName(AFileNames.Strings(i))) {
            ARemovedNames += FileNamePart(AFileNames.Strings(i)) + QStringLiteral("\r\n");
            // Deleting moves the following name to index i, so the index advances in the other
            // branch alone; otherwise that name would be skipped.
            AFileNames.Delete(i);
            removed = true;
        } else {
            ++i;
        }
    }
    return removed;
}

// Starts with the node itself: a folder returns itself, a document the nearest folder above it.
TQClass_DocumentStructureNode* TQClass_DocumentStructureNode::Folder() const {
    for (const TQ_Quarvo* p = this; p; p = p->ParentQuarvo)
        if (const auto* node = dynamic_cast<const TQClass_DocumentStructureNode*>(p);
            node && node->GetNodeType() == TADC_TreeEntryType::AdcTet_Folder)
            return const_cast<TQClass_DocumentStructureNode*>(node);
    return nullptr;
}

QString TQClass_DocumentStructureNode::DocumentName() const {
    const TQClass_DocumentItem* item = GetDocumentItem();
    return item ? item->ADC_NAME() : QString();
}

bool TQClass_DocumentStructureNode::FolderStructureReadOnly() const {
    const TQClass_DocumentsOfObject* set = DocumentsOfObject();
    return set && set->FolderStructureReadOnly;
}

// Stricter than CanModifyDocument: a folder must be purely the user's, so one that also carries an
// automatic link is refused, while documents are refused for AdcNode_AutoLink alone.
bool TQClass_DocumentStructureNode::CanModifyFolder() const {
    return !GetIsReadOnly() && !FolderStructureReadOnly() &&
           NodeSourceType == TADC_StructureNodeSourceType::AdcNode_User;
}

bool TQClass_DocumentStructureNode::CanAddDocumentToFolder() const {
    return !GetIsReadOnly();
}

bool TQClass_DocumentStructureNode::CanModifyDocument() const {
    return !GetIsReadOnly() && NodeSourceType != TADC_StructureNodeSourceType::AdcNode_AutoLink;
}

// NodeSourceType and PhysicalFolder are plain members that InitProperties does not register.
// RemoveAutoLinkNodes runs on a copied tree and decides by NodeSourceType, so a copy without these
// values would keep its automatic folders.
void TQClass_DocumentStructureNode::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    const auto* source = dynamic_cast<const TQClass_DocumentStructureNode*>(Source);
    if (!source) return;
    NodeSourceType = source->NodeSourceType;
    PhysicalFolder = source->PhysicalFolder;
}

void TQClass_DocumentStructureNode::RemoveAutoLinkNodes() {
    TQClass_DocumentStructureNodes* children = ChildNodes();
    // Runs from the last child down because freeing one shifts those after it. An automatic node
    // goes with everything below it; a user folder with an automatic link stays and is searched in
    // turn.
    for (int i = ChildCount() - 1; i >= 0; --i) {
        TQClass_DocumentStructureNode* child = ChildNode(i);
        if (!child) continue;
        if (child->NodeSourceType == TADC_StructureNodeSourceType::AdcNode_AutoLink)
            children->FreeCollectionItem(child);
        else
            child->RemoveAutoLinkNodes();
    }
}

void TQClass_DocumentStructureNodes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DocumentStructureNode::Class());
}

void TQClass_DocumentStructureNodes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Fixes the element class of the collection. The recursive walks over the tree dereference
    // ChildNode(i) directly and depend on the children being structure nodes.
    CollectionOptions.CollectionClass = TQClass_DocumentStructureNode::Class();
}

void TQClass_DocumentStructure::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_DocumentStructureNode::Class(), 1);
    // A tree has a root folder from the start, so the path methods can use GetRootNode without
    // creating one.
    GetRootNode()->SetNodeType(TADC_TreeEntryType::AdcTet_Folder);
    GetRootNode()->SetNodeName(GetText(2857));
}

TSTMIdf TQClass_DocumentStructure::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_ADCSTRUC, OldStreamClassID);
}

// Reads two formats, told apart by the low byte of the version. Above 1 the inherited reader does
// the work; older data holds a TADCDocumentTree that is converted node by node.
void TQClass_DocumentStructure::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const TSTMIdf idf = GetStmIdf(oldStreamClassID);
    const quint16 version = S.CheckStream(idf);
    if ((version & 0xFF) > 1) {
        inherited::LoadQuarvoClassFromStream(S);
        // The root name comes from the current texts, not from the stream, so a tree saved under
        // another root name answers to the present one.
        GetRootNode()->SetNodeName(GetText(2857));
        return;
    }
    std::unique_ptr<TSObject> loaded;
    {
        // Old streams need string mode 0 while the object is read. The scope puts the previous
        // mode back, also when reading throws.
        ScopedValue mode(StreamStringMode, quint8(0));
        loaded = S.Get();
    }
    const auto* legacy = dynamic_cast<const TADCDocumentTree*>(loaded.get());
    const TADCTreeEntry* rootEntry = legacy ? legacy->GetRootEntry() : nullptr;
    if (!rootEntry) throw EQuarvoError::CreateResFmt(1633, {idf.STM_ID});
    // built apart, so that a failure leaves the tree as it was
    auto root = CreateRoot<TQClass_DocumentStructureNode>();
    const std::function<void(const TADCTreeEntry&, TQClass_DocumentStructureNode&, int)> convert =
        [&](const TADCTreeEntry& AEntry, TQClass_DocumentStructureNode& ANode, int ADepth) {
            ANode.SetNodeType(AEntry.EntryType);
            ANode.SetNodeName(AEntry.EntryName);
            // The limit ends the recursion when damaged data makes entries each other's parents;
            // an entry that is its own child is skipped below. The error leaves before
            // AssignClass, so the present tree is kept.
            if (ADepth > 4096) throw EQuarvoError::CreateResFmt(1633, {idf.STM_ID});
            auto children = TADCSortIDTreeEntries::Create(true);
            legacy->GetSortedChildEntries(AEntry.EntryID, *children);
            for (TSObject* item : children->Items())
                if (const auto* entry = dynamic_cast<const TADCTreeEntry*>(item); entry && entry != &AEntry)
                    convert(*entry, *ANode.ChildNodes()->AddClassToCollection<TQClass_DocumentStructureNode>(),
                            ADepth + 1);
        };
    convert(*rootEntry, *root, 0);
    GetRootNode()->AssignClass(root.get());
}

// Swaps the shown root for a copy without automatic nodes so that these are not stored. Until
// AfterTQStore runs, GetRootNode returns the copy, so the two calls must be paired and nothing
// should edit the tree in between. A second call before that finds FShownRoot set and makes no
// further swap.
void TQClass_DocumentStructure::BeforeTQStore() {
    inherited::BeforeTQStore();
    if (FShownRoot || !GetRootNode()) return;
    // the copy is made apart: a failure leaves the shown root in its place
    auto stored = CreateRoot<TQClass_DocumentStructureNode>();
    stored->AssignClass(GetRootNode());
    stored->RemoveAutoLinkNodes();
    // The shown root is detached, not destroyed, so pointers to its nodes, such as those GenTree
    // puts into a tree view, are valid again once it is back in place.
    FShownRoot.reset(DeleteChildObject(1));
    SetObject(1, std::move(stored));
}

void TQClass_DocumentStructure::AfterTQStore() {
    if (FShownRoot) {
        // Takes the stored copy out first to free its slot for the shown root; the copy is
        // destroyed at the end of the block.
        std::unique_ptr<TQ_Object> stored(DeleteChildObject(1));
        ReInsertObject(std::move(FShownRoot));
    }
    inherited::AfterTQStore();
}

TQClass_DocumentStructureNode* TQClass_DocumentStructure::GetRootNode() const {
    return GetObjectAs<TQClass_DocumentStructureNode>(1);
}

// Keeps the root object and frees what is below it: a pointer to the root stays valid, pointers to
// other nodes do not.
void TQClass_DocumentStructure::ResetStructure() {
    GetRootNode()->ChildNodes()->FreeAll();
    GetRootNode()->SetNodeType(TADC_TreeEntryType::AdcTet_Folder);
    GetRootNode()->SetNodeName(GetText(2857));
}

// Searches the whole tree, ignoring case. Folders below a match are not searched, but the walk
// goes on through its siblings, so among several matches the last one reached is returned.
TQClass_DocumentStructureNode* TQClass_DocumentStructure::FindFolder(const QString& AFolderName) const {
    TQClass_DocumentStructureNode* found = nullptr;
    const std::function<void(TQClass_DocumentStructureNode&)> visit = [&](TQClass_DocumentStructureNode& ANode) {
        if (ANode.GetNodeType() == TADC_TreeEntryType::AdcTet_Folder && SameText(ANode.NodeName(), AFolderName)) {
            found = &ANode;
            return;
        }
        for (int i = 0; i < ANode.ChildCount(); ++i) visit(*ANode.ChildNode(i));
    };
    visit(*GetRootNode());
    return found;
}

// Walks the path from the root, creates the folders that are missing and returns the deepest one.
// The result is null when the path is empty or all its parts are empty or removed; callers then
// fall back to the root.
TQClass_DocumentStructureNode* TQClass_DocumentStructure::AddPath(const QString& APathName,
                                                                  TADC_TreeEntryType ALinkType,
                                                                  const TADCAliasNames* AAliasNames,
                                                                  TADC_StructureNodeSourceType ANodeSourceType,
                                                                  const QString& AConfigPhysicalPath) {
    const QStringList parts = APathName.split(QLatin1Char('\\'));
    if (APathName.isEmpty() || parts.isEmpty()) return nullptr;
    QList<int> removed;
    if (AAliasNames) {
        if (const TADCAliasName* alias = AAliasNames->GetAlias(parts.first())) {
            QString list;
            switch (ALinkType) {
            case TADC_TreeEntryType::AdcTet_Database: list = alias->RemoveFoldersD; break;
            case TADC_TreeEntryType::AdcTet_Project: list = alias->RemoveFoldersP; break;
            case TADC_TreeEntryType::AdcTet_Location: list = alias->RemoveFoldersO; break;
            case TADC_TreeEntryType::AdcTet_InvId: list = alias->RemoveFoldersM; break;
            default: break;
            }
            // The list for the link type takes precedence, and the general one serves when that is
            // empty or the type has none.
            if (list.isEmpty()) list = alias->RemoveFolders;
            // A list that cannot be read removes nothing.
            for (const QString& number : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                bool ok = false;
                const int value = number.trimmed().toInt(&ok);
                if (ok) removed << value;
            }
        }
    }
    const bool autoLink = ANodeSourceType == TADC_StructureNodeSourceType::AdcNode_AutoLink;
    TQClass_DocumentStructureNode* current = GetRootNode();
    TQClass_DocumentStructureNode* result = nullptr;
    QString physical;
    for (int i = 0; i < parts.size(); ++i) {
        QString name = parts.at(i);
        if (name.isEmpty()) continue;
        // The physical path grows before the removal test, so it includes parts that get no
        // folder. With "A\B\C" and the removal list "1", the tree receives A with C below it,
        // while the path for C is "A\B\C". Numbers count from 0 over the split text, so a leading
        // backslash would take position 0.
        physical = physical.isEmpty() ? name : physical + QLatin1Char('\\') + name;
        if (removed.contains(i)) continue;
        // One "$" at either end is dropped from the folder name in the tree; the physical path
        // above has already taken the part with it.
        if (name.startsWith(QLatin1Char('$'))) name.remove(0, 1);
        if (name.endsWith(QLatin1Char('$'))) name.chop(1);
        TQClass_DocumentStructureNode* folder = current->FindChildFolder(name);
        if (!folder) {
            folder = AddFolder(*current, name);
            folder->NodeSourceType = ANodeSourceType;
        } else if (autoLink && folder->NodeSourceType == TADC_StructureNodeSourceType::AdcNode_User) {
            // The folder now serves both purposes. Marked as mixed it survives
            // RemoveAutoLinkNodes, so the user's documents in it are still stored.
            folder->NodeSourceType = TADC_StructureNodeSourceType::AdcNode_UserWithAutoLink;
        }
        // A physical folder that is already set is kept, so the first automatic link to reach a
        // folder decides where it points.
        if (autoLink && folder->PhysicalFolder.isEmpty()) {
            if (!AConfigPhysicalPath.isEmpty()) physical = AConfigPhysicalPath;
            folder->PhysicalFolder = AAliasNames ? AAliasNames->GetPhysicalFileName(physical) : physical;
        }
        current = folder;
        result = folder;
    }
    return result;
}

// Builds the path from the node up to the root: folder Sub below Root gives "\\Root\Sub\", the
// root itself "\\Root\", a node that is no folder an empty text. HasDocument and
// FindDocumentFullPath compare against exactly this form, with two backslashes in front and one
// behind.
QString TQClass_DocumentStructure::GetFullFolderName(const TQClass_DocumentStructureNode& ANode) const {
    if (ANode.GetNodeType() != TADC_TreeEntryType::AdcTet_Folder) return QString();
    QString path;
    const TQClass_DocumentStructureNode* root = GetRootNode();
    for (const TQ_Quarvo* p = &ANode; p; p = p->ParentQuarvo) {
        const auto* node = dynamic_cast<const TQClass_DocumentStructureNode*>(p);
        if (!node) continue;
        if (node->GetNodeType() == TADC_TreeEntryType::AdcTet_Folder)
            path = QLatin1Char('\\') + node->NodeName() + path;
        if (node == root) break;
    }
    return QLatin1Char('\\') + path + QLatin1Char('\\');
}

// Lists the folders of a subtree in walk order, with the node as the object of the line. Paths
// start at ANode and read "\Root\Sub", with one leading and no trailing backslash, unlike those of
// GetFullFolderName; GetFolderDocuments trims its input to match.
void TQClass_DocumentStructure::CreateFolderList(const TQClass_DocumentStructureNode& ANode, TStringList& AList) const {
    const std::function<void(const TQClass_DocumentStructureNode&, const QString&)> visit =
        [&](const TQClass_DocumentStructureNode& ANext, const QString& AParentPath) {
            QString path = AParentPath;
            if (ANext.GetNodeType() == TADC_TreeEntryType::AdcTet_Folder) {
                path += QLatin1Char('\\') + ANext.NodeName();
                AList.AddObject(path, const_cast<TQClass_DocumentStructureNode*>(&ANext));
            }
            for (int i = 0; i < ANext.ChildCount(); ++i) visit(*ANext.ChildNode(i), path);
        };
    visit(ANode, QString());
}

// Gives a text by which a node can be found again: the full path for a folder, "@doc12" for the
// document with id 12. Other node types have none.
QString TQClass_DocumentStructure::GetADCFinderID(const TQClass_DocumentStructureNode& ANode) const {
    switch (ANode.GetNodeType()) {
    case TADC_TreeEntryType::AdcTet_Folder:
        return GetFullFolderName(ANode);
    case TADC_TreeEntryType::AdcTet_Document:
        return QStringLiteral("@doc") + ANode.NodeName();
    default:
        return QString();
    }
}

// Covers the start node too, so passing a document node adds that document's own id.
void TQClass_DocumentStructure::GetChildDocuments(const TQClass_DocumentStructureNode& AParentNode,
                                                  TQClass_IDList& AIDList) const {
    const std::function<void(const TQClass_DocumentStructureNode&)> visit =
        [&](const TQClass_DocumentStructureNode& N) {
            if (N.GetNodeType() == TADC_TreeEntryType::AdcTet_Document) AIDList.AddID(quint32(N.DocumentID()));
            for (int i = 0; i < N.ChildCount(); ++i) visit(*N.ChildNode(i));
        };
    visit(AParentNode);
}

// Takes "\\Root\Sub\" for a whole folder, or "\\Root\Sub\Name" for documents by name, where Name
// may be a mask if AWildCardSupport is set. Copies go into ADocumentItems, so the set keeps its
// own items. Without a collection it is a test for existence, as HasDocumentFullPath uses it.
// Subfolders are not searched.
bool TQClass_DocumentStructure::GetFolderDocuments(const QString& ASearchFolder, TQClass_DocumentItems* ADocumentItems,
                                                   bool AWildCardSupport) const {
    if (ASearchFolder.size() <= 2 || !ASearchFolder.startsWith(QStringLiteral("\\\\"))) return false;
    // One of the two leading backslashes goes, because the paths from CreateFolderList start with
    // one.
    const QString reference = ASearchFolder.mid(1);
    enum class Mode { Folder, Mask, Exact } mode = Mode::Folder;
    QString folderPath;
    QString name;
    bool result = false;
    if (reference.endsWith(QLatin1Char('\\'))) {
        folderPath = reference;
        while (folderPath.endsWith(QLatin1Char('\\'))) folderPath.chop(1);
        // When documents are being collected, true for a folder or a mask says that the reference
        // was well formed; an unknown or empty folder also returns true, with nothing added.
        result = true;
    } else {
        const qsizetype slash = reference.lastIndexOf(QLatin1Char('\\'));
        if (slash < 0) return false;
        folderPath = reference.left(slash);
        name = reference.mid(slash + 1);
        if (AWildCardSupport && (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')))) {
            mode = Mode::Mask;
            result = true;
        } else {
            mode = Mode::Exact;
        }
    }
    const TQClass_DocumentStructureNode* root = GetRootNode();
    if (!root) return result;
    TStringList folders;
    CreateFolderList(*root, folders);
    const TQClass_DocumentStructureNode* folder = nullptr;
    for (int i = 0; i < folders.Count() && !folder; ++i)
        if (SameText(folders.Strings(i), folderPath))
            folder = static_cast<const TQClass_DocumentStructureNode*>(folders.Objects(i));
    if (!folder) return result;
    for (int i = 0; i < folder->ChildCount(); ++i) {
        const TQClass_DocumentStructureNode* child = folder->ChildNode(i);
        if (!child || child->GetNodeType() != TADC_TreeEntryType::AdcTet_Document) continue;
        const TQClass_DocumentItem* item = child->GetDocumentItem();
        if (!item) break;
        if (!ADocumentItems) {
            result = SameText(item->ADC_NAME(), name);
            if (result) break;
            continue;
        }
        if (mode == Mode::Folder ||
            (mode == Mode::Mask && MatchWildcard(item->ADC_NAME(), name, QLatin1Char('*'), QLatin1Char('?'), false))) {
            ADocumentItems->AddClassCopyToCollection(item);
        } else if (mode == Mode::Exact && SameText(item->ADC_NAME(), name)) {
            ADocumentItems->AddClassCopyToCollection(item);
            break;
        }
    }
    return result;
}

// Visits the whole tree. If several nodes carry the id, the one reached last is returned.
TQClass_DocumentStructureNode* TQClass_DocumentStructure::FindDocument(int ADocumentID) const {
    TQClass_DocumentStructureNode* found = nullptr;
    const std::function<void(TQClass_DocumentStructureNode&)> visit = [&](TQClass_DocumentStructureNode& ANode) {
        if (ANode.GetNodeType() == TADC_TreeEntryType::AdcTet_Document && ANode.DocumentID() == ADocumentID)
            found = &ANode;
        for (int i = 0; i < ANode.ChildCount(); ++i) visit(*ANode.ChildNode(i));
    };
    visit(*GetRootNode());
    return found;
}

namespace {

// The names of the documents of the set that holds the node, by id (the first item of an id).
QHash<int, QString> DocumentNamesByID(const TQClass_DocumentStructureNode& ANode) {
    QHash<int, QString> names;
    if (const TQClass_DocumentsOfObject* set = ANode.DocumentsOfObject()) {
        const TQClass_DocumentItems& items = *set->GetDocumentItems();
        names.reserve(items.Count());
        // Going backwards lets insert replace later items by earlier ones, so for a repeated id
        // the name of the first item stays, the same item that FindADCObjectByID would return.
        for (int i = items.Count() - 1; i >= 0; --i)
            if (const TQClass_DocumentItem* item = items.Item(i)) names.insert(item->ADC_ID(), item->ADC_NAME());
    }
    return names;
}

void SortChildNodes(const TQClass_DocumentStructure& ATree, TQClass_DocumentStructureNode& AParentNode,
                    const QHash<int, QString>& ANames) {
    TQClass_DocumentStructureNodes* nodes = AParentNode.ChildNodes();
    // A list of fewer than two children is left alone, including the SortID of a single child.
    if (!nodes || nodes->Count() < 2) return;
    struct TKeyed {
        QString Key;
        int Index; // the position before sorting
    };
    const int count = nodes->Count();
    std::vector<TKeyed> keyed;
    keyed.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        auto* child = dynamic_cast<TQClass_DocumentStructureNode*>(nodes->At(i));
        if (!child) return; // not a list of nodes: left as it is
        QString key;
        if (child->GetNodeType() == TADC_TreeEntryType::AdcTet_Folder)
            key = QLatin1Char('/') + ATree.GetFullFolderName(*child);
        else if (child->GetNodeType() == TADC_TreeEntryType::AdcTet_Document)
            key = ANames.value(child->DocumentID());
        keyed.push_back({key, i});
    }
    // The stable sort keeps children with equal keys in their present order, so sorting again
    // changes nothing.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const TKeyed& A, const TKeyed& B) { return AnsiCompareText(A.Key, B.Key) < 0; });
    // Numbered 1, 2, ... in that order and put there: one exchange per child out of place, the positions of the
    // others followed in two tables.
    std::vector<int> positionOf(static_cast<size_t>(count));
    std::vector<int> indexAt(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) positionOf[size_t(i)] = indexAt[size_t(i)] = i;
    // Children C, A, B have the sorted indexes 1, 2, 0. Target 0 wants A at position 1: exchange 0
    // and 1, giving A, C, B, and C is noted at position 1. Target 1 wants B at position 2:
    // exchange 1 and 2, giving A, B, C. Target 2 already holds C. Without the tables, the
    // positions noted before sorting would be wrong after the first exchange.
    for (int target = 0; target < count; ++target) {
        const int index = keyed[size_t(target)].Index;
        const int current = positionOf[size_t(index)];
        if (current != target) {
            const int displaced = indexAt[size_t(target)];
            nodes->Exchange(target, current);
            indexAt[size_t(current)] = displaced;
            positionOf[size_t(displaced)] = current;
            indexAt[size_t(target)] = index;
            positionOf[size_t(index)] = target;
        }
        // Written for children that did not move as well, so the numbers run without gaps from 1
        // to the count.
        static_cast<TQ_Quarvo*>(nodes->At(target))->SortID = target + 1;
    }
}

} // namespace

// Reads the names of the whole set on each call; to sort the whole tree use SortStructure, which
// reads them once.
void TQClass_DocumentStructure::SortChilds(TQClass_DocumentStructureNode& AParentNode) {
    SortChildNodes(*this, AParentNode, DocumentNamesByID(AParentNode));
}

void TQClass_DocumentStructure::SortStructure() {
    // one tree belongs to one set: its names are read once
    const QHash<int, QString> names = DocumentNamesByID(*GetRootNode());
    const std::function<void(TQClass_DocumentStructureNode&)> visit = [&](TQClass_DocumentStructureNode& ANode) {
        SortChildNodes(*this, ANode, names);
        for (int i = 0; i < ANode.ChildCount(); ++i) visit(*ANode.ChildNode(i));
    };
    visit(*GetRootNode());
}

void TQClass_DocumentStructure::ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) {
    const auto* info = dynamic_cast<const TQClass_DocumentLinksChangeInfo*>(ChangeInfo);
    if (!info) return;
    const std::function<void(TQClass_DocumentStructureNode&)> visit = [&](TQClass_DocumentStructureNode& ANode) {
        if (ANode.GetNodeType() == TADC_TreeEntryType::AdcTet_Document) {
            // Each document node is looked up once by its old id, so with the pairs 5=6 and 6=7 a
            // node for 5 ends at 6 and is not carried on to 7. A result of -1 means no entry, and
            // the id stays.
            const int newID = info->NewDocumentID(ANode.DocumentID());
            if (newID != -1) ANode.SetDocumentID(newID);
        }
        for (int i = 0; i < ANode.ChildCount(); ++i) visit(*ANode.ChildNode(i));
    };
    visit(*GetRootNode());
}

// Does not look for a folder of the same name; AddPath does that with FindChildFolder before it
// calls this.
TQClass_DocumentStructureNode* TQClass_DocumentStructure::AddFolder(TQClass_DocumentStructureNode& AParentNode,
                                                                    const QString& AFolderName) {
    auto* Node = AParentNode.ChildNodes()->AddClassToCollection<TQClass_DocumentStructureNode>();
    Node->SetNodeType(TADC_TreeEntryType::AdcTet_Folder);
    Node->SetNodeName(AFolderName);
    return Node;
}

TQClass_DocumentStructureNode* TQClass_DocumentStructure::AddDocument(TQClass_DocumentStructureNode& AParentNode,
                                                                      int ADocumentID) {
    auto* Node = AParentNode.ChildNodes()->AddClassToCollection<TQClass_DocumentStructureNode>();
    Node->SetNodeType(TADC_TreeEntryType::AdcTet_Document);
    // The id is kept as the node's name, which is where DocumentID reads it back. The item itself
    // is not checked here.
    Node->SetNodeName(QString::number(ADocumentID));
    return Node;
}

// ---- document set

void TQClass_DocumentsOfObject::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_DocumentItems::Class(), 1);
    InitQuarvoClass(TQClass_DocumentStructure::Class(), 2);
}

TQClass_DocumentItems* TQClass_DocumentsOfObject::GetDocumentItems() const {
    return GetObjectAs<TQClass_DocumentItems>(1);
}

TQClass_DocumentStructure* TQClass_DocumentsOfObject::GetDocumentStructure() const {
    return GetObjectAs<TQClass_DocumentStructure>(2);
}

// A linear search that returns the first item with the id. Code that resolves many ids builds a
// table first, as SortStructure and CheckDocumentStructure do.
TQClass_DocumentItem* TQClass_DocumentsOfObject::FindADCObjectByID(int ADocumentID) const {
    const TQClass_DocumentItems* Items = GetDocumentItems();
    for (int i = 0; Items && i < Items->Count(); ++i)
        if (TQClass_DocumentItem* Item = Items->Item(i); Item && Item->ADC_ID() == ADocumentID) return Item;
    return nullptr;
}

// The part after "|" is ignored for PDF documents and counts for others: "Manual|5" finds a PDF
// called "Manual", but a document of another type must be called "Manual|5" in full.
TQClass_DocumentItem* TQClass_DocumentsOfObject::FindFirstDokumentByName(const QString& AName) const {
    const TQClass_DocumentItems* items = GetDocumentItems();
    const qsizetype bar = AName.indexOf(QLatin1Char('|'));
    const QString pdfName = Trim(bar < 0 ? AName : AName.left(bar));
    for (int i = 0; items && i < items->Count(); ++i)
        if (TQClass_DocumentItem* item = items->Item(i);
            item && SameText(item->ADC_NAME(), item->IsPDF() ? pdfName : AName))
            return item;
    return nullptr;
}

// Returns the path of the folder that holds the document, without the document's name. It is empty
// when the tree has no node for the id.
QString TQClass_DocumentsOfObject::GetFullDocumentPath(int ADocumentID) const {
    const TQClass_DocumentStructure& tree = *GetDocumentStructure();
    const TQClass_DocumentStructureNode* node = tree.FindDocument(ADocumentID);
    if (!node) return QString();
    for (const TQ_Quarvo* p = node->ParentQuarvo; p; p = p->ParentQuarvo)
        if (const auto* folder = dynamic_cast<const TQClass_DocumentStructureNode*>(p))
            return tree.GetFullFolderName(*folder);
    return QString();
}

// A match needs equal name, type and folder path, ignoring case. The two outputs are written on a
// match and left alone otherwise, so read them after a true result.
bool TQClass_DocumentsOfObject::HasDocument(const QString& ASourceADCPath, const TQClass_DocumentItem& ASourceADCObject,
                                            int& ADestinationADC_ID, bool& ADocumentIsUpdated,
                                            bool AAddRootPath) const {
    QString target = ASourceADCPath;
    if (AAddRootPath) {
        QString path = ASourceADCPath;
        while (path.startsWith(QLatin1Char('\\'))) path.remove(0, 1);
        // "Sub\" becomes "\\Root\Sub\" and an empty path "\\Root\". The trailing backslash must
        // come from the caller, since GetFullDocumentPath ends with one.
        target = QStringLiteral("\\\\") + GetDocumentStructure()->GetRootNode()->NodeName() + QLatin1Char('\\') + path;
    }
    const TQClass_DocumentItems& items = *GetDocumentItems();
    for (int i = 0; i < items.Count(); ++i) {
        const TQClass_DocumentItem* item = items.Item(i);
        if (!item || !SameText(item->ADC_NAME(), ASourceADCObject.ADC_NAME()) ||
            !SameText(item->ADC_TYPE(), ASourceADCObject.ADC_TYPE()) ||
            !SameText(GetFullDocumentPath(item->ADC_ID()), target))
            continue;
        ADestinationADC_ID = item->ADC_ID();
        // The document counts as updated if the source is strictly later; equal dates give false.
        ADocumentIsUpdated = ASourceADCObject.ADC_DATETIME() > item->ADC_DATETIME();
        return true;
    }
    return false;
}

// The path starts below the root, whose name is put in front here. "\Sub\Doc" becomes the name
// "Doc" and the folder "\\Root\Sub\"; "Doc" alone is looked up in the root folder.
TQClass_DocumentItem* TQClass_DocumentsOfObject::FindDocumentFullPath(const QString& AFullPathDocument) const {
    QString path = AFullPathDocument;
    while (path.startsWith(QLatin1Char('\\'))) path.remove(0, 1);
    if (path.isEmpty()) return nullptr;
    const TQClass_DocumentStructure& tree = *GetDocumentStructure();
    const QString reference = QLatin1Char('\\') + tree.GetRootNode()->NodeName() + QLatin1Char('\\') + path;
    const qsizetype last = reference.lastIndexOf(QLatin1Char('\\'));
    const QString name = reference.mid(last + 1);
    const QString folderReference = QLatin1Char('\\') + reference.left(last) + QLatin1Char('\\');
    const TQClass_DocumentStructureNode* folder = nullptr;
    const std::function<void(const TQClass_DocumentStructureNode&)> visit =
        [&](const TQClass_DocumentStructureNode& ANode) {
            if (folder || ANode.GetNodeType() != TADC_TreeEntryType::AdcTet_Folder) return;
            if (SameText(tree.GetFullFolderName(ANode), folderReference)) {
                folder = &ANode;
                return;
            }
            for (int i = 0; i < ANode.ChildCount(); ++i) visit(*ANode.ChildNode(i));
        };
    visit(*tree.GetRootNode());
    if (!folder) return nullptr;
    for (int i = 0; i < folder->ChildCount(); ++i) {
        const TQClass_DocumentStructureNode& child = *folder->ChildNode(i);
        if (child.GetNodeType() != TADC_TreeEntryType::AdcTet_Document) continue;
        TQClass_DocumentItem* item = FindADCObjectByID(child.DocumentID());
        // The search ends at a document node whose item the set lacks; CheckDocumentStructure
        // removes such nodes.
        if (!item) break;
        if (SameText(item->ADC_NAME(), name)) return item;
    }
    return nullptr;
}

bool TQClass_DocumentsOfObject::HasDocumentFullPath(const QString& AFullPathDocument) const {
    if (AFullPathDocument.isEmpty()) return false;
    QString path = AFullPathDocument;
    while (path.startsWith(QLatin1Char('\\'))) path.remove(0, 1);
    const TQClass_DocumentStructure& tree = *GetDocumentStructure();
    return tree.GetFolderDocuments(QStringLiteral("\\\\") + tree.GetRootNode()->NodeName() + QLatin1Char('\\') + path,
                                   nullptr, false);
}

// Expects a path that begins with the root's name, such as "\\Root\Sub\": the first part is
// dropped without comparing it, Sub is found or created as a user folder and returned. If nothing
// is left, the root is returned, so the result can be used directly as a parent.
TQClass_DocumentStructureNode* TQClass_DocumentsOfObject::AddFullDocumentPath(const QString& ADocumentPath) {
    TQClass_DocumentStructure& tree = *GetDocumentStructure();
    QString path = ADocumentPath;
    while (path.startsWith(QLatin1Char('\\'))) path.remove(0, 1);
    const qsizetype rootEnd = path.indexOf(QLatin1Char('\\'));
    path = rootEnd < 0 ? QString() : path.mid(rootEnd + 1);
    TQClass_DocumentStructureNode* folder =
        path.isEmpty() ? nullptr
                       : tree.AddPath(path, TADC_TreeEntryType::AdcTet_Unknown, nullptr,
                                      TADC_StructureNodeSourceType::AdcNode_User);
    return folder ? folder : tree.GetRootNode();
}

// Moves the link of the set itself. The items carry links of their own, which change through their
// own ChangeADCLink.
void TQClass_DocumentsOfObject::ChangeADCLink(const QString& ANewPrjID, int ANewLocID) {
    MoveLink(PRJID, INVID, ANewPrjID, ANewLocID);
}

namespace {

// One line of a default tree, key removed: "parent=name[=physical folder]"; false when the parent is no integer or
// the name is empty.
bool ReadTreeLine(const QString& ALine, int& AParent, QString& AName, QString& APhysical) {
    // "2=Plans=P:\x" gives parent 2, name "Plans" and physical folder "P:\x". The split stops at
    // the second "=", so further ones belong to the physical folder.
    const qsizetype first = ALine.indexOf(QLatin1Char('='));
    if (first < 0) return false;
    bool ok = false;
    AParent = ALine.left(first).trimmed().toInt(&ok);
    if (!ok) return false;
    const QString rest = ALine.mid(first + 1);
    const qsizetype second = rest.indexOf(QLatin1Char('='));
    AName = second < 0 ? rest : rest.left(second);
    APhysical = second < 0 ? QString() : rest.mid(second + 1);
    return !AName.isEmpty();
}

} // namespace

void TQClass_DocumentsOfObject::ApplyDefaultTree(const TStringList& ADefaultTree, const TADCAliasNames* AAliasNames) {
    TQClass_DocumentStructure& tree = *GetDocumentStructure();
    // Read before the first AddPath, which would make the tree non-empty and stop the remaining
    // user folders from being created.
    const bool emptyTree = tree.GetRootNode()->ChildCount() == 0;
    TStringList lines;
    lines.Assign(ADefaultTree);
    StringsValuesOnly(lines);
    std::vector<std::pair<QString, QString>> paths;
    for (int i = 1; i < lines.Count(); ++i) {
        int parent = 0;
        QString path;
        QString physical;
        if (!ReadTreeLine(lines[i], parent, path, physical)) continue;
        // The first line stands for the root; line p - 1 is the parent numbered p. A line already on the path
        // (lines that name each other as parents) ends it like an unreadable one.
        QList<int> onPath{i};
        while (parent > 1 && parent - 1 < lines.Count() && !onPath.contains(parent - 1)) {
            onPath << parent - 1;
            int grandParent = 0;
            QString name;
            QString ignored;
            if (!ReadTreeLine(lines[parent - 1], grandParent, name, ignored)) break;
            path = name + QLatin1Char('\\') + path;
            parent = grandParent;
        }
        paths.emplace_back(path, physical);
    }
    for (const auto& [path, physical] : paths) {
        // Lines with a physical folder are linked on each call unless AllowEditAutoDocuments is
        // set. The others become user folders, and just in a tree that started empty, so folders
        // removed later do not come back.
        if (!physical.isEmpty() && !AllowEditAutoDocuments)
            tree.AddPath(path, LinkType, AAliasNames, TADC_StructureNodeSourceType::AdcNode_AutoLink, physical);
        else if (emptyTree)
            tree.AddPath(path, LinkType, AAliasNames, TADC_StructureNodeSourceType::AdcNode_User);
    }
}

int TQClass_DocumentsOfObject::GetLOCID() const {
    return INVIDObjectNumber(INVID, -1);
}

// Accepts an item of this set's own collection and ignores others. The node goes first because it
// is found through the item's id, which cannot be read once the item is freed.
void TQClass_DocumentsOfObject::DeleteADCObject(TQClass_DocumentItem* AItem) {
    TQClass_DocumentItems* items = GetDocumentItems();
    if (!AItem || AItem->ParentQuarvo != items) return;
    if (TQClass_DocumentStructureNode* node = GetDocumentStructure()->FindDocument(AItem->ADC_ID()))
        node->RemoveFromCollection();
    items->FreeCollectionItem(AItem);
}

// Brings tree and items into line, in a fixed order: default folders, removal of document nodes
// without an item, then a node for each item that has none. Pointers to removed nodes are invalid
// afterwards, so a tree view made by GenTree must be rebuilt.
void TQClass_DocumentsOfObject::CheckDocumentStructure(const TADCAliasNames* AAliasNames,
                                                       const TStringList* ADefaultTree) {
    TQClass_DocumentStructure& tree = *GetDocumentStructure();
    TQClass_DocumentStructureNode& root = *tree.GetRootNode();
    if (ADefaultTree && ADefaultTree->Count() > 0) ApplyDefaultTree(*ADefaultTree, AAliasNames);
    const TQClass_DocumentItems& items = *GetDocumentItems();
    QSet<int> itemIDs;
    itemIDs.reserve(items.Count());
    for (int i = 0; i < items.Count(); ++i)
        if (const TQClass_DocumentItem* item = items.Item(i)) itemIDs.insert(item->ADC_ID());
    // Document nodes whose document the set does not hold; the ids of those that stay.
    QSet<int> nodeIDs;
    const std::function<void(TQClass_DocumentStructureNode&)> clean = [&](TQClass_DocumentStructureNode& ANode) {
        TQClass_DocumentStructureNodes* children = ANode.ChildNodes();
        // Backwards, because AtFree closes the gap and would shift children not yet visited.
        for (int i = children->Count() - 1; i >= 0; --i) {
            TQClass_DocumentStructureNode* child = ANode.ChildNode(i);
            if (!child) continue;
            if (child->GetNodeType() != TADC_TreeEntryType::AdcTet_Document) {
                clean(*child);
            } else if (!itemIDs.contains(child->DocumentID())) {
                children->AtFree(i);
            } else {
                nodeIDs.insert(child->DocumentID());
                clean(*child);
            }
        }
    };
    clean(root);
    // A node for every document without one.
    bool added = false;
    // AddPath of user folders gives the same folder for the same path every time: each path is walked once
    QHash<QString, TQClass_DocumentStructureNode*> pathFolders;
    for (int i = 0; i < items.Count(); ++i) {
        const TQClass_DocumentItem* item = items.Item(i);
        if (!item || nodeIDs.contains(item->ADC_ID())) continue;
        // Noted at once, so that a second item with the same id does not get a second node.
        nodeIDs.insert(item->ADC_ID());
        TQClass_DocumentStructureNode* folder = nullptr;
        // A linked document goes into folders named after its file path: "Docs/a.pdf" is placed in
        // Docs. One without a file name, or of type URL, NULL or ADCL, goes into the root.
        if (!item->ADC_FILE().isEmpty() && !item->IsUAN()) {
            const QString path = ExtractFilePath(QString(item->ADC_FILE()).replace(QLatin1Char('/'), QLatin1Char('\\')));
            const auto known = pathFolders.constFind(path);
            // The table may hold null for a path that yields no folder. Testing for the entry and
            // not for its value keeps such a path from being walked again, and the root is used
            // for it below.
            folder = known != pathFolders.cend()
                         ? *known
                         : *pathFolders.insert(path, tree.AddPath(path, LinkType, AAliasNames,
                                                                  TADC_StructureNodeSourceType::AdcNode_User));
        }
        tree.AddDocument(folder ? *folder : root, item->ADC_ID());
        added = true;
    }
    // Sorting is needed just when nodes were appended; otherwise the present order is kept.
    if (added) tree.SortStructure();
}

// ---- the set in a tree view

TQClass_DocumentStructureNode* TQClass_DocumentsOfObject::FindDocumentNode(int ADocumentID) const {
    const TQClass_DocumentStructure* tree = GetDocumentStructure();
    return tree ? tree->FindDocument(ADocumentID) : nullptr;
}

namespace {

// The tree node of a structure node without its children; none for a document whose item the set lacks.
std::unique_ptr<TQuarvoTreeNode> NewDocumentTreeNode(const TQClass_DocumentsOfObject& ASet,
                                                     TQClass_DocumentStructureNode& ANode, bool ARoot) {
    QString caption;
    if (ANode.GetNodeType() == TADC_TreeEntryType::AdcTet_Folder) {
        caption = ANode.NodeName();
    } else if (ANode.GetNodeType() == TADC_TreeEntryType::AdcTet_Document) {
        const TQClass_DocumentItem* item = ASet.FindADCObjectByID(ANode.DocumentID());
        if (!item) return nullptr;
        caption = item->ADC_NAME();
    }
    auto node = std::make_unique<TQuarvoTreeNode>(caption);
    // The tree view node points at the structure node without a copy, so the structure nodes must
    // live as long as the view uses them.
    node->SetData(&ANode);
    node->SetImageIndex(ARoot ? 157 : ANode.GetImageIndex());
    return node;
}

void AddDocumentTreeChildren(TQuarvoNodeTreeModel& AModel, const TQClass_DocumentsOfObject& ASet,
                             TQClass_DocumentStructureNode& ANode, TQuarvoTreeNode& ATreeNode) {
    std::vector<std::unique_ptr<TQuarvoTreeNode>> children;
    // Runs parallel to the inserted nodes. Documents without an item are left out, so a position
    // in the view cannot serve as an index into ANode's children.
    std::vector<TQClass_DocumentStructureNode*> shown;
    for (int i = 0; i < ANode.ChildCount(); ++i) {
        TQClass_DocumentStructureNode* child = ANode.ChildNode(i);
        if (!child) continue;
        if (auto node = NewDocumentTreeNode(ASet, *child, false)) {
            children.push_back(std::move(node));
            shown.push_back(child);
        }
    }
    const std::vector<TQuarvoTreeNode*> inserted = AModel.Insert(&ATreeNode, -1, std::move(children));
    for (size_t i = 0; i < inserted.size(); ++i) AddDocumentTreeChildren(AModel, ASet, *shown[i], *inserted[i]);
}

} // namespace

// Shows the set below AParentNode, the root first and then level by level: children need the
// inserted parent that Insert returns. It appends and does not clear what the view already holds.
void TQClass_DocumentsOfObject::GenTree(TQuarvoNodeTreeModel& ATreeView, TQuarvoTreeNode* AParentNode) {
    TQClass_DocumentStructureNode* root = GetDocumentStructure() ? GetDocumentStructure()->GetRootNode() : nullptr;
    if (!root) return;
    TQuarvoTreeNode* rootNode = ATreeView.Insert(AParentNode, -1, NewDocumentTreeNode(*this, *root, true));
    if (rootNode) AddDocumentTreeChildren(ATreeView, *this, *root, *rootNode);
}

// The image for an object or an inventory id depends on whether documents exist at the moment of
// the call, so call it again after the first document is added or the last one removed. Without a
// TreeNode it does nothing.
void TQClass_DocumentsOfObject::SetRootImageIndex() {
    if (!TreeNode) return;
    const bool hasDocuments = GetDocumentItems() && GetDocumentItems()->Count() > 0;
    int image = 0;
    switch (LinkType) {
    case TADC_TreeEntryType::AdcTet_Database: image = 25; break;
    case TADC_TreeEntryType::AdcTet_Project: image = 99; break;
    case TADC_TreeEntryType::AdcTet_Location: image = hasDocuments ? 231 : 232; break;
    case TADC_TreeEntryType::AdcTet_InvId: image = hasDocuments ? 244 : 245; break;
    default: break;
    }
    TreeNode->SetImageIndex(image);
}

// ---- document sets

TQClass_DocumentsOfObject* TQClass_DocumentsOfObjects::Set(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_DocumentsOfObject*>(At(AIndex)) : nullptr;
}

// Compares both ids exactly, including case, unlike the name searches in this code. Null when no
// set has the pair.
TQClass_DocumentsOfObject* TQClass_DocumentsOfObjects::FindADCObjects(const QString& APrjID,
                                                                      const QString& AINVID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DocumentsOfObject* set = Set(i); set && set->PRJID == APrjID && set->INVID == AINVID) return set;
    return nullptr;
}

TQClass_DocumentsOfObject* TQClass_DocumentsOfObjects::AddDocumentsOfObject(const QString& APrjID,
                                                                            const QString& AINVID) {
    auto* set = AddClassToCollection<TQClass_DocumentsOfObject>();
    set->PRJID = APrjID;
    set->INVID = AINVID;
    return set;
}

// Null means that the pair already exists, not that adding failed. Use FindADCObjects to get the
// existing set.
TQClass_DocumentsOfObject* TQClass_DocumentsOfObjects::AddDistinctADCObjects(const QString& APrjID,
                                                                             const QString& AINVID) {
    return FindADCObjects(APrjID, AINVID) ? nullptr : AddDocumentsOfObject(APrjID, AINVID);
}

// Applies the same rule as ChangeADCLink to copies of the source ids and looks for the set that
// the result names. Nothing is created or changed.
TQClass_DocumentsOfObject* TQClass_DocumentsOfObjects::FindDestinationADCObjects(const QString& ASrcPrjID,
                                                                                 const QString& ASrcINVID,
                                                                                 const QString& ADstPrjID,
                                                                                 int ADstLocID) const {
    QString prjID = ASrcPrjID;
    QString invID = ASrcINVID;
    MoveLink(prjID, invID, ADstPrjID, ADstLocID);
    return FindADCObjects(prjID, invID);
}

// Searches the sets in order and returns the first match, so ids are expected to be unique across
// them.
TQClass_DocumentItem* TQClass_DocumentsOfObjects::FindADCObject(int ADocumentID) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_DocumentsOfObject* set = Set(i))
            if (TQClass_DocumentItem* item = set->FindADCObjectByID(ADocumentID)) return item;
    return nullptr;
}

// Saves loaded data in the item of the same id held here. Data already present is kept, and
// without such an item nothing happens. The method is const, yet it changes the item it finds.
void TQClass_DocumentsOfObjects::CacheADCData(const TQClass_DocumentItem& AItem) const {
    if (!AItem.ADC_DATA) return;
    if (TQClass_DocumentItem* cached = FindADCObject(AItem.ADC_ID()); cached && !cached->ADC_DATA)
        cached->CopyADC_DATA(AItem);
}

// The counterpart of CacheADCData: fills AItem from the item of the same id. If AItem is still
// without data afterwards, the caller has to load it elsewhere.
void TQClass_DocumentsOfObjects::FindCachedADCDATA(TQClass_DocumentItem& AItem) const {
    if (AItem.ADC_DATA) return;
    if (const TQClass_DocumentItem* cached = FindADCObject(AItem.ADC_ID()); cached && cached->ADC_DATA)
        AItem.CopyADC_DATA(*cached);
}

// ---- change information

void TQClass_DocumentLinksChangeInfo::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyInt32>(4);
    InitProperty<TQ_PropertyInt32>(5);
    InitQuarvoClass(TQClass_StringList::Class(), 6);
}

TQClass_StringList* TQClass_DocumentLinksChangeInfo::ADCIDMap() const {
    return GetObjectAs<TQClass_StringList>(6);
}

// The map holds "old=new" pairs. With "12=40", 12 gives 40 and 13 gives -1; an empty or unreadable
// value also gives -1, which ChangeInternalDocumentLinks takes as leaving the id unchanged.
int TQClass_DocumentLinksChangeInfo::NewDocumentID(int AOldID) const {
    const TQClass_StringList* map = ADCIDMap();
    if (!map || map->IndexOfName(QString::number(AOldID)) < 0) return -1;
    return StrToIntDef(Trim(map->GetValue(QString::number(AOldID))), -1);
}

} // namespace quarvo
