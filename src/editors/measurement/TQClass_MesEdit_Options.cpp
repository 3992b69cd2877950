/*
 * Moves the editor-wide options between the numbered properties of the object and the per-user
 * registry. InitProperties creates the six items, ReadFromRegistry overwrites them all, and
 * WriteToRegistry puts them back under the same value names, so a name changed in one of the two
 * must change in the other too.
 */
#include "editors/measurement/TQClass_MesEdit_Options.h"

#include "core/QuarvoRegistry.h"
#include "core/TQ_Property.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MesEdit_Options)

void TQClass_MesEdit_Options::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    if (InitProperty<TQ_PropertyInt16>(3)) SetPVInt16(3, 0);
    if (InitProperty<TQ_PropertyInt16>(4)) SetPVInt16(4, 0);
    if (InitProperty<TQ_PropertyByte>(5)) SetRulerRangeEditType(TMesEditRulerRangeEditType::tlre_buttoncalendar);
    if (InitProperty<TQ_PropertyByte>(6)) SetPVBoolean(6, false);
}

void TQClass_MesEdit_Options::ReadFromRegistry() {
    const QString& key = MesEditRegistryKey;
    const QString& section = MesEditRegistrySection;
    SetLastDataType(UserRegReadString(key, section, QStringLiteral("LastDataType"), QString()));
    SetLastInvType(UserRegReadString(key, section, QStringLiteral("LastInvType"), QString()));
    SetLastSampleType(qint16(UserRegReadInteger(key, section, QStringLiteral("LastSampleType"), 0)));
    // 120 applies when the registry holds no height; an object that has not been read yet has 0
    // from InitProperties.
    SetGraphicHeight(qint16(UserRegReadInteger(key, section, QStringLiteral("GraphicHeight"), 120)));
    // The registry numbers are mapped by hand here and in WriteToRegistry instead of casting the
    // enum, so they do not depend on the order of its members.
    switch (UserRegReadInteger(key, section, QStringLiteral("ControllerEditType"), 0)) {
    case 1:
        SetRulerRangeEditType(TMesEditRulerRangeEditType::tlre_buttonedit);
        break;
    case 2:
        SetRulerRangeEditType(TMesEditRulerRangeEditType::tlre_edit);
        break;
    default:
        SetRulerRangeEditType(TMesEditRulerRangeEditType::tlre_buttoncalendar);
        break;
    }
    SetSaveRulerRangeBetweenDataType(UserRegReadBool(key, section, QStringLiteral("SaveControllerRange"), false));
}

void TQClass_MesEdit_Options::WriteToRegistry() const {
    const QString& key = MesEditRegistryKey;
    const QString& section = MesEditRegistrySection;
    // The batch opens before the first write and commits after the last one, which is what makes
    // the save all or none.
    TRegistryWriteBatch batch;
    UserRegWriteString(key, section, QStringLiteral("LastDataType"), LastDataType());
    UserRegWriteString(key, section, QStringLiteral("LastInvType"), LastInvType());
    UserRegWriteInteger(key, section, QStringLiteral("LastSampleType"), LastSampleType());
    UserRegWriteInteger(key, section, QStringLiteral("GraphicHeight"), GraphicHeight());
    // 0 also covers a stored byte past the last enum member: a byte of 200 is written as 0 and
    // comes back as tlre_buttoncalendar.
    int editType = 0;
    switch (RulerRangeEditType()) {
    case TMesEditRulerRangeEditType::tlre_buttonedit:
        editType = 1;
        break;
    case TMesEditRulerRangeEditType::tlre_edit:
        editType = 2;
        break;
    default:
        break;
    }
    UserRegWriteInteger(key, section, QStringLiteral("ControllerEditType"), editType);
    UserRegWriteBool(key, section, QStringLiteral("SaveControllerRange"), SaveRulerRangeBetweenDataType());
    batch.Commit();
}

} // namespace quarvo
