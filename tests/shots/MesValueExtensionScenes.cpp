// The additional information of a measured value: the panel below the measurement grid, and the frames of a
// method and of a laboratory of the catalogue in the properties dialog.
#include "ShotScenes.h"

#include "definitions/TQClass_MesValueExtensions.h"
#include "editors/measurement/TMES_Editor.h"
#include "editors/measurement/TMES_EditorPage.h"
#include "editors/measurement/TQFRM_MesValueExtension.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <stdexcept>

namespace quarvo::shots {

namespace {

// AObject remains the caller's property and must outlive this call. The frames are registered
// before the dialog opens on the object.
QImage CatalogueEntryPicture(TShotSession& Session, TQ_Quarvo* AObject) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    return PictureOfModal([&] {
        ExecutePropertiesDialog(AObject, QString(), nullptr, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, 700, 420,
                                250, nullptr, QEvent::None);
    });
}

} // namespace

// Fills the panel for one value of a demo record, takes the picture and cancels the input before
// the editor closes.
QImage MesValueExtensionScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TMES_Editor& Editor = OpenDemoEditor(Window);
    TMES_EditorPage* Page = Editor.ActivePage();
    if (!Page) throw std::runtime_error("the measurement editor shows no page");
    // Remembered so that the page gets its own setting back, whichever it was.
    const bool Shown = Page->ShowExtParams->isChecked();
    Page->ShowExtParams->setChecked(true);
    // the first parameter of the first record, with a limit and a remark as a laboratory gives them
    TQuarvoCxTableView* View = Editor.EditGrid()->QuarvoRootLevelView();
    TQClass_Table* Table = View->QuarvoTable();
    if (!Table || Table->RecordCount() == 0) throw std::runtime_error("the measurement editor shows no records");
    TQClass_Record* Record = Table->GetRecord(0);
    // -1 means that no filled field has been found yet; it also ends the loop below as soon as a
    // field is set.
    int Field = -1;
    // Looks from index 8 on for the first field with a value: if field 8 is empty and field 9 is
    // filled, Field becomes 9. Filled fields before index 8 don't count, so a record with nothing
    // else ends in the exception.
    for (int f = 8; f < Table->TableStructure()->GetFieldDefs()->Count() && Field < 0; ++f)
        if (!Record->GetValue(f).isEmpty()) Field = f;
    if (Field < 0) throw std::runtime_error("the first record holds no value");
    // Record and field are focused before the panel is set up, so the grid in the picture marks
    // the same value that the panel describes.
    Editor.EditGrid()->SetFocusedQuarvoRecordIndex(0);
    View->SetFocusedFieldIndex(Field);
    Editor.SetupExtensionFrame();
    TQFRM_MesValueExtension& Frame = *Page->ExtFrame;
    // Ties the frame to exactly this record and field. The inputs below come after it, so they are
    // made for this value and aren't replaced by the set-up.
    Frame.SetupFrame(Editor.Database(), Record, Field);
    Frame.EMesChar->setCurrentIndex(1);
    Frame.EMesSensib->setText(QStringLiteral("0.05"));
    Frame.EMesComment->setPlainText(QStringLiteral("Measured after rain"));
    Settle();
    // Taken while the inputs are still in the frame, as the cancelling that follows discards them.
    const QImage Image = Picture(Window);
    // nothing of the picture stays with the demo record or the page's options
    Frame.CancelEdit();
    // Has to happen before the editor is closed, because Page belongs to it.
    Page->ShowExtParams->setChecked(Shown);
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_MESEditor);
    Settle();
    return Image;
}

QImage MesvalMethodFrameScene(TShotSession& Session) {
    // The method stands alone and isn't added to a catalogue. The local pointer owns it until the
    // picture is done, and the dialog only borrows it through get().
    auto Method = CreateRoot<TQClass_MesValueMethod>();
    Method->SetIdent(12);
    Method->SetName(QStringLiteral("Sieve analysis"));
    Method->SetDIN(QStringLiteral("DIN 18123"));
    Method->SetISO(QStringLiteral("ISO 17892-4"));
    Method->SetComment(QStringLiteral("Dry sieving after washing"));
    return CatalogueEntryPicture(Session, Method.get());
}

// Works like the method scene with an object of its own, so the laboratory disappears when the
// function returns.
QImage MesvalLaborFrameScene(TShotSession& Session) {
    auto Laboratory = CreateRoot<TQClass_MesValueLaboratory>();
    Laboratory->SetName(QStringLiteral("Soil laboratory north"));
    Laboratory->SetComment(QStringLiteral("Accredited for groundwater analyses"));
    return CatalogueEntryPicture(Session, Laboratory.get());
}

} // namespace quarvo::shots
