/*
 * Helpers the kernel pages share: they find the kernel configuration, create sub-pages by class
 * name, hang callbacks on input values and fill or hide the unit-system list. FillUnitSystems
 * stores the address of each system as item data and ChosenUnitSystemGUID casts it back, so both
 * must use the same pointer type. WatchValues only repeats WatchValue over a set.
 */
#include "analyses/ui/KernelPageSupport.h"

#include "analyses/TQClass_Ostrel_Config.h"
#include "base/QuarvoTexts.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "platform/StringList.h"

#include <QComboBox>
#include <QPointer>

namespace quarvo::kernelpages {

TQClass_Ostrel_Config* KernelConfig() {
    return dynamic_cast<TQClass_Ostrel_Config*>(OstrelConfigRoot());
}

TQ3PropertyFrame* CreateNamedSubFrame(const char* AFrameClassName, QWidget* AOwner, const QString& AName, int ALeft,
                                      int ATop, TQ3PropertyFrame* AParentFrame) {
    const TQ3PropertyFrameClass FrameClass = FindPropertyFrameClass(QLatin1String(AFrameClassName));
    if (!FrameClass) return nullptr;
    return CreateLinkedSubFrame(FrameClass, AOwner, AName, ALeft, ATop, AParentFrame);
}

void WatchValue(TQClass_InputPropertyValue* AValue, QObject* AGuard, std::function<void()> AOnChange) {
    if (!AValue) return;
    // The handler bound before moves into the new closure, so a second watch on a value adds a
    // callback and does not replace the first. The QPointer turns null when the guard is
    // destroyed, so the closure may outlive the page.
    AValue->OnPropertyValueChange = [Before = AValue->OnPropertyValueChange, Guard = QPointer<QObject>(AGuard),
                                     OnChange = std::move(AOnChange)](TQ_Quarvo* Sender, TQ_Quarvo* Selected) {
        if (Before) Before(Sender, Selected);
        if (Guard) OnChange();
    };
}

void WatchValues(TQClass_InputPropertiesValues* ASet, QObject* AGuard, const std::function<void()>& AOnChange) {
    if (!ASet) return;
    for (int i = 0; i < ASet->Count(); ++i) WatchValue(ASet->Value(i), AGuard, AOnChange);
}

void FillUnitSystems(QComboBox* AList, quint8 AValidFor, const QString& ASelectedGUID) {
    AList->clear();
    const TQClass_Ostrel_Config* Config = KernelConfig();
    if (!Config) return;
    const TQClass_Ostrel_UnitSystems* Systems = Config->Ostrel_UnitConfig()->OstrelUnitSystems();
    TStringList Names;
    Systems->GetValidUnitSystems(Names, AValidFor);
    for (int i = 0; i < Names.Count(); ++i)
        AList->addItem(Names[i], QVariant::fromValue<void*>(static_cast<void*>(Names.Objects(i))));
    const QString Selected = Config->UnitSystemName(ASelectedGUID);
    // An empty name selects nothing (-1); findText also gives -1 when the named system is not in
    // the list.
    AList->setCurrentIndex(Selected.isEmpty() ? -1 : AList->findText(Selected));
}

QString ChosenUnitSystemGUID(const QComboBox* AList) {
    // Without a selection the item data holds no pointer, the cast gives null and the result is an
    // empty string.
    auto* Object = static_cast<TObject*>(AList->currentData().value<void*>());
    const auto* System = dynamic_cast<const TQClass_Ostrel_UnitSystem*>(Object);
    return System ? System->GUID() : QString();
}

QString VariationCaption(const QString& ACount) {
    return GetTextColon(4242) + QLatin1Char(' ') + ACount;
}

void HideUnitSystem(QWidget* AUnitLabel, QWidget* AUnitList, QWidget* ACommentLabel, QWidget* AMemo) {
    if (AUnitLabel->isHidden()) return;
    // Read before anything moves. With the labels at y 35 and 62 it is 27: the memo rises by 27
    // and grows by 27, so its bottom edge stays.
    const int Distance = ACommentLabel->y() - AUnitLabel->y();
    AUnitLabel->hide();
    AUnitList->hide();
    ACommentLabel->move(ACommentLabel->x(), AUnitLabel->y());
    AMemo->setGeometry(AMemo->x(), AMemo->y() - Distance, AMemo->width(), AMemo->height() + Distance);
}

} // namespace quarvo::kernelpages
