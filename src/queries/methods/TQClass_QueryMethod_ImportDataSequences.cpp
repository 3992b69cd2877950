#include "queries/methods/TQClass_QueryMethod_ImportDataSequences.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "platform/Paths.h"
#include "queries/methods/QueryMethodRun.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/TQAction.h"

namespace quarvo {

namespace {

constexpr int NameLength = 40;

QString BaseName(const QString& AFile) { return ChangeFileExt(ExtractFileName(AFile), QString()); }

// A section of the protocol: the heading with a colon, an empty line, the lines and, when there were any, an empty
// line.
void AddSection(TStringList& AProtocol, quint16 AHeading, const QStringList& ALines) {
    AProtocol.Add(GetTextColon(AHeading));
    AProtocol.Add(QString());
    for (const QString& Line : ALines) AProtocol.Add(Line);
    if (!ALines.isEmpty()) AProtocol.Add(QString());
}

} // namespace

QString TQClass_QueryMethod_ImportDataSequences::ObjectNameOfFile(const QString& AFile) {
    return BaseName(AFile).left(NameLength);
}

void TQClass_QueryMethod_ImportDataSequences::ExecuteImportNewObjects(TQClass_Database& ADatabase,
                                                                      TQClass_QQQuery& AGroup,
                                                                      const TStringList& AFiles,
                                                                      const QString& AProjectID,
                                                                      const QString& AObjectTypeDesc,
                                                                      TQClass_DataSeqImportFilter& AFilter) {
    RunWithQueryProgress(2586, AFiles.Count() + 1, [&] {
        QString ProjectID = AProjectID;
        if (ProjectID.isEmpty()) ADatabase.STRUCTURE_PrepareDatabase();
        ADatabase.OBJECT_PrepareLinkedObjectTypes(AObjectTypeDesc, nullptr, ProjectID, {}, {}, {});
        auto Writer = CreateRoot<TQClass_DBData_Object>();
        Writer->LOCDEF_GetDefaults(ADatabase, AObjectTypeDesc, ProjectID);
        for (int i = 0; i < AFiles.Count(); ++i) {
            if (QAction) QAction->SetActionTxtInc(AFiles[i]);
            if (ProgressCancelled) break;
            auto Object = TQClass_QuarvoObject::Database_Create(&ADatabase);
            Object->RUNTIME_InitialisationNewInProject(ADatabase.PROJECT_ProjectGUID(ProjectID), ProjectID, quint32(-1),
                                                       ADatabase.ObjectTypeDefinitions(), AObjectTypeDesc);
            Object->GENDATA_SetDefaults(ADatabase.ObjectTypeDefinitions());
            const QString Name = ObjectNameOfFile(AFiles[i]);
            Object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Name, true);
            Object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), Name, true);
            AFilter.ImportFileName = AFiles[i];
            Object->DATASEQ_Import(&AFilter);
            ProjectID = Writer->OBJECT_Add(nullptr, ADatabase, *Object, ProjectID, {},
                                           {TFormulaCalculationOption::trecfcopt_ObjectTable,
                                            TFormulaCalculationOption::trecfcopt_ObjectEdit},
                                           TStringList());
            ADatabase.QUERY_CheckAddGroupLocationObject(AGroup, ProjectID, int(Object->ObjectID()), Name);
        }
    });
}

void TQClass_QueryMethod_ImportDataSequences::ExecuteUpdateObjects(TQClass_Database& ADatabase,
                                                                   const TQClass_QQQuery& AQuery,
                                                                   const TStringList& AFiles,
                                                                   TQClass_DataSeqImportFilter* AFilter,
                                                                   TStringList& AProtocol, const QString& ALinkField) {
    QStringList WithFile, WithoutFile;
    QStringList Unassigned;
    for (int i = 0; i < AFiles.Count(); ++i) Unassigned << AFiles[i];
    const TLTO_TabSet Tabs = AFilter ? QueryMethodTabSet({1, 10, 11}) : QueryMethodTabSet({1});
    RunQueryMethod(
        ADatabase, AQuery, 4143, Tabs,
        [&](const TQClass_QQResultObject& Item, TQClass_QuarvoObject& Object, TQClass_DBData_Object& Loader) {
            const QString Value = Object.GENDATA_GetFieldContent(ALinkField);
            QString File;
            for (int i = 0; i < AFiles.Count() && File.isEmpty(); ++i)
                if (BaseName(AFiles[i]).compare(Value, Qt::CaseInsensitive) == 0) File = AFiles[i];
            if (!File.isEmpty()) Unassigned.removeOne(File);
            const QString Line = Item.VisName() + QStringLiteral("; ") + ALinkField + QStringLiteral(": ") + Value;
            (File.isEmpty() ? WithoutFile : WithFile) << Line;
            if (!AFilter || File.isEmpty() || !QueryMethodObjectWritable(ADatabase, Object)) return;
            AFilter->ImportFileName = File;
            Object.DATASEQ_Import(AFilter);
            Loader.OBJECT_SaveData(ADatabase, Object, {});
        },
        1);
    const QString Underline(60, QLatin1Char('_'));
    AddSection(AProtocol, 4076, WithFile);
    AProtocol.Add(Underline);
    AProtocol.Add(QString());
    AddSection(AProtocol, 4091, WithoutFile);
    AProtocol.Add(Underline);
    AProtocol.Add(QString());
    QStringList Files;
    for (const QString& File : Unassigned) Files << ExtractFileName(File);
    AProtocol.Add(GetTextColon(4093));
    AProtocol.Add(QString());
    for (const QString& File : Files) AProtocol.Add(File);
}

} // namespace quarvo
