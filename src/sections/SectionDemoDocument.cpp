/*
 * Builds the two demo documents in memory from the project's location list and saves them beside
 * the demo database. Each writer first checks for an existing file, then fills its section or
 * plan, and only at the end saves and enters the file in the graphic history. An error while
 * filling therefore leaves neither a file nor a history entry. The section line takes a detour
 * through a temporary file, because the section loads its line by file name.
 */
#include "sections/SectionDemoDocument.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "database/object/TQClass_Database.h"
#include "document/TQClass_Graphic.h"
#include "logs/LogDemoLayouts.h"
#include "platform/Exceptions.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace quarvo {

namespace {

// The object number of the project's object of that name; -1 for none.
int ObjectNumber(const TQClass_Table& AObjects, const QString& AName) {
    // The first record with the name wins if several share it. Since -1 stands for no match,
    // callers accept any number from 0 upwards.
    for (int i = 0; i < AObjects.RecordCount(); ++i)
        if (AObjects.GetRecord(i)->GetValue(QStringLiteral("LONGNAME")) == AName)
            return AObjects.GetRecord(i)->GetValue(QStringLiteral("LOCID")).toInt();
    return -1;
}

// The section line from the first to the last object, read as an ungenerate line file.
void LoadLine(TQClass_Section& ASection, const TQClass_SectionObject& AFrom, const TQClass_SectionObject& ATo) {
    // The folder and the line file are deleted when this object goes out of scope, so the line
    // must be loaded before the function returns.
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("Line.lin"));
    QFile file(fileName);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\"").arg(fileName));
    // Fixed notation with five decimals avoids exponents for large coordinates: 3500000.5 is
    // written as 3500000.50000. The first END closes the line, the second the file.
    file.write(QStringLiteral("1\r\n%1 %2\r\n%3 %4\r\nEND\r\nEND\r\n")
                   .arg(AFrom.XCoord(), 0, 'f', 5)
                   .arg(AFrom.YCoord(), 0, 'f', 5)
                   .arg(ATo.XCoord(), 0, 'f', 5)
                   .arg(ATo.YCoord(), 0, 'f', 5)
                   .toLatin1());
    // Closing writes out the buffered text; loading earlier could read an incomplete file.
    file.close();
    ASection.LoadSectionLine(fileName);
}

} // namespace

bool WriteDemoSection(TQClass_Database& ADatabase, const QString& AProjectID, const QString& AFolder) {
    const QString fileName = QDir(AFolder).filePath(QLatin1String(DemoSectionFileName));
    if (QFileInfo::exists(fileName)) return false;
    const TQClass_ProjectParams* project = ADatabase.ProjectList()->FindProjectParams(AProjectID);
    if (!project) throw Exception(QStringLiteral("the demo section has no project %1").arg(AProjectID));
    auto objects = CreateRoot<TQClass_Table>();
    ADatabase.PROJECT_GetLocationList(AProjectID, *objects);

    auto document = CreateRoot<TQClass_Graphic>();
    auto* section = dynamic_cast<TQClass_Section*>(document->SECTION_Master());
    if (!section) throw Exception(QStringLiteral("the demo section has no section"));
    std::vector<TQClass_SectionObject*> added;
    // The order matters: the first and last entries become the ends of the section line, and the
    // middle one is checked against it.
    for (const char* const text : {"BH 1", "BH 2", "BH 3"}) {
        const QString name = QLatin1String(text);
        const int number = ObjectNumber(*objects, name);
        TObjectLOCRegistry row;
        if (number >= 0) ADatabase.OBJECT_ReadLOCREG(AProjectID, number, row, QString());
        // A name that is not found and an object that the section does not accept both end as null
        // and raise the same error below.
        TQClass_SectionObject* object = number >= 0 ? section->AddSectionObject(*project, number, row, name) : nullptr;
        if (!object) throw Exception(QStringLiteral("the demo section has no borehole %1 with coordinates").arg(name));
        added.push_back(object);
    }
    // The line has to exist before BH 2 is checked against it in the next step.
    LoadLine(*section, *added.front(), *added.back());
    section->CheckVerticalIntersection(*added[1]);
    section->SetSectionName(QStringLiteral("BH 1 - BH 3"));
    TQClass_SectionScenes* scenes = section->GetSectionScenes();
    scenes->AddScene(GetText(4692), TQL_OType::QLOT_DrawPolyLine, TSectionSceneObjectsType::ssot_user);
    scenes->AddScene(GetText(8837), TQL_OType::QLOT_DrawSectionObjectInfo, TSectionSceneObjectsType::ssot_user);
    scenes->AddScene(GetText(3239), TQL_OType::QLOT_DrawSectionHorScale, TSectionSceneObjectsType::ssot_user)
        ->SetOffsetY(100);
    // started when the graphics window opens it: only there are the objects' databases reached
    document->SaveQuarvoClassToFile(fileName);
    // Entered only after saving, so a failed save that raises leaves no entry for a missing file.
    AddDemoFileToGraphicHistory(fileName, false);
    return true;
}

bool WriteDemoSitePlan(TQClass_Database& ADatabase, const QString& AProjectID, const QString& AFolder) {
    const QString fileName = QDir(AFolder).filePath(QLatin1String(DemoSitePlanFileName));
    if (QFileInfo::exists(fileName)) return false;
    const TQClass_ProjectParams* project = ADatabase.ProjectList()->FindProjectParams(AProjectID);
    if (!project) throw Exception(QStringLiteral("the demo site plan has no project %1").arg(AProjectID));
    auto objects = CreateRoot<TQClass_Table>();
    ADatabase.PROJECT_GetLocationList(AProjectID, *objects);

    auto document = CreateRoot<TQClass_Graphic>();
    auto* plan = document->GetObjectAs<TQClass_SitePlan>(9);
    if (!plan) throw Exception(QStringLiteral("the demo site plan has no site plan"));
    plan->SetSitePlanName(QStringLiteral("Demo site"));
    // Takes every location of the project without choosing by name; an empty list still produces a
    // document.
    for (int i = 0; i < objects->RecordCount(); ++i)
        plan->AddSitePlanObject(ADatabase, *project, objects->GetRecord(i)->GetValue(QStringLiteral("LOCID")).toInt());
    // Called once after the loop, so the plan handles the whole set together instead of after each
    // object.
    plan->GetSitePlanObjects()->HandleObjectsChange();
    // 1:1250, the frame on whole 50 m with a grid line and label every 50 m
    TQClass_SitePlanParams* params = plan->GetSitePlanParams();
    // The rounding step is set before the frame is fitted to the objects, and the scale after it.
    // At 1:1250 a grid step of 50 m measures 40 mm on paper.
    params->SetRoundStep(50);
    params->SetXPosition(250);
    params->SetYPosition(200);
    plan->SetFrameToObjectMax();
    params->SetMapScale(1250);
    // The grid step is set only if the first scene draws a site plan frame; any other scene object
    // is left alone.
    if (auto* frame = dynamic_cast<TQClass_SitePlanFrame*>(plan->GetSitePlanScenes()->Scene(0)->GetSceneObject()))
        frame->Grid()->SetGridStep(50);
    // started when the graphics window opens it, as the section is
    document->SaveQuarvoClassToFile(fileName);
    AddDemoFileToGraphicHistory(fileName, false);
    return true;
}

void AddDemoSection(TQClass_Database& ADatabase, const QString& AProjectID) {
    const QString folder = DemoDatabaseFolder(ADatabase);
    if (folder.isEmpty()) return;
    // The answers are ignored because an existing file is a normal case: the site plan is still
    // attempted when the section is already there. An exception from the section, however, ends
    // the hook before the site plan.
    WriteDemoSection(ADatabase, AProjectID, folder);
    WriteDemoSitePlan(ADatabase, AProjectID, folder);
}

} // namespace quarvo
