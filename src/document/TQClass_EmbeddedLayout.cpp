#include "document/TQClass_EmbeddedLayout.h"

#include "base/QuarvoTexts.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_EmbeddedLayoutLayer)
QUARVO_CLASS_IMPL(TQClass_EmbeddedLayout)
QUARVO_CLASS_IMPL(TQClass_EmbeddedLayouts)
QUARVO_CLASS_IMPL(TQClass_EmbeddedLayoutsConfig)

namespace {

constexpr quint16 GraphicClassNumber = 135;

} // namespace

void TQClass_EmbeddedLayoutLayer::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyInt32>(1)) SetOptions(7);
}

void TQClass_EmbeddedLayoutLayer::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10424);
}

QString TQClass_EmbeddedLayoutLayer::GetUserClassName() const {
    return GetText(2019);
}

void TQClass_EmbeddedLayout::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetLayoutFileName(QString());
    if (InitProperty<TQ_PropertyByte>(2)) SetIsActive(true);
    if (InitProperty<TQ_PropertyByte>(3)) SetForeGround(false);
    if (InitProperty<TQ_PropertyByte>(4)) SetFitToDestination(false);
    InitQuarvoClass(TQClass_EmbeddedLayoutLayer::Class(), 5, 1);
    if (InitProperty<TQ_PropertyString>(6)) SetName(QString());
    if (InitProperty<TQ_PropertyString>(7)) SetAbsoluteFileName(QString());
    if (InitProperty<TQ_PropertyByte>(8)) SetAddFrameQueries(true);
}

void TQClass_EmbeddedLayout::InitRuntime() {
    inherited::InitRuntime();
    CurrentLayerID = -1;
    CurrentMessage.clear();
}

void TQClass_EmbeddedLayout::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10422);
}

QString TQClass_EmbeddedLayout::GetUserClassName() const {
    if (!Name().isEmpty()) return Name();
    if (!LayoutFileName().isEmpty()) return LayoutFileName();
    return GetText(1993);
}

int TQClass_EmbeddedLayout::GetImageIndex() const {
    if (!IsActive()) return 481;
    return CurrentMessage.isEmpty() ? 482 : 483;
}

void TQClass_EmbeddedLayout::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_EmbeddedLayout*>(Source)) {
        CurrentLayerID = source->CurrentLayerID;
        CurrentMessage = source->CurrentMessage;
    }
}

QString TQClass_EmbeddedLayout::GetAbsoluteLayoutFileName() const {
    const QString name = LayoutFileName();
    const TQ_Quarvo* document = GetParentClass(GraphicClassNumber);
    const QString host = document ? document->GetClassFileName() : QString();
    if (host.isEmpty() || name.isEmpty() || QFileInfo(name).isAbsolute()) return name;
    return QDir::cleanPath(QFileInfo(host).absoluteDir().filePath(ToLocalPath(name)));
}

void TQClass_EmbeddedLayout::AddMessage(const QString& AMessage) {
    CurrentMessage = CurrentMessage.isEmpty() ? AMessage : CurrentMessage + QLatin1Char('\n') + AMessage;
}

void TQClass_EmbeddedLayout::BuildSummaryMessage() {
    for (int i = 0; i < EmbeddedChildLayouts.Count(); ++i)
        if (auto* child = dynamic_cast<TQClass_EmbeddedLayout*>(EmbeddedChildLayouts.At(i))) {
            child->BuildSummaryMessage();
            if (!child->CurrentMessage.isEmpty()) AddMessage(child->CurrentMessage);
        }
}

bool TQClass_EmbeddedLayout::DependingOn(const QString& AAbsoluteName) const {
    return AbsoluteFileName().compare(AAbsoluteName, Qt::CaseInsensitive) == 0 || HasChildLayoutName(AAbsoluteName);
}

bool TQClass_EmbeddedLayout::HasChildLayoutName(const QString& AAbsoluteName) const {
    for (int i = 0; i < EmbeddedChildLayouts.Count(); ++i)
        if (const auto* child = dynamic_cast<const TQClass_EmbeddedLayout*>(EmbeddedChildLayouts.At(i));
            child && child->DependingOn(AAbsoluteName))
            return true;
    return false;
}

void TQClass_EmbeddedLayouts::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_EmbeddedLayout::Class());
}

void TQClass_EmbeddedLayouts::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10422);
}

QString TQClass_EmbeddedLayouts::GetUserClassName() const {
    return GetText(1992);
}

void TQClass_EmbeddedLayouts::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_EmbeddedLayout::Class();
    CollectionOptions.PropsMsg = 301;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

bool TQClass_EmbeddedLayouts::HasActiveLayouts() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_EmbeddedLayout* entry = EntryAt(i); entry && entry->IsActive()) return true;
    return false;
}

bool TQClass_EmbeddedLayouts::HasLayoutName(const QString& AAbsoluteName) const {
    const TQ_Quarvo* document = GetParentClass(GraphicClassNumber);
    if (document && !document->GetClassFileName().isEmpty() &&
        QFileInfo(document->GetClassFileName()).absoluteFilePath().compare(AAbsoluteName, Qt::CaseInsensitive) == 0)
        return true;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_EmbeddedLayout* entry = EntryAt(i); entry && entry->HasChildLayoutName(AAbsoluteName))
            return true;
    return false;
}

void TQClass_EmbeddedLayoutsConfig::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_EmbeddedLayouts::Class(), 1);
}

} // namespace quarvo
