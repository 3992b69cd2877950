#include "core/TQ_ClassRegistry.h"

#include "base/EQuarvoError.h"
#include "core/TQ_Quarvo.h"
#include "platform/Exceptions.h"

namespace quarvo {

TQ_ClassRegistry::~TQ_ClassRegistry() {
    qDeleteAll(RegistryByGUID);
}

void TQ_ClassRegistry::AddQuarvoClassEntry(std::unique_ptr<TQ_ClassRegistryEntry> AEntry) {
    if (RegistryByName.contains(AEntry->QuarvoClassName) || RegistryByGUID.contains(AEntry->QuarvoClassGUID))
        throw DuplicatesNotAllowedError();
    TQ_ClassRegistryEntry* entry = AEntry.release();
    RegistryByName.insert(entry->QuarvoClassName, entry);
    RegistryByGUID.insert(entry->QuarvoClassGUID, entry);
    if (entry->QuarvoClass && entry->QuarvoClass->Name == entry->QuarvoClassName)
        RegistryByClass.insert(entry->QuarvoClass, entry);
}

void TQ_ClassRegistry::RegisterQuarvoClass(TQ_QuarvoClass QuarvoClass, quint16 QuarvoClassGUID) {
    if (!QuarvoClass || !QuarvoClass->InheritsFrom(TQ_Quarvo::Class()))
        throw Exception(QStringLiteral("Class registration: %1 is no persisted class")
                            .arg(QuarvoClass ? QuarvoClass->Name : QStringLiteral("nil")));
    if (RegistryByGUID.contains(QuarvoClassGUID))
        throw Exception(QStringLiteral("Duplicate Class Registration: ") + QuarvoClass->Name);
#ifndef NDEBUG
    // A class that forgot QUARVO_CLASS reports its base's class. Checking it costs a bare instance of every class at
    // every start, so the debug builds (which every test runs) make the check and release builds leave it out.
    if (QuarvoClass->NewBare) {
        std::unique_ptr<TObject> bare(QuarvoClass->NewBare());
        const auto* obj = dynamic_cast<const TQ_Object*>(bare.get());
        if (!obj || obj->ClassType() != QuarvoClass)
            throw Exception(QStringLiteral("Class registration: instances of %1 report the class %2; the class must "
                                           "declare itself with QUARVO_CLASS")
                                .arg(QuarvoClass->Name, obj ? obj->ClassName() : QStringLiteral("?")));
    }
#endif
    auto entry = std::make_unique<TQ_ClassRegistryEntry>();
    entry->QuarvoClass = QuarvoClass;
    entry->QuarvoClassName = QuarvoClass->Name;
    entry->QuarvoClassGUID = QuarvoClassGUID;
    AddQuarvoClassEntry(std::move(entry));
}

TQ_QuarvoClass TQ_ClassRegistry::GetQuarvoClass(quint16 QuarvoClassGUID) const {
    const TQ_ClassRegistryEntry* e = RegistryByGUID.value(QuarvoClassGUID);
    return e ? e->QuarvoClass : nullptr;
}

quint16 TQ_ClassRegistry::GetQuarvoClassGUID(const QString& ClassName) const {
    if (const TQ_ClassRegistryEntry* e = RegistryByName.value(ClassName)) return e->QuarvoClassGUID;
    for (const auto& row : QuarvoClassNamesTranslate)
        if (ClassName.compare(QLatin1String(row.XMLClassName), Qt::CaseInsensitive) == 0) return row.CLASS_STM_ID;
    throw EQuarvoError::CreateResFmt(3208, {ClassName});
}

quint16 TQ_ClassRegistry::GetQuarvoClassGUID(TQ_QuarvoClass QuarvoClass) const {
    if (const TQ_ClassRegistryEntry* e = RegistryByClass.value(QuarvoClass)) return e->QuarvoClassGUID;
    return GetQuarvoClassGUID(QuarvoClass->Name);
}

std::unique_ptr<TQ_Quarvo> TQ_ClassRegistry::CreateQuarvoClassByGUID(quint16 QuarvoClassGUID) const {
    TQ_QuarvoClass cls = GetQuarvoClass(QuarvoClassGUID);
    if (!cls) throw EQuarvoError::CreateResFmt(3208, {QString::number(QuarvoClassGUID)});
    return CreateRoot(cls);
}

TQ_ClassRegistry& QuarvoClassRegistry() {
    static TQ_ClassRegistry registry;
    static const bool baseRegistered = [] {
        registry.RegisterQuarvoClass(TQ_Quarvo::Class(), 1);
        return true;
    }();
    Q_UNUSED(baseRegistered);
    return registry;
}

void RegisterQuarvoClass(TQ_QuarvoClass QuarvoClass, quint16 QuarvoClassGUID) {
    QuarvoClassRegistry().RegisterQuarvoClass(QuarvoClass, QuarvoClassGUID);
}

TQ_QuarvoClass GetQuarvoClass(quint16 QuarvoClassGUID) {
    return QuarvoClassRegistry().GetQuarvoClass(QuarvoClassGUID);
}

quint16 GetQuarvoClassGUID(const QString& ClassName) {
    return QuarvoClassRegistry().GetQuarvoClassGUID(ClassName);
}

std::unique_ptr<TQ_Quarvo> CreateQuarvoClassByGUID(quint16 QuarvoClassGUID) {
    return QuarvoClassRegistry().CreateQuarvoClassByGUID(QuarvoClassGUID);
}

QString XMLClassNameOf(const QString& ClassName) {
    for (const auto& row : QuarvoClassNamesTranslate)
        if (ClassName.compare(QLatin1String(row.CurrentClassName), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(row.XMLClassName);
    return ClassName;
}

} // namespace quarvo
