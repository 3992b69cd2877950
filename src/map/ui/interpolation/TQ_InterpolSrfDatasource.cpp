/*
 * Keeps a data source and its measuring points as properties and moves them to and from a text
 * file. Reading maps the first lines by position to properties and turns the rest into points;
 * writing produces the same order. The points start with a name and may get their Invid later,
 * which NeedReadInvid tests and SetMespointInvid supplies. The project queries then group the
 * points by the beginning of that Invid.
 */
#include "map/ui/interpolation/TQ_InterpolSrfDatasource.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "platform/CodePages.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/StringList.h"

#include <QFile>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_InterpolSrfMespoint)
QUARVO_CLASS_IMPL(TQClass_InterpolSrfMespointList)
QUARVO_CLASS_IMPL(TQClass_InterpolSrfDatasource)
QUARVO_CLASS_IMPL(TQClass_InterpolSrfDatasourceList)

namespace {

// Line n of the file is property n, for reading and writing alike. Changing this count shifts the
// place where the points begin, so files already written would be read wrongly.
constexpr int HeaderLineCount = 7;
constexpr int PrjidLength = 6;

} // namespace

// ---- measuring points ----

void TQClass_InterpolSrfMespoint::InitProperties() {
    inherited::InitProperties();
    for (int ident = 1; ident <= 3; ++ident) InitProperty<TQ_PropertyString>(ident);
}

void TQClass_InterpolSrfMespointList::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_InterpolSrfMespoint::Class());
}

void TQClass_InterpolSrfMespointList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_InterpolSrfMespoint::Class();
}

TQClass_InterpolSrfMespoint* TQClass_InterpolSrfMespointList::Mespoint(int AIndex) const {
    // Null for an entry of another class, which is why the loops below test the pointer.
    return dynamic_cast<TQClass_InterpolSrfMespoint*>(At(AIndex));
}

TQClass_InterpolSrfMespoint* TQClass_InterpolSrfMespointList::AddMespoint(const QString& AName, const QString& AInvid) {
    auto* point = AddClassToCollection<TQClass_InterpolSrfMespoint>();
    point->SetName(AName);
    point->SetInvid(AInvid);
    return point;
}

// The search ends at the first match, so later points with the same name keep their Invid.
void TQClass_InterpolSrfMespointList::SetMespointInvid(const QString& AName, const QString& AInvid) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_InterpolSrfMespoint* point = Mespoint(i); point && point->Name() == AName) {
            point->SetInvid(AInvid);
            return;
        }
}

void TQClass_InterpolSrfMespointList::GetPrjidList(TStringList& AList) const {
    // Duplicates are checked against this local list only; AList is neither cleared nor searched.
    // Invids "AAA00112", "AAA0017" and "BBB0023" add "AAA001" and "BBB002". An Invid shorter than
    // six characters is added whole.
    QStringList seen;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_InterpolSrfMespoint* point = Mespoint(i);
        if (!point || point->Invid().isEmpty()) continue;
        const QString prjid = point->Invid().left(PrjidLength);
        if (seen.contains(prjid)) continue;
        seen << prjid;
        AList.Add(prjid);
    }
}

// A plain prefix test that respects case and does not insist on six characters. An empty project
// id matches every point, even one without an Invid.
void TQClass_InterpolSrfMespointList::GetInvidListForPrjid(const QString& APrjid, TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_InterpolSrfMespoint* point = Mespoint(i); point && point->Invid().startsWith(APrjid))
            AList.Add(point->Invid() + QLatin1Char(';') + point->Name());
}

// Name comes first here, the reverse of GetInvidListForPrjid, because ReadDatasource takes the
// text before the separator as the name.
void TQClass_InterpolSrfMespointList::GetListForTextFile(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_InterpolSrfMespoint* point = Mespoint(i))
            AList.Add(point->Name() + QLatin1Char(';') + point->Invid());
}

// ---- one data source ----

void TQClass_InterpolSrfDatasource::InitProperties() {
    inherited::InitProperties();
    // The loop stops at 7 because 8 holds the point list, an object rather than a string. Property
    // 9, the file name, stays outside the file's header lines.
    for (int ident = 1; ident <= 7; ++ident) InitProperty<TQ_PropertyString>(ident);
    InitQuarvoClass(TQClass_InterpolSrfMespointList::Class(), 8);
    InitProperty<TQ_PropertyString>(9);
}

QString TQClass_InterpolSrfDatasource::GetUserClassName() const {
    return TextOrDefault(Name(), 1042);
}

TQClass_InterpolSrfMespointList* TQClass_InterpolSrfDatasource::MespointList() const {
    return GetObjectAs<TQClass_InterpolSrfMespointList>(8);
}

void TQClass_InterpolSrfDatasource::ReadDatasource() {
    const QString path = ToLocalPath(FileName());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    TStringList lines;
    lines.SetText(DecodeAnsi(file.readAll(), SystemAnsiCodePage()));
    // a short file raises here, before anything is taken over
    lines.Strings(HeaderLineCount - 1);
    for (int ident = 1; ident <= HeaderLineCount; ++ident) SetPVString(ident, lines.Strings(ident - 1));
    TQClass_InterpolSrfMespointList* points = MespointList();
    // Points are appended, so reading the same file twice doubles them.
    for (int i = HeaderLineCount; i < lines.Count(); ++i) {
        const QString& line = lines.Strings(i);
        // Only the first ";" splits: "P1;AAA0017;x" gives the name "P1" and the Invid "AAA0017;x".
        // A line "P1" gives an empty Invid and is written back as "P1;", which reads the same. An
        // empty line becomes a point without a name.
        const qsizetype separator = line.indexOf(QLatin1Char(';'));
        if (separator < 0)
            points->AddMespoint(line, QString());
        else
            points->AddMespoint(line.left(separator), line.mid(separator + 1));
    }
}

void TQClass_InterpolSrfDatasource::WriteTextFile() const {
    TStringList lines;
    // An empty property still adds its line, since the reader goes by position.
    for (int ident = 1; ident <= HeaderLineCount; ++ident) lines.Add(GetPVString(ident));
    MespointList()->GetListForTextFile(lines);
    // Text() ends every line with CR LF
    SaveFileReplacing(ToLocalPath(FileName()), EncodeAnsi(lines.Text(), SystemAnsiCodePage()));
}

// The first point stands for the whole list: if it has an Invid, later points without one go
// unnoticed. The count is tested first so that an empty list is never indexed.
bool TQClass_InterpolSrfDatasource::NeedReadInvid() const {
    const TQClass_InterpolSrfMespointList* points = MespointList();
    return points->Count() > 0 && points->Mespoint(0)->Invid().isEmpty();
}

void TQClass_InterpolSrfDatasource::SetMespointInvid(const QString& AName, const QString& AInvid) {
    MespointList()->SetMespointInvid(AName, AInvid);
}

void TQClass_InterpolSrfDatasource::GetPrjidList(TStringList& AList) const {
    MespointList()->GetPrjidList(AList);
}

void TQClass_InterpolSrfDatasource::GetInvidListForPrjid(const QString& APrjid, TStringList& AList) const {
    MespointList()->GetInvidListForPrjid(APrjid, AList);
}

// ---- the list ----

void TQClass_InterpolSrfDatasourceList::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_InterpolSrfDatasource::Class());
}

QString TQClass_InterpolSrfDatasourceList::GetUserClassName() const {
    return QStringLiteral("Datenquellen");
}

void TQClass_InterpolSrfDatasourceList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // The base options are filled in first, then the frame option and the entry class are
    // overwritten.
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_InterpolSrfDatasource::Class();
}

TQClass_InterpolSrfDatasource* TQClass_InterpolSrfDatasourceList::Datasource(int AIndex) const {
    return dynamic_cast<TQClass_InterpolSrfDatasource*>(At(AIndex));
}

} // namespace quarvo
