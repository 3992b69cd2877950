// The layer-query editor on a borehole layer query with its layer classification selected, and the compared table in
// its frame after two small tables were compared (one row equal, one with a changed value and a case-only change).
#include "ShotScenes.h"

#include "core/TQClass_QuarvoCompareResult.h"
#include "exchange/publications/TMeth_SVQEditor.h"
#include "exchange/publications/TQFRM_Table.h"
#include "queries/layerqueries/LayerQueryTestData.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMSY_System.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

// The editor opens a query from a file, so the test query is saved to a temporary folder and
// reached through a tree node that holds only the path. Folder and Node are declared before Editor
// and outlive it.
QImage LayerQueryEditorScene(TShotSession& Session) {
    Session.MainWindow();
    QTemporaryDir Folder;
    auto Query = test::FullLayerQuery();
    Query->SetObjectTypeDesc(QStringLiteral("QVBORE"));
    Query->SetSignDesc(QStringLiteral("QUARDEF"));
    // A fixed time, so that a date shown in the picture does not change from run to run.
    Query->SetModifyTimeStamp(EncodeDateTime(2026, 3, 14, 9, 30, 0, 0));
    const QString File = Folder.path() + QStringLiteral("/Sands.QLQ");
    // Saves after the last setter; whatever is changed in Query later would not reach the file
    // that the editor reads.
    Query->SaveQuarvoClassToFile(File);
    auto Node = CreateRoot<TQOMSY_LayerQuery>();
    Node->PhysFileName = File;
    TMeth_SVQEditor Editor;
    Editor.resize(900, 600);
    Editor.show();
    // Both conditions are needed: the node change may be refused, and LayerQuery is dereferenced
    // in the next statement.
    if (!Editor.TreeViewChange(Node.get()) || !Editor.LayerQuery) throw std::runtime_error("the query did not open");
    TQ_Quarvo* Layers = Editor.LayerQuery->Definitions()->Layers();
    Layers->TreeViewUI_ExpandNode(false);
    // Selects the first layer entry, after its parent node was expanded. The cast turns the
    // collection's item into the type the frame handler takes.
    Editor.EditClass->FrameHandler()->DoTVSelectNodeByObject(dynamic_cast<TQ_Quarvo*>(Layers->At(0)));
    const QImage Image = Picture(Editor);
    // The picture is taken first, because these two calls take the editor off its node and object;
    // they run while Node and the file still exist.
    Editor.CanChangeNode(false);
    Editor.QOMEvent_RemoveObject();
    return Image;
}

namespace {

// Only the middle row comes from the arguments. Clay and Gravel are the same on both sides, so
// each difference comes from that row: Sand with 3.50 against SAND with 4.00.
std::unique_ptr<TQClass_Table> CompareSide(const QString& AName, const QString& AValue) {
    auto Table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* Fields = Table->TableStructure()->GetFieldDefs();
    Fields->AddField(QStringLiteral("SOILNAME"), QStringLiteral("C"), 20, 0);
    Fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("C"), 10, 0);
    const QString Rows[3][2] = {{QStringLiteral("Clay"), QStringLiteral("1.20")},
                                {AName, AValue},
                                {QStringLiteral("Gravel"), QStringLiteral("6.00")}};
    for (const auto& Row : Rows) {
        TQClass_Record* Record = Table->AppendObjectRecord();
        Record->SetValue(0, Row[0]);
        Record->SetValue(1, Row[1]);
    }
    return Table;
}

} // namespace

// Compares two tables in memory and shows the table found in the left result; the right one is
// filled but not read. Frame is declared last and so is destroyed before the results and tables.
QImage TableCompareFrameScene(TShotSession&) {
    auto Left = CompareSide(QStringLiteral("Sand"), QStringLiteral("3.50"));
    auto Right = CompareSide(QStringLiteral("SAND"), QStringLiteral("4.00"));
    auto LeftResult = CreateRoot<TQClass_QuarvoCompareResult>();
    auto RightResult = CreateRoot<TQClass_QuarvoCompareResult>();
    Left->Compare_CompareClasses(Right.get(), LeftResult.get(), RightResult.get());
    TQClass_Table* Compared = nullptr;
    // Stops at the first table. An item of another type sets Compared back to null, so after a
    // loop without a find the check below throws.
    for (TQ_Object* Item : *LeftResult)
        if ((Compared = dynamic_cast<TQClass_Table*>(Item))) break;
    if (!Compared) throw std::runtime_error("no compared table");
    TQFRM_TableCompareView Frame(nullptr);
    Frame.SetPropertyClassObject(Compared, nullptr);
    Frame.SetupEdits();
    Frame.resize(420, 160);
    Frame.show();
    return Picture(Frame);
}

} // namespace quarvo::shots
