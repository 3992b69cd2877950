#include "tables/TQClass_QMesImportRecordInfo.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"
#include "platform/Format.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QMesImportRecordValueInfo)
QUARVO_CLASS_IMPL(TQClass_QMesImportRecordValueInfos)
QUARVO_CLASS_IMPL(TQClass_QMesImportRecordInfo)
QUARVO_CLASS_IMPL(TQClass_QMesImportDataSourceLDM)

namespace {
const QLatin1String CRLF("\r\n");
}

bool IsQMesImportingState(TQMesImportRecordState AState) {
    return AState == TQMesImportRecordState::qmirs_NewImport || AState == TQMesImportRecordState::qmirs_UpdateImport;
}

// ---------------------------------------------------------------------------------------------------------------
// Value info

void TQClass_QMesImportRecordValueInfo::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyInt16>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetValidState(TQMesImportValueValidState::qmivs_IsValid);
    InitProperty<TQ_PropertyString>(3);
    if (InitProperty<TQ_PropertyByte>(4)) SetUpdateState(TQMesImportValueUpdateState::qmius_New);
    InitProperty<TQ_PropertyString>(5);
}

QString TQClass_QMesImportRecordValueInfo::GetCellHint() const {
    if (ValidState() != TQMesImportValueValidState::qmivs_IsValid) return ValidMessage();
    switch (UpdateState()) {
    case TQMesImportValueUpdateState::qmius_Update: return Format(GetText(8909), {OldValue()});
    case TQMesImportValueUpdateState::qmius_NoUpdate: return Format(GetText(8915), {OldValue(), GetText(8900)});
    case TQMesImportValueUpdateState::qmius_Calculate: return GetText(7057);
    default: return QString();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Value infos

void TQClass_QMesImportRecordValueInfos::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QMesImportRecordValueInfo::Class());
}

void TQClass_QMesImportRecordValueInfos::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_QMesImportRecordValueInfo::Class();
}

TQClass_QMesImportRecordValueInfo* TQClass_QMesImportRecordValueInfos::ValueInfo(int Index) const {
    return dynamic_cast<TQClass_QMesImportRecordValueInfo*>(CollectionItemClass(Index));
}

TQClass_QMesImportRecordValueInfo* TQClass_QMesImportRecordValueInfos::FindValueInfo(int AFieldIndex) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_QMesImportRecordValueInfo* info = ValueInfo(i); info && info->FieldIndex() == AFieldIndex)
            return info;
    return nullptr;
}

TQClass_QMesImportRecordValueInfo* TQClass_QMesImportRecordValueInfos::NeedValueInfo(int AFieldIndex) {
    TQClass_QMesImportRecordValueInfo* info = FindValueInfo(AFieldIndex);
    if (!info) {
        info = AddClassToCollection<TQClass_QMesImportRecordValueInfo>();
        info->SetFieldIndex(qint16(AFieldIndex));
    }
    return info;
}

TQClass_QMesImportRecordValueInfo* TQClass_QMesImportRecordValueInfos::AddValidInfo(
    int AFieldIndex, TQMesImportValueValidState AValidState, const QString& AValidMessage) {
    TQClass_QMesImportRecordValueInfo* info = NeedValueInfo(AFieldIndex);
    info->SetValidState(AValidState);
    info->SetValidMessage(AValidMessage);
    return info;
}

TQClass_QMesImportRecordValueInfo* TQClass_QMesImportRecordValueInfos::AddUpdateInfo(
    int AFieldIndex, TQMesImportValueUpdateState AUpdateState) {
    TQClass_QMesImportRecordValueInfo* info = NeedValueInfo(AFieldIndex);
    info->SetUpdateState(AUpdateState);
    return info;
}

bool TQClass_QMesImportRecordValueInfos::HasValidState(TQMesImportValueValidState AValidState) const {
    for (int i = 0; i < Count(); ++i)
        if (const auto* info = ValueInfo(i); info && info->ValidState() == AValidState) return true;
    return false;
}

bool TQClass_QMesImportRecordValueInfos::HasUpdateState(TQMesImportValueUpdateState AUpdateState) const {
    for (int i = 0; i < Count(); ++i)
        if (const auto* info = ValueInfo(i); info && info->UpdateState() == AUpdateState) return true;
    return false;
}

void TQClass_QMesImportRecordValueInfos::GetFieldStates(int AFieldIndex, bool AFieldHasLink,
                                                        TQMesImportValueValidState& AValidState,
                                                        TQMesImportValueUpdateState& AUpdateState) const {
    AValidState = TQMesImportValueValidState::qmivs_IsValid;
    AUpdateState = AFieldHasLink ? TQMesImportValueUpdateState::qmius_New
                                 : TQMesImportValueUpdateState::qmius_WithoutParameter;
    if (const TQClass_QMesImportRecordValueInfo* info = FindValueInfo(AFieldIndex)) {
        AValidState = info->ValidState();
        AUpdateState = info->UpdateState();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Record info

void TQClass_QMesImportRecordInfo::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetRecordState(TQMesImportRecordState::qmirs_WithoutMesPointLink);
    InitQuarvoClass(TQClass_QMesImportRecordValueInfos::Class(), 2);
    InitProperty<TQ_PropertyString>(3);
    for (int n = 4; n <= 6; ++n) InitProperty<TQ_PropertyByte>(n);
}

TQClass_QMesImportRecordValueInfos* TQClass_QMesImportRecordInfo::ValueInfos() const {
    return GetObjectAs<TQClass_QMesImportRecordValueInfos>(2);
}

void TQClass_QMesImportRecordInfo::GetCellDrawInfo(int AFieldIndex, bool AFieldHasLink, TColor& ABackGroundColor,
                                                   TColor& ATextColor) const {
    ABackGroundColor = RGBColor(255, 255, 255);
    ATextColor = clGrayText;
    TQMesImportValueValidState valid = TQMesImportValueValidState::qmivs_IsValid;
    TQMesImportValueUpdateState update = TQMesImportValueUpdateState::qmius_WithoutParameter;
    if (const TQClass_QMesImportRecordValueInfos* infos = ValueInfos())
        infos->GetFieldStates(AFieldIndex, AFieldHasLink, valid, update);
    else
        update = AFieldHasLink ? TQMesImportValueUpdateState::qmius_New
                               : TQMesImportValueUpdateState::qmius_WithoutParameter;
    if (update == TQMesImportValueUpdateState::qmius_WithoutParameter) {
        if (valid == TQMesImportValueValidState::qmivs_IsInValidEmpty) ABackGroundColor = RGBColor(217, 151, 149);
        return;
    }
    if (valid != TQMesImportValueValidState::qmivs_IsValid) {
        ATextColor = RGBColor(255, 255, 255);
        ABackGroundColor = valid == TQMesImportValueValidState::qmivs_IsInValidEmpty ? RGBColor(217, 151, 149)
                                                                                    : RGBColor(192, 80, 77);
        return;
    }
    ATextColor = RGBColor(0, 0, 0);
    switch (update) {
    case TQMesImportValueUpdateState::qmius_New: ABackGroundColor = RGBColor(166, 194, 107); break;
    case TQMesImportValueUpdateState::qmius_Keep: ABackGroundColor = RGBColor(215, 228, 188); break;
    case TQMesImportValueUpdateState::qmius_Update:
    case TQMesImportValueUpdateState::qmius_NoUpdate: ABackGroundColor = RGBColor(178, 161, 199); break;
    case TQMesImportValueUpdateState::qmius_Calculate: ABackGroundColor = RGBColor(149, 179, 215); break;
    default: break;
    }
}

QString TQClass_QMesImportRecordInfo::GetRecordStateText(bool AUpdateRecordsOption, bool AImportGenData) const {
    switch (RecordState()) {
    case TQMesImportRecordState::qmirs_WithoutMesParamLink: return GetText(8939);
    case TQMesImportRecordState::qmirs_WithoutMesPointLink: return GetText(AImportGenData ? 6035 : 8904);
    case TQMesImportRecordState::qmirs_WithoutData: return GetText(8940);
    case TQMesImportRecordState::qmirs_UpdateIgnore:
        return GetText(8905) + CRLF + Format(GetText(8906), {GetText(8902)});
    case TQMesImportRecordState::qmirs_NewIgnore: {
        QString text;
        if (AUpdateRecordsOption) text = GetText(8907) + CRLF;
        return text + Format(GetText(8908), {GetText(8898)});
    }
    case TQMesImportRecordState::qmirs_NotPlausible: return PlausiMessage();
    case TQMesImportRecordState::qmirs_WithoutSampleData: {
        QString text = GetText(3639);
        if (NeedINVZBEG()) text += CRLF + QStringLiteral("#INVZBEG");
        if (NeedINVZEND()) text += CRLF + QStringLiteral("#INVZEND");
        if (NeedINVZNAME()) text += CRLF + QStringLiteral("#INVNAME");
        return text;
    }
    case TQMesImportRecordState::qmirs_ErrorInSampleData: return GetText(8982);
    case TQMesImportRecordState::qmirs_ExistingSampleData: return GetText(8981);
    default: return QString();   // the importing states
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Long-data-model options

void TQClass_QMesImportDataSourceLDM::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_StringList::Class(), 1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
}

TQClass_StringList* TQClass_QMesImportDataSourceLDM::GroupFields() const {
    return GetObjectAs<TQClass_StringList>(1);
}

} // namespace quarvo
