// The link sections of the automatic measurement import's parameter text. Without a database the reading of the
// whole text ends with one error line and raises nothing; the sections MesPointLink and ParameterLink then go
// through the link tables' readers as the reading gives them (measuring point on the left, factor*column), with
// the link column of DataSource; every link is looked up again, linked automatically and checked. The sections of
// the import window's INI link files, "Import measure links" (value on the left) and "Import parameter links", then
// replace them. Nothing may raise.
#include "FuzzInit.h"

#include "config/QuarvoIniFiles.h"
#include "exchange/import/TQClass_QMesImport.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "platform/StringList.h"
#include "tables/QuarvoUnitAlgebra.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
    auto Job = CreateRoot<TQClass_QMesImport>();
    TQClass_Database* Database = nullptr;
    TStringList Errors;
    Job->InitializeFromParams(Database, Text, Errors);
    if (Database || Errors.Count() != 1) std::abort();

    TExtMemIniFile Ini;
    Ini.SetStringsFromString(Text);
    TStringList Points;
    Ini.ReadSectionValues(QStringLiteral("MesPointLink"), Points);
    TStringList Params;
    Ini.ReadSectionValues(QStringLiteral("ParameterLink"), Params);
    TQClass_QMesImportMesPointLink& PointLink = *Job->MesPointLink();
    PointLink.ImportLinks(Points, true);
    PointLink.PrepareAddedLinks(Ini.ReadString(QStringLiteral("DataSource"), QStringLiteral("MesPointLink"), QString()));
    TQClass_QMesImportParameterLink& ParameterLink = *Job->ParameterLink();
    ParameterLink.ImportLinks(Params);
    for (int i = 0; i < Points.Count(); ++i) PointLink.GetINVID(Points.ValueFromIndex(i));
    for (int i = 0; i < Params.Count(); ++i) {
        std::unique_ptr<TAffineConstant> Converter;
        ParameterLink.GetDatabaseFieldInfo(Params.ValueFromIndex(i), Converter);
    }
    PointLink.AutoLink();
    ParameterLink.AutoLink();
    PointLink.DeleteInvalid();
    ParameterLink.DeleteInvalid();

    TStringList FilePoints;
    Ini.ReadSectionValues(QStringLiteral("Import measure links"), FilePoints);
    PointLink.ImportLinks(FilePoints, false);
    TStringList FileParams;
    Ini.ReadSectionValues(QStringLiteral("Import parameter links"), FileParams);
    ParameterLink.ImportLinks(FileParams);
    PointLink.DeleteInvalid();
    ParameterLink.DeleteInvalid();
    return 0;
}
