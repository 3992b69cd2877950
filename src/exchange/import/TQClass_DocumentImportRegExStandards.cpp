/*
 * Holds the file-name rules of the document import, tests them and loads them from a configuration
 * file. Loading first probes the stream for its identifier and notes the outcome in
 * FWithOutStreamVersion, which GetStmIdf reads and clears when the inherited reader asks for the
 * identifier. LoadConfigFile adds a filter by rule kind and remembers that a file was loaded, so
 * later calls return early unless forced.
 */
#include "exchange/import/TQClass_DocumentImportRegExStandards.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"

#include <QFileInfo>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DocumentImportRegExStandard)
QUARVO_CLASS_IMPL(TQClass_DocumentImportRegExStandards)

void TQClass_DocumentImportRegExStandard::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    if (InitProperty<TQ_PropertyByte>(4)) SetIsDefault(false);
    if (InitProperty<TQ_PropertyByte>(5)) SetDIRSType(TDIRSType::dirs_Depth);
}

QString TQClass_DocumentImportRegExStandard::GetUserClassName() const {
    const QString name = Name();
    return name.isEmpty() ? GetText(8960) : name;
}

QVariant TQClass_DocumentImportRegExStandard::GetSortValue() const {
    return GetUserClassName();
}

// The inherited test runs only once the required names are present. A pattern such as
// "(?<objectname>.+)_(?<suffix>.+)" passes this step as dirs_standard, but as dirs_Depth it fails
// with text 5567, since DEPTHFROM is absent.
bool TQClass_DocumentImportRegExStandard::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    const QString pattern = RegEx();
    const auto holds = [&pattern](const char* AGroup) {
        return pattern.contains(QLatin1String(AGroup), Qt::CaseInsensitive);
    };
    bool valid = true;
    quint16 message = 0;
    switch (DIRSType()) {
    case TDIRSType::dirs_Depth:
        valid = holds("OBJECTNAME") && holds("DEPTHFROM") && holds("DEPTHTO");
        message = 5567;
        break;
    case TDIRSType::dirs_standard:
        valid = holds("OBJECTNAME") && holds("SUFFIX");
        message = 8733;
        break;
    // A kind outside the two members requires no group names, so valid stays true and the
    // inherited test decides.
    default:
        break;
    }
    if (valid) return inherited::ClassIsValid(AClass, ValidInfo);
    ValidInfo.IsValid = false;
    ValidInfo.ErrorMessage = GetText(message);
    return false;
}

void TQClass_DocumentImportRegExStandards::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DocumentImportRegExStandard::Class());
}

void TQClass_DocumentImportRegExStandards::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_DocumentImportRegExStandard::Class();
    CollectionOptions.HintRes = 5586;
    CollectionOptions.MinItemCount = 0;
}

QString TQClass_DocumentImportRegExStandards::GetUserClassName() const {
    return GetText(5586);
}

TSTMIdf TQClass_DocumentImportRegExStandards::GetStmIdf(quint16& OldStreamClassID) const {
    // Although const, this call changes state: the first call after a headerless load returns the
    // empty identifier, the next one the full one. An extra call before the inherited reader's own
    // would use up the flag, and the reader would then expect a header.
    if (FWithOutStreamVersion) {
        FWithOutStreamVersion = false;
        OldStreamClassID = 0;
        return TSTMIdf();
    }
    return StreamIdentifierRecord(TStreamIdentifier::stmid_DocumentImportRegExStandards, OldStreamClassID);
}

void TQClass_DocumentImportRegExStandards::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const TSTMIdf idf = StreamIdentifierRecord(TStreamIdentifier::stmid_DocumentImportRegExStandards, oldStreamClassID);
    const qint64 start = S.Position();
    if (S.HasCorrectHeader(idf)) {
        FWithOutStreamVersion = false;
        S.CheckStream(idf);
    } else {
        FWithOutStreamVersion = true;
    }
    // Both branches go back to the remembered position, because the inherited reader has to start
    // at the first byte, header included.
    S.SetPosition(start);
    // the base asks for the identifier once: a headerless stream is read without header and the flag is cleared
    ScopedValue mode(StreamStringMode, quint8(3));
    inherited::LoadQuarvoClassFromStream(S);
}

bool TQClass_DocumentImportRegExStandards::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    // The test reorders the collection, so an index taken before it may refer to another rule
    // afterwards.
    SortUp(true);
    return inherited::ClassIsValid(AClass, ValidInfo);
}

TQClass_DocumentImportRegExStandard* TQClass_DocumentImportRegExStandards::Standard(int Index) const {
    return dynamic_cast<TQClass_DocumentImportRegExStandard*>(CollectionItemClass(Index));
}

void TQClass_DocumentImportRegExStandards::LoadConfigFile(const QString& AFileName, TDIRSTypes ATypes,
                                                          bool AForceLoad) {
    if (FLoadedFromFile && !AForceLoad) return;
    const QString file = ResolveFileCase(AFileName);
    // This return comes before FLoadedFromFile is set, so a later call tries again once the file
    // exists.
    if (AFileName.isEmpty() || !QFileInfo(file).isFile()) return;
    LoadQuarvoClassFromFile(file, false);
    if (!ATypes.IsEmpty())
        for (int i = 0; i < Count();) {
            // The index advances only past items that stay, because the next one moves into the
            // place of a removed one. With the kinds depth, standard, depth and a filter of
            // dirs_standard, index 0 is removed, the standard rule is kept there, and the last is
            // removed at index 1.
            TQClass_DocumentImportRegExStandard* standard = Standard(i);
            const quint8 kind = standard ? quint8(standard->DIRSType()) : 0xFF;
            // The range test comes before the cast, so only defined members reach the set; with a
            // filter, a rule of an unknown kind is removed. An entry that is no rule object is
            // kept.
            if (standard && (kind > quint8(TDIRSType::dirs_standard) || !ATypes.Contains(TDIRSType(kind))))
                FreeCollectionItem(standard);
            else
                ++i;
        }
    FLoadedFromFile = true;
}

void TQClass_DocumentImportRegExStandards::RemoveDefault() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DocumentImportRegExStandard* standard = Standard(i); standard && standard->IsDefault()) {
            standard->SetIsDefault(false);
            // One call clears one mark at most; further marked rules keep theirs.
            return;
        }
}

} // namespace quarvo
