/*
 * Turns a list of file names into collection items by matching each bare name against one rule's
 * regular expression. ProcessExpression compiles the pattern, and each hit becomes an item with
 * the file, the object name and the texts of the named groups that belong to the rule's kind.
 * GetCollectionByObjectName then picks the items of one object, and GetDocumentName builds a
 * document name from an item's stored parameters.
 */
#include "exchange/import/TQClass_DocImportDepths.h"

#include "base/EQuarvoError.h"
#include "core/TQ_Property.h"
#include "exchange/import/TQClass_DocumentImportRegExStandards.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <QRegularExpression>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DocImportDepth)
QUARVO_CLASS_IMPL(TQClass_DocImportDepths)

namespace {

// These names are the keys of an item's parameter map; their lower-case forms are the group names
// looked up in a match.
const QString DepthFromParam = QStringLiteral("DEPTHFROM");
const QString DepthToParam = QStringLiteral("DEPTHTO");
const QString SuffixParam = QStringLiteral("SUFFIX");

// The parameter names of a rule's kind; none for a kind past the last member.
QStringList ParamNames(TDIRSType AType) {
    switch (AType) {
    case TDIRSType::dirs_Depth:
        return {DepthFromParam, DepthToParam};
    case TDIRSType::dirs_standard:
        return {SuffixParam};
    // A kind without a case here still yields items, but with an object name only and an empty
    // parameter map.
    default:
        return {};
    }
}

// Letters A to Z of the text in lower case, every other character as it stands.
QString LowerAsciiLetters(const QString& AText) {
    QString result = AText;
    // The range test limits the shift by 32 to A to Z, so "A" (65) becomes "a" (97) while an
    // umlaut or a digit stays.
    for (QChar& c : result)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return result;
}

} // namespace

void TQClass_DocImportDepth::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
}

void TQClass_DocImportDepth::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_DocImportDepth*>(Source))
        for (auto it = source->FParams.cbegin(); it != source->FParams.cend(); ++it) FParams.insert(it.key(), it.value());
}

QVariant TQClass_DocImportDepth::GetSortValue() const {
    return ObjectName();
}

QString TQClass_DocImportDepth::GetDocumentName(const QString& ADocName) const {
    QString result = ADocName;
    // The presence of a key, not its text, decides whether a part is added. "Log" with DEPTHFROM
    // "1" and DEPTHTO "3" gives "Log_3_1"; an item without parameters returns the name unchanged.
    for (const QString& name : {DepthToParam, DepthFromParam, SuffixParam})
        if (FParams.contains(name)) result += QLatin1Char('_') + FParams.value(name);
    return result;
}

void TQClass_DocImportDepths::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DocImportDepth::Class());
}

void TQClass_DocImportDepths::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_DocImportDepth::Class();
    CollectionOptions.MinItemCount = 0;
}

TQClass_DocImportDepth* TQClass_DocImportDepths::Depth(int Index) const {
    return dynamic_cast<TQClass_DocImportDepth*>(CollectionItemClass(Index));
}

void TQClass_DocImportDepths::ProcessExpression(const TStringList& AFileList,
                                                const TQClass_DocumentImportRegExStandard* ARegExStandard) {
    FreeAll();
    if (!ARegExStandard) return;
    // Group names are case-sensitive in the engine, so lower-casing the pattern lets a group
    // written as ObjectName be found as "objectname". The option then makes up for the lowered
    // literals, which still match capitals in file names.
    const QRegularExpression expression(LowerAsciiLetters(Trim(ARegExStandard->RegEx())),
                                        QRegularExpression::CaseInsensitiveOption);
    if (!expression.isValid())
        throw EQuarvoError::CreateStr(QStringLiteral("Error in regular expression at offset %1: %2")
                                          .arg(expression.patternErrorOffset())
                                          .arg(expression.errorString()));
    const QStringList params = ParamNames(ARegExStandard->DIRSType());
    for (int i = 0; i < AFileList.Count(); ++i) {
        const QString file = AFileList.Strings(i);
        // The match is not anchored: a hit anywhere in the bare name is enough unless the pattern
        // itself has anchors.
        const QRegularExpressionMatch match = expression.match(ChangeFileExt(ExtractFileName(file), QString()));
        if (!match.hasMatch()) continue;
        auto* item = AddClassToCollection<TQClass_DocImportDepth>();
        item->SetFileName(file);
        item->SetObjectName(match.captured(QStringLiteral("objectname")));
        for (const QString& name : params) item->Params().insert(name, match.captured(name.toLower()));
    }
}

void TQClass_DocImportDepths::GetCollectionByObjectName(const QString& AObjectName,
                                                        TQClass_DocImportDepths& ADocImportDepths) const {
    // The target has to be another collection than this one, because it is emptied before the
    // items are read.
    ADocImportDepths.FreeAll();
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_DocImportDepth* item = Depth(i);
            item && item->ObjectName().compare(AObjectName, Qt::CaseInsensitive) == 0)
            ADocImportDepths.AddClassCopyToCollection(item);
}

} // namespace quarvo
