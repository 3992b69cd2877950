// The scene of the input mask on layers: the second layer of the demo project's first borehole in the layer mask,
// in edit mode, with a label that shows the layer's number.
#include "ShotScenes.h"

#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"

#include <QWidget>

#include <stdexcept>

namespace quarvo::shots {

// Draws the mask in an editor on a local host widget. The label is put into the loaded mask
// itself, so it is taken out again at the end.
QImage MaskLayersScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_Database* Node = Window.DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
    if (!Node) throw std::runtime_error("no demo database");
    // The node is expanded before its database is asked for; a null database stops the scene.
    Node->TreeViewUI_ExpandNode(false);
    TQClass_Database* Database = Node->GetDatabase();
    if (!Database) throw std::runtime_error("the demo database is not open");
    auto Object = CreateRuntime<TQClass_QuarvoEditObject>(Database);
    // The loader is a temporary that is gone after this statement, while the data it read stays in
    // Object for the editor.
    CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(*Database, *Object, QStringLiteral("DEMO01"), 1);
    TQClass_Mask* Mask = QuarvoInputMaskRegistration->LoadQuarvoMask(QStringLiteral("QVBMLAY"));
    if (!Mask) throw std::runtime_error("no layer mask");
    // the layer's number beside its depth
    auto* Count = Mask->MaskPages()->Page(0)->MaskItems()->AddClassToCollection<TQClass_MaskItem_Label>();
    // Marks the text as variable, so that $RecIdx$ stands for the record's number and is not shown
    // literally.
    Count->SetIsVarText(true);
    Count->LabelLocalizeStrings()->SetupNew(QStringLiteral("$RecIdx$"));
    Count->Position()->SetLeft(290);
    Count->Position()->SetTop(15);
    Count->Position()->SetWidth(40);
    Count->Position()->SetHeight(17);
    QWidget Host;
    Host.resize(520, 340);
    auto* Editor = new TQuarvoMaskEditor(&Host);
    // The label is already in the mask when the editor is set up from it.
    Editor->Initalize(Object.get(), TTITEdType::MSKEdLayers, QStringLiteral("QVBLAYER"), Mask, true);
    int Horz = 0;
    int Vert = 0;
    Editor->DoResize(Host.width(), Host.height(), Horz, Vert);
    Host.show();
    // Records count from zero, so 1 is the second layer; with a single layer there is no current
    // record and the check below throws.
    Editor->SetLayerRecord(1, false);
    if (!Editor->CurrentRecord()) throw std::runtime_error("the borehole has no second layer");
    const QImage Image = Picture(Host);
    // As a child of Host the editor would otherwise live until the function ends, past the removal
    // of the label from the mask it was set up with.
    delete Editor;
    Count->RemoveFromCollection();
    return Image;
}

} // namespace quarvo::shots
