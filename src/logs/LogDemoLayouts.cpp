#include "logs/LogDemoLayouts.h"

#include "core/QuarvoRegistry.h"
#include "database/TQDODatabase.h"
#include "database/object/TQClass_Database.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "elements/TQClass_DrawVarText.h"
#include "logs/TQClass_DrawDepthScale.h"
#include "logs/TQClass_DrawGWater.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_DrawSample.h"
#include "logs/TQClass_DrawWell.h"
#include "platform/StringList.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_TextOut.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>

namespace quarvo {

namespace {

const QString GraphicKey = QStringLiteral("ChildWindows\\GRFMAIN");
constexpr int HistoryEntries = 10;
// The frame on the A4 page; the columns inside it (page units).
constexpr TRect DemoFrame{100, 100, 1900, 2800};
constexpr quint16 DemoScale = 50;
constexpr TColor DemoGroundwaterTickColor = 0xC06000;
constexpr TColor DemoGroundwaterSignColor = 0xC00000;

template <class T> T* AddColumn(TQClass_SObjectFrame& AFrame, int AX, int AWidth) {
    auto column = CreateRuntime<T>(AFrame.GroupObjects());
    T* added = column.get();
    AFrame.GroupObjects()->Insert(std::move(column));
    added->SetElementPosition(AX, DemoFrame.Top + 100, AWidth, DemoFrame.Bottom - DemoFrame.Top - 200);
    added->GetBasic()->SetLayer(1);
    return added;
}

// An A4 layout of the list with one single-object frame at 1:50 and its depth scale.
std::unique_ptr<TQClass_Graphic> NewLogLayout(int AListID, const QString& ADescription, TQClass_SObjectFrame*& AFrame) {
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->SetLListID(AListID);
    layout->SetDescription(ADescription);
    AFrame = layout->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
    AFrame->SetElementPosition(DemoFrame);
    AFrame->GetBasic()->SetLayer(1);
    TQClass_ScaleParams* scale = AFrame->INFO_GetScaleParams();
    scale->SetScale(DemoScale);
    scale->SetAutoScale(false);
    AddColumn<TQClass_DrawDepthScale>(*AFrame, 120, 70);
    AddDemoObjectName(*AFrame->GroupObjects(), 380, DemoFrame.Top + 20);
    return layout;
}

} // namespace

std::unique_ptr<TQClass_Graphic> CreateDemoBoreholeLogLayout() {
    TQClass_SObjectFrame* frame = nullptr;
    auto layout = NewLogLayout(1, QLatin1String(DemoBoreholeLogName), frame);
    AddColumn<TQClass_DrawLog>(*frame, 380, 1000);
    AddColumn<TQClass_DrawSamples>(*frame, 1400, 250);
    auto* groundwater = AddColumn<TQClass_DrawGWater>(*frame, 1670, 200);
    groundwater->GWaterParams()->GWaterDataSource()->SetDataSource(QStringLiteral("$GWREST$"));
    TQClass_GWaterGraphicOptions* graphic = groundwater->GWaterParams()->GraphicOptions();
    graphic->Ticks()->SetColor(DemoGroundwaterTickColor);
    graphic->Symbols()->SetColor(DemoGroundwaterSignColor);
    return layout;
}

std::unique_ptr<TQClass_Graphic> CreateDemoWellLogLayout() {
    TQClass_SObjectFrame* frame = nullptr;
    auto layout = NewLogLayout(2, QLatin1String(DemoWellLogName), frame);
    AddColumn<TQClass_DrawLog>(*frame, 380, 1000);
    AddColumn<TQClass_DrawWell>(*frame, 1400, 470);
    return layout;
}

bool WriteDemoLayoutList(const QString& AFolder) {
    const QString fileName = QDir(AFolder).filePath(QLatin1String(DemoLayoutListFileName));
    if (QFileInfo::exists(fileName)) return false;
    auto list = CreateRoot<TQClass_LayoutList>();
    list->AtInsertLayout(0, CreateDemoBoreholeLogLayout());
    list->AtInsertLayout(1, CreateDemoWellLogLayout());
    list->SaveQuarvoClassToFile(fileName);
    AddDemoFileToGraphicHistory(fileName, true);
    const QString current = GetDefaultLayoutListName();
    if (current.isEmpty() || !QFileInfo::exists(current))
        UserRegWriteString(GraphicKey, QStringLiteral("LayoutList"), QStringLiteral("Default"), fileName);
    return true;
}

void AddDemoFileToGraphicHistory(const QString& AFileName, bool AAtTop) {
    TStringList history;
    UserRegReadStringList(GraphicKey, QStringLiteral("GraphicHistory"), QStringLiteral("H"), history,
                          quint8(HistoryEntries));
    const QString wanted = CanonicalGraphicFileName(AFileName);
    for (int i = history.Count() - 1; i >= 0; --i)
        if (history[i].isEmpty() || CanonicalGraphicFileName(history[i]) == wanted) history.Delete(i);
    if (AAtTop) {
        history.Insert(0, AFileName);
        while (history.Count() > HistoryEntries) history.Delete(history.Count() - 1);
    } else {
        while (history.Count() >= HistoryEntries) history.Delete(history.Count() - 1);
        history.Add(AFileName);
    }
    UserRegWriteStringList(GraphicKey, QStringLiteral("GraphicHistory"), QStringLiteral("H"), history);
}

void AddDemoObjectName(TQClass_GraphicObjects& AFrameObjects, int AX, int AY) {
    auto* name = AFrameObjects.AddClassToCollection<TQClass_DrawVarText>();
    name->SetElementPosition(AX, AY, 0, 0);
    name->GetBasic()->SetLayer(1);
    name->GetTextParams()->SetText(QStringLiteral("$LONGNAME$"));
    name->GetFont()->SetFontSize(14);
    name->GetFont()->SetFontBold(true);
}

QString DemoDatabaseFolder(TQClass_Database& ADatabase) {
    const TQDOBASDatabase* database = ADatabase.QDODatabase();
    const TQDOConnection* connection = database ? database->NativeFDConnection() : nullptr;
    if (!connection || connection->ProviderType() != TQDO_ProviderType::ProviderType_SQLite) return {};
    const QString file = connection->Database().databaseName();
    if (file.isEmpty() || file == QLatin1String(":memory:")) return {};
    return QFileInfo(file).absolutePath();
}

void AddDemoLayoutList(TQClass_Database& ADatabase, const QString&) {
    const QString folder = DemoDatabaseFolder(ADatabase);
    if (!folder.isEmpty()) WriteDemoLayoutList(folder);
}

} // namespace quarvo
