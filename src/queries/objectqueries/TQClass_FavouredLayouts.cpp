#include "queries/objectqueries/TQClass_FavouredLayouts.h"

#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_FavouredLayout)
QUARVO_CLASS_IMPL(TQClass_FavouredLayouts)
QUARVO_CLASS_IMPL(TQClass_FavouredQueryLayouts)

namespace {
constexpr int FavouredLayoutsHelp = 11479;
constexpr quint16 MapQueryLayerClassID = 686;
} // namespace

void TQClass_FavouredLayout::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    if (InitProperty<TQ_PropertyByte>(3)) SetIsStartLayout(false);
}

void TQClass_FavouredLayout::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(FavouredLayoutsHelp);
}

QString TQClass_FavouredLayout::FavLayoutFileName() const {
    return StringReplace(FavLayoutFile(), QuarvoRootMacro, ExcludeTrailingPathDelimiter(QuarvoProgramDataFolder()),
                         {TReplaceFlag::rfReplaceAll, TReplaceFlag::rfIgnoreCase});
}

QString TQClass_FavouredLayout::Layout() const {
    return FileNameWithoutExt(FavLayoutFile());
}

QString TQClass_FavouredLayout::GetCOMParameter() const {
    return FavLayoutName().isEmpty() ? FavLayoutFileName() : FavLayoutName() + QLatin1Char('|') + FavLayoutFileName();
}

QString TQClass_FavouredLayout::GetUserClassName() const {
    if (FavLayoutFile().isEmpty()) return GetText(3469);
    QString result = FileNameWithoutExt(FavLayoutFileName());
    if (!FavLayoutName().isEmpty()) result += QStringLiteral(" / ") + FavLayoutName();
    return result;
}

int TQClass_FavouredLayout::GetImageIndex() const {
    return GetUserClassName().contains(QStringLiteral("REPORT:")) ? 266 : 145;
}

void TQClass_FavouredLayout::GetJSONExportPropertyNames(TStringList& AList) const {
    inherited::GetJSONExportPropertyNames(AList);
    AList.Add(QStringLiteral("Layout"));
    AList.Add(QStringLiteral("IsStartLayout"));
}

namespace {

// The first child of the class number; none when the class is not registered or no child has it.
const TQ_Quarvo* ChildOfClassNumber(const TQ_Quarvo& AOwner, quint16 AClassID) {
    const TQ_QuarvoClass cls = QuarvoClassRegistry().GetQuarvoClass(AClassID);
    if (!cls) return nullptr;
    for (TQ_Object* item : AOwner.Items())
        if (auto* child = dynamic_cast<TQ_Quarvo*>(item); child && child->ClassType() == cls) return child;
    return nullptr;
}

void AddSortedChoices(TQClass_QuarvoTree& ATree, TQClass_QuarvoTreeNode* AParent, QStringList ANames,
                      const QString& APrefix, int AImageIndex) {
    std::stable_sort(ANames.begin(), ANames.end(),
                     [](const QString& A, const QString& B) { return AnsiCompareText(A, B) < 0; });
    for (const QString& name : ANames) ATree.AddNameDescriptorNode(AParent, name, APrefix + name, AImageIndex, nullptr);
}

} // namespace

void AddLayoutListChoiceNodes(TQClass_QuarvoTree& ATree, const QString& AFileName, const TQ_Quarvo* ALayouts,
                              const TQ_Quarvo* AReports) {
    TQClass_QuarvoTreeNode* root = ATree.AddNameDescriptorNode(nullptr, quint16(1552), AFileName, 144, nullptr);
    QStringList layouts;
    if (ALayouts)
        for (int i = 0; i < ALayouts->Count(); ++i)
            if (const TQ_Quarvo* layout = ALayouts->CollectionItemClass(i)) layouts << layout->GetPVString(3);
    AddSortedChoices(ATree, ATree.AddNameNode(root, GetText(3511), 145, nullptr), layouts, QStringLiteral("LAYOUT:"),
                     145);
    QStringList reports;
    if (AReports)
        for (int i = 0; i < AReports->Count(); ++i)
            if (const TQ_Quarvo* report = AReports->CollectionItemClass(i); report && report->Count() > 0)
                if (const auto* named = dynamic_cast<const TQ_Quarvo*>(report->Items().front()))
                    reports << named->GetPVString(1);
    AddSortedChoices(ATree, ATree.AddNameNode(root, GetText(5944), 266, nullptr), reports, QStringLiteral("REPORT:"),
                     266);
}

bool TQClass_FavouredLayout::BuildParameterTree(TQ_Quarvo*, int, TQClass_QuarvoTree* Tree, QString& InfoHint) {
    InfoHint.clear();
    const std::unique_ptr<TQ_Quarvo> list = CreateQuarvoClassByGUID(LayoutListClassID);
    list->LoadQuarvoClassFromFile(FavLayoutFileName(), true);
    if (Tree)
        AddLayoutListChoiceNodes(*Tree, FavLayoutFileName(), ChildOfClassNumber(*list, LayoutCollectionClassID),
                                 ChildOfClassNumber(*list, LayoutReportsClassID));
    return true;
}

void TQClass_FavouredLayouts::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_FavouredLayout::Class());
}

void TQClass_FavouredLayouts::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_FavouredLayout::Class();
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.HintRes = 3256;
}

QString TQClass_FavouredLayouts::GetUserClassName() const {
    const bool first = Ident() == 1;
    if (dynamic_cast<const TQClass_FavouredQueryLayouts*>(ParentQuarvo)) return GetText(first ? 1062 : 1091);
    if (TQ_QuarvoClass mapLayer = QuarvoClassRegistry().GetQuarvoClass(MapQueryLayerClassID);
        mapLayer && ParentQuarvo && ParentQuarvo->ClassType() == mapLayer)
        return GetText(first ? 3115 : 11024);
    return GetText(1058);
}

TQClass_FavouredLayout* TQClass_FavouredLayouts::FavouredLayout(int AIndex) const {
    return dynamic_cast<TQClass_FavouredLayout*>(CollectionItemClass(AIndex));
}

QString TQClass_FavouredLayouts::GetFullIdent() const {
    QString result;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_FavouredLayout* item = FavouredLayout(i))
            result += UpperCase(item->FavLayoutFile()) + UpperCase(item->FavLayoutName());
    return result;
}

TQClass_FavouredLayout* TQClass_FavouredLayouts::FindStartLayout() const {
    TQClass_FavouredLayout* first = nullptr;
    for (int i = 0; i < Count(); ++i)
        if (TQClass_FavouredLayout* item = FavouredLayout(i)) {
            if (item->IsStartLayout()) return item;
            if (!first) first = item;
        }
    return first;
}

TQClass_FavouredLayout* TQClass_FavouredLayouts::HasLayout(const QString& AParameter) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_FavouredLayout* item = FavouredLayout(i); item && SameText(item->GetCOMParameter(), AParameter))
            return item;
    return nullptr;
}

void TQClass_FavouredQueryLayouts::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_FavouredLayouts::Class(), 1, 1);
    InitQuarvoClass(TQClass_FavouredLayouts::Class(), 2, 2);
}

void TQClass_FavouredQueryLayouts::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(FavouredLayoutsHelp);
    if (TQClass_FavouredLayouts* list = QueryLayouts()) list->SetHelpClassID(FavouredLayoutsHelp);
    if (TQClass_FavouredLayouts* list = ResultLayouts()) list->SetHelpClassID(FavouredLayoutsHelp);
}

QString TQClass_FavouredQueryLayouts::GetUserClassName() const {
    return GetText(1058);
}

TQClass_FavouredLayouts* TQClass_FavouredQueryLayouts::QueryLayouts() const {
    return GetObjectAs<TQClass_FavouredLayouts>(1);
}

TQClass_FavouredLayouts* TQClass_FavouredQueryLayouts::ResultLayouts() const {
    return GetObjectAs<TQClass_FavouredLayouts>(2);
}

} // namespace quarvo
