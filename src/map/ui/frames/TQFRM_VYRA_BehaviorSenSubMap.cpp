/*
 * Edits the source folder, the mapping file and the mapping field of the sub-map object behind
 * FPropQuarvo. The field list depends on the file: ReloadFieldList opens the file named in the
 * edit and offers its attribute fields, both when SetupEdits loads the object and when the file
 * name changes. The two buttons just put a chosen path into their edits, and the text handlers
 * carry it on to the object. FInSetup keeps a fill from being stored, and ReloadFieldList also
 * blocks the list's signals, because it runs outside a fill too.
 */
#include "map/ui/frames/TQFRM_VYRA_BehaviorSenSubMap.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/analysis/TQClass_VYRA_Behavior.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFileInfo>
#include <QSignalBlocker>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_BehaviorSenSubMap)

TQFRM_VYRA_BehaviorSenSubMap::TQFRM_VYRA_BehaviorSenSubMap(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_SourceFolder(NamedWidget<TQuarvoLabel>(this, "LB_SourceFolder")),
      BtnEdit_SourceFolder(NamedWidget<TQuarvoButtonEdit>(this, "BtnEdit_SourceFolder")),
      LB_FileName(NamedWidget<TQuarvoLabel>(this, "LB_FileName")),
      BtnEdit_MappingFile(NamedWidget<TQuarvoButtonEdit>(this, "BtnEdit_MappingFile")),
      LB_MappingField(NamedWidget<TQuarvoLabel>(this, "LB_MappingField")),
      CB_MappingField(NamedWidget<TQuarvoCBDropDownList>(this, "CB_MappingField")) {
    LB_SourceFolder->setText(GetTextColon(5785));
    LB_FileName->setText(GetTextColon(3827));
    LB_MappingField->setText(GetTextColon(5023));
    BtnEdit_MappingFile->Notify()->SetCheckMethod(TSimpleCheckMethod::scm_FileName);
    BtnEdit_SourceFolder->Notify()->SetCheckMethod(TSimpleCheckMethod::scm_FolderName);
    for (TQuarvoButtonEdit* edit : {BtnEdit_SourceFolder, BtnEdit_MappingFile})
        edit->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    LabelEditGrid(this, {{LB_SourceFolder, BtnEdit_SourceFolder},
                         {LB_FileName, BtnEdit_MappingFile},
                         {LB_MappingField, CB_MappingField}});
    FitHeight(this);

    connect(BtnEdit_SourceFolder, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { BtnEdit_SourceFolderButtonClick(); }); });
    connect(BtnEdit_MappingFile, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { BtnEdit_MappingFileButtonClick(); }); });
    OnText(this, BtnEdit_SourceFolder, FInSetup, [this] {
        if (SenSubMap()) SenSubMap()->SetSourceFolder(BtnEdit_SourceFolder->text());
    });
    // The new path is stored first, then the list is rebuilt from it and enabled if the file could
    // be read. The stored mapping field is not changed here: it stays until the user picks a field
    // of the new file.
    OnText(this, BtnEdit_MappingFile, FInSetup, [this] {
        if (!SenSubMap()) return;
        SenSubMap()->SetMappingShape(BtnEdit_MappingFile->text());
        CB_MappingField->setEnabled(ReloadFieldList());
    });
    // Qt sends currentTextChanged for changes made by code as well, so the handler depends on the
    // FInSetup test and on the signal blocker in ReloadFieldList.
    connect(CB_MappingField, &QComboBox::currentTextChanged, this, [this] {
        if (FInSetup || !SenSubMap()) return;
        GuardedCall([&] { SenSubMap()->SetMappingField(CB_MappingField->currentText()); });
    });
}

TQClass_VYRA_BehaviorSenSubMap* TQFRM_VYRA_BehaviorSenSubMap::SenSubMap() const {
    return dynamic_cast<TQClass_VYRA_BehaviorSenSubMap*>(FPropQuarvo);
}

void TQFRM_VYRA_BehaviorSenSubMap::SetupEdits() {
    const TQClass_VYRA_BehaviorSenSubMap* subMap = SenSubMap();
    if (!subMap) return;
    InSetup(FInSetup, [&] {
        BtnEdit_SourceFolder->setText(subMap->SourceFolder());
        BtnEdit_MappingFile->setText(subMap->MappingShape());
        // Has to come after the file edit is filled, since ReloadFieldList takes the name from the
        // edit and not from the object.
        const bool read = ReloadFieldList();
        // If the file has no field of the stored name, findText gives -1 and the list shows no
        // selection; the stored name is kept.
        if (read) CB_MappingField->setCurrentIndex(CB_MappingField->findText(subMap->MappingField()));
        CB_MappingField->setEnabled(read);
    });
}

bool TQFRM_VYRA_BehaviorSenSubMap::ReloadFieldList() {
    // refilling the list writes no field: the stored one is kept
    const QSignalBlocker quiet(CB_MappingField);
    // Cleared before the checks, so each failing return leaves an empty list and not the fields of
    // the previous file.
    CB_MappingField->clear();
    const QString fileName = BtnEdit_MappingFile->text();
    // A folder counts as missing too, because isFile is false for it.
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) return false;
    // The layer is owned by this call and released when it returns; the list keeps just the field
    // names.
    std::unique_ptr<TGIS_LayerVector> layer;
    try {
        layer = TGIS_LayerVector::OpenFile(fileName);
    } catch (const std::exception&) {
        // a file the kernel cannot read offers no fields, like a missing one
        return false;
    }
    for (int i = 0; i < layer->FieldCount(); ++i) CB_MappingField->addItem(layer->FieldInfo(i).Name);
    // A combo box selects its first entry when it is filled from empty. Undoing that keeps the
    // first field from looking like the stored choice.
    CB_MappingField->setCurrentIndex(-1);
    return true;
}

// The dialog works on a copy of the edit's text, so a cancelled choice leaves the edit unchanged.
// A confirmed one is set in the edit, from where the text handler stores it.
void TQFRM_VYRA_BehaviorSenSubMap::BtnEdit_SourceFolderButtonClick() {
    QString folder = BtnEdit_SourceFolder->text();
    if (SelectFolder(GetTextColon(1658), folder, QString())) BtnEdit_SourceFolder->setText(folder);
}

void TQFRM_VYRA_BehaviorSenSubMap::BtnEdit_MappingFileButtonClick() {
    QString fileName = BtnEdit_MappingFile->text();
    if (ExecuteOpenDialog(GetText(5756), fileName, QString())) BtnEdit_MappingFile->setText(fileName);
}

void TQFRM_VYRA_BehaviorSenSubMap::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample paths for the help display, set under InSetup so that they are not stored.
    // ReloadFieldList is not called here, so the example file need not exist.
    InSetup(FInSetup, [&] {
        BtnEdit_SourceFolder->setText(QStringLiteral("N:\\referenced images"));
        BtnEdit_MappingFile->setText(QStringLiteral("N:\\referenced images\\InfoShape.shp"));
    });
}

} // namespace quarvo
