// The measurement editor's time-line ruler with the column chart below the grid, and the list-comparison page.
#include "ShotScenes.h"

#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/TMES_Editor.h"
#include "editors/measurement/TMES_EditorPage.h"
#include "editors/measurement/TMES_PreviewPages.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/UnitCatalogueFixture.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <stdexcept>

namespace quarvo::shots {

namespace {

// The editor with the preview of its page shown on the chosen preview page.
void ShowPreview(TMES_Editor& AEditor, TMesPreviewPage APage) {
    // Switching the graphics on comes before the test below, which accepts neither missing nor
    // hidden preview pages.
    AEditor.ActivePage()->ShowGraphics->setChecked(true);
    Settle();
    if (!AEditor.PreviewPages() || !AEditor.PreviewPages()->isVisible())
        throw std::runtime_error("the editor shows no preview");
    // The enumerator's value is used directly as the page index, so the order of TMesPreviewPage
    // has to match the order of the pages.
    AEditor.PreviewPages()->setCurrentIndex(int(APage));
    Settle();
}

// Switches the graphics off while the editor still exists, then closes it. AEditor must not be
// used after this call.
void ClosePreview(TMES_Editor& AEditor) {
    AEditor.ActivePage()->ShowGraphics->setChecked(false);
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_MESEditor);
    Settle();
}

} // namespace

QImage MesEditorRulerPreviewScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TMES_Editor& Editor = OpenDemoEditor(Window);
    ShowPreview(Editor, TMesPreviewPage::mpp_ColumnChart);
    // the column chart of the first numeric parameter
    TQuarvoCxTableView* View = Editor.EditGrid()->QuarvoRootLevelView();
    const TQClass_FieldDefs& Fields = *View->QuarvoTable()->TableStructure()->GetFieldDefs();
    // Starts at the first parameter, so a numeric field before it is never chosen. The index f
    // serves both the field definitions and the view's columns. Without a numeric parameter the
    // focus stays where it was.
    for (int f = TQClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart(); f < Fields.Count(); ++f)
        if (Fields.FieldDef(f)->IsNumeric()) {
            View->SetFocusedFieldIndex(f);
            break;
        }
    Settle();
    const QImage Image = Picture(Window);
    ClosePreview(Editor);
    return Image;
}

// Changes the live system type, and the global unit system if need be, then puts both to use in
// the open editor. The steps after the picture undo this in order, so new set-up steps need their
// counterpart there.
QImage MesEditorListComparisonScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TMES_Editor& First = OpenDemoEditor(Window);
    // The editor's type supplies only the descriptor; the list is added to the type found in the
    // system description.
    TQClass_MeasurementDataType* System =
        QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(First.ActiveDataType()->Descriptor());
    // Table, and Fields and Record taken from it below, refer to data of the open page. They are
    // read only before ReloadPage and should stay so.
    const TQClass_Table& Table = *First.EditGrid()->QuarvoRootLevelView()->QuarvoTable();
    if (!System || Table.RecordCount() == 0) throw std::runtime_error("no records to compare");
    // a list that limits every numeric parameter to 90 % of the first record's value, in the parameter's unit
    const quint32 Options = System->Options();
    System->SetOptions(Options | 1u);
    auto* Group = System->CompareLists()->AddClassToCollection<TQClass_CompListGroup>();
    Group->SetGroupName(QStringLiteral("Guideline"));
    auto* List = Group->CompLists()->AddClassToCollection<TQClass_CompList>();
    List->SetListName(QStringLiteral("Level 1"));
    const TQClass_FieldDefs& Fields = *Table.TableStructure()->GetFieldDefs();
    const TQClass_Record& Record = *Table.GetRecord(0);
    // values compare only in units the catalogue knows; without metres the scene brings a small one of its own
    TQClass_QUnitSystem* Catalogue = QuarvoUnitSystem;
    // Asking whether metre equals metre tests whether the catalogue knows the unit at all; a
    // missing catalogue counts the same.
    const bool OwnCatalogue = !Catalogue || !Catalogue->SameUnit(QStringLiteral("m"), QStringLiteral("m"));
    if (OwnCatalogue) {
        // The global pointer is only cleared, not deleted, as Catalogue still holds the former
        // object for the end of the scene.
        QuarvoUnitSystem = nullptr;
        test::InstallUnitCatalogue();
    }
    // A first value of 10.5 gets the limit 9.45, so the record exceeds it. Values of zero or below
    // are left out because the factor wouldn't put the limit under them: 0 stays 0, and -2 would
    // give -1.8.
    for (int f = TQClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart(); f < Fields.Count(); ++f)
        if (Fields.FieldDef(f)->IsNumeric() && Record.GetValueReal(f) > 0) {
            auto* Entry = List->CompListFields()->AddClassToCollection<TQClass_CompListField>();
            Entry->SetFieldName(Fields.FieldDef(f)->Field_Name());
            Entry->SetFieldUnitSymbol(Fields.FieldDef(f)->Field_Unit());
            Entry->SetValue(Record.GetValueReal(f) * 0.9);
        }
    // Reloaded only once the list is complete and the unit catalogue is in place.
    First.ReloadPage(false);
    Settle();
    TMES_Editor& Editor = First;
    ShowPreview(Editor, TMesPreviewPage::mpp_ListCompare);
    TMES_PreviewPages& Preview = *Editor.PreviewPages();
    Preview.CBCompLists->setCurrentIndex(0);
    Preview.CompListGrid->click();
    // Record 0 supplied the limits, so it is the one whose values are sure to lie above them.
    Editor.EditGrid()->SetFocusedQuarvoRecordIndex(0);
    Editor.RefreshPreview();
    Settle();
    const QImage Image = Picture(Window);
    Preview.CompListGrid->click();
    // The editor is closed before the lists are freed, so that no open page is left working with
    // them.
    ClosePreview(Editor);
    System->CompareLists()->FreeAll();
    System->SetOptions(Options);
    if (OwnCatalogue) {
        // Deletes the small catalogue installed above, then restores the former pointer, which may
        // be null.
        delete QuarvoUnitSystem;
        QuarvoUnitSystem = Catalogue;
    }
    return Image;
}

} // namespace quarvo::shots
