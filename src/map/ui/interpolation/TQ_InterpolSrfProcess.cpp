/*
 * Registers the properties of one surface computation and builds parameter and file name texts
 * from them. Data sources, themes and differences live in owned child objects, which the accessors
 * fetch by ident and the other methods work through. The corner text is the common basis for the
 * area arguments, so both show the same number format. The collection class at the end supplies
 * computations by index.
 */
#include "map/ui/interpolation/TQ_InterpolSrfProcess.h"

#include "base/QuarvoNumberTexts.h"
#include "core/TQ_Property.h"
#include "map/ui/interpolation/TQ_InterpolSrfDatasource.h"
#include "map/ui/interpolation/TQ_InterpolSrfSubProcDifference.h"
#include "map/ui/interpolation/TQ_InterpolSrfTheme.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_InterpolSrfProcess)
QUARVO_CLASS_IMPL(TQClass_InterpolSrfProcesses)

void TQClass_InterpolSrfProcess::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    // SetActive writes property 2, so it can run only after that property is initialised, and it
    // runs only when InitProperty returns true.
    if (InitProperty<TQ_PropertyByte>(2)) SetActive(false);
    for (int ident = 3; ident <= 5; ++ident) InitProperty<TQ_PropertyString>(ident);
    // The ident must match the one in Datasources(). The last arguments of the three child
    // declarations, 1, 2 and 3, follow the order of their idents.
    InitQuarvoClass(TQClass_InterpolSrfDatasourceList::Class(), 6, 1);
    for (int ident = 7; ident <= 10; ++ident) InitProperty<TQ_PropertyReal>(ident);
    InitProperty<TQ_PropertyInt32>(11);
    InitProperty<TQ_PropertyInt32>(12);
    for (int ident = 13; ident <= 15; ++ident) InitProperty<TQ_PropertyString>(ident);
    InitProperty<TQ_PropertyInt32>(16);
    InitQuarvoClass(TQClass_InterpolSrfThemes::Class(), 17, 2);
    InitProperty<TQ_PropertyString>(18);
    InitProperty<TQ_PropertyString>(19);
    InitQuarvoClass(TQClass_InterpolSrfSubProcDifferences::Class(), 20, 3);
}

QString TQClass_InterpolSrfProcess::GetUserClassName() const {
    return TextOrDefault(Name(), 1042);
}

TQClass_InterpolSrfDatasourceList* TQClass_InterpolSrfProcess::Datasources() const {
    return GetObjectAs<TQClass_InterpolSrfDatasourceList>(6);
}

TQClass_InterpolSrfThemes* TQClass_InterpolSrfProcess::Themes() const {
    return GetObjectAs<TQClass_InterpolSrfThemes>(17);
}

TQClass_InterpolSrfSubProcDifferences* TQClass_InterpolSrfProcess::SubProcDifferences() const {
    return GetObjectAs<TQClass_InterpolSrfSubProcDifferences>(20);
}

// Position in the list decides the role: entry 0 is read here and entry 1 in OfwFile, so
// reordering the data sources changes both results.
QString TQClass_InterpolSrfProcess::MNrFile() const {
    const TQClass_InterpolSrfDatasourceList* sources = Datasources();
    return sources->Count() > 0 ? sources->Datasource(0)->FileName() : QString();
}

// Needs at least two sources; with exactly one, MNrFile has a name and this returns an empty
// string.
QString TQClass_InterpolSrfProcess::OfwFile() const {
    const TQClass_InterpolSrfDatasourceList* sources = Datasources();
    return sources->Count() > 1 ? sources->Datasource(1)->FileName() : QString();
}

void TQClass_InterpolSrfProcess::ReadDatasources() {
    TQClass_InterpolSrfDatasourceList* sources = Datasources();
    for (int i = 0; i < sources->Count(); ++i) sources->Datasource(i)->ReadDatasource();
}

QString TQClass_InterpolSrfProcess::CornersAsString() const {
    return FloatToStrPoint(XMin()) + QLatin1Char('/') + FloatToStrPoint(YMin()) + QLatin1Char('/') +
           FloatToStrPoint(XMax()) + QLatin1Char('/') + FloatToStrPoint(YMax());
}

QString TQClass_InterpolSrfProcess::GetArea() const {
    // Splitting gives XMin, YMin, XMax, YMax at indexes 0 to 3, while the result lists both x
    // values first, hence the order 0, 2, 1, 3. Corners "10/20/30.5/40" become
    // ",xMin:=10,xMax:=30.5,yMin:=20,yMax:=40". A change of order or separator in CornersAsString
    // must be followed here.
    const QStringList corners = CornersAsString().split(QLatin1Char('/'));
    return QStringLiteral(",xMin:=") + corners[0] + QStringLiteral(",xMax:=") + corners[2] + QStringLiteral(",yMin:=") +
           corners[1] + QStringLiteral(",yMax:=") + corners[3];
}

// The parts are joined without a separator, so "gw_" and "01" give "gw_01"; any divider has to be
// part of one of the two texts.
QString TQClass_InterpolSrfProcess::GetDestFileBaseName() const {
    return DatPraefix() + TimeStampFile();
}

TQClass_InterpolSrfTheme* TQClass_InterpolSrfProcess::AddTheme(const TStringList& AList) {
    return Themes()->AddTheme(AList);
}

void TQClass_InterpolSrfProcesses::InitProperties() {
    inherited::InitProperties();
    // The same class is named as CollectionClass in GetCollectionClassInfo; change both together.
    LoadClassCollection(TQClass_InterpolSrfProcess::Class());
}

QString TQClass_InterpolSrfProcesses::GetUserClassName() const {
    return QStringLiteral("Berechnungen");
}

void TQClass_InterpolSrfProcesses::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_InterpolSrfProcess::Class();
}

// Gives null for an entry of another class, which is why GetProcessName tests the pointer before
// using it.
TQClass_InterpolSrfProcess* TQClass_InterpolSrfProcesses::Process(int AIndex) const {
    return dynamic_cast<TQClass_InterpolSrfProcess*>(At(AIndex));
}

} // namespace quarvo
