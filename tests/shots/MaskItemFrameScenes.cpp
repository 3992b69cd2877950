// The scenes of the frames of input-mask items in the properties dialog: an input field of the library's borehole
// mask in the tree of that mask, and, each over its item, the decimal limits of a number field, the dictionary input
// of a field with a dictionary of the session's system library, and a text item.
#include "ShotScenes.h"

#include "base/EQuarvoError.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"

#include <functional>

namespace quarvo::shots {

namespace {

// The first field of the general-data tables of the session's object types that passes the test.
TQClass_FieldDef& GeneralDataField(TShotSession& Session, const std::function<bool(const TQClass_FieldDef&)>& ATest) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    if (const TQClass_ObjectTypeDefinitions* Definitions = QuarvoObjectTypeDefinitions)
        for (int i = 0; i < Definitions->ObjectTypes()->Count(); ++i) {
            const TQClass_ObjectType* Type = Definitions->ObjectTypes()->ObjectType(i);
            if (!Type) continue;
            for (TQClass_TableStructure* Structure : Definitions->ObjectTypeCoreStructures(Type->Descriptor(), 1))
                for (int f = 0; Structure && Structure->FieldDefs() && f < Structure->FieldDefs()->Count(); ++f)
                    if (TQClass_FieldDef* Field = Structure->FieldDefs()->FieldDef(f); Field && ATest(*Field))
                        return *Field;
        }
    throw EQuarvoError::CreateStr(QStringLiteral("the system library has no general-data field of that kind"));
}

// A new input field of the field with the kind; the item knows the field's definition, as after choosing it.
std::unique_ptr<TQClass_MaskItem_Edit> EditItem(TQClass_FieldDef& AField, TVAL_VType AType) {
    auto Item = CreateRoot<TQClass_MaskItem_Edit>();
    Item->SetFieldName(AField.Field_Name());
    Item->EditFieldDef = &AField;
    Item->SetValidationType(AType);
    Item->Position()->SetBounds(120, 40, 180, 21);
    return Item;
}

QImage ItemDialogPicture(TQ_Quarvo* AItem, TQ_Quarvo* ASelected) {
    return FrameDialogPicture(AItem, ASelected, QSize(900, 620), 280);
}

} // namespace

QImage MaskEditItemFrameScene(TShotSession& Session) {
    // the borehole's general-data mask of the library, its easting field selected in the mask's tree
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    TQClass_Mask* Library =
        QuarvoInputMaskRegistration ? QuarvoInputMaskRegistration->LoadQuarvoMask(QStringLiteral("QVBMGEN")) : nullptr;
    if (!Library) throw EQuarvoError::CreateStr(QStringLiteral("the system library has no general-data mask"));
    auto Mask = Library->CreateCopy<TQClass_Mask>();
    TQClass_MaskItem_Edit* Item = Mask->FindItem_Edit(QStringLiteral("XCOORD"));
    if (!Item) throw EQuarvoError::CreateStr(QStringLiteral("the general-data mask has no easting field"));
    return ItemDialogPicture(Mask.get(), Item);
}

QImage MaskValidFloatFrameScene(TShotSession& Session) {
    TQClass_FieldDef& Field = GeneralDataField(Session, [](const TQClass_FieldDef& F) { return F.IsDouble(); });
    auto Item = EditItem(Field, TVAL_VType::VRealV);
    TQClass_MaskItem_EditValidFloat* Limits = Item->EditValidFloat();
    Limits->SetMinPreDecimals(1);
    Limits->SetMaxPreDecimals(4);
    Limits->SetMinDecimals(2);
    Limits->SetMaxDecimals(2);
    Limits->SetSigned(true);
    return ItemDialogPicture(Item.get(), Limits);
}

QImage MaskValidDictionaryFrameScene(TShotSession& Session) {
    TQClass_FieldDef& Field = GeneralDataField(Session, [](const TQClass_FieldDef& F) {
        return F.FieldTypeType() == TQuarvoFieldType::quarft_Text && F.IsDicField();
    });
    auto Item = EditItem(Field, TVAL_VType::VDictV);
    Item->EditValidDictionary()->SetDictionaryInputType(TVAL_InpFldType::TVQK_Single);
    return ItemDialogPicture(Item.get(), Item->EditValidDictionary());
}

QImage MaskLabelFrameScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto Label = CreateRoot<TQClass_MaskItem_Label>();
    Label->LabelLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Drilling method"));
    Label->LabelLocalizeStrings()->SetString(TResourceLanguage::gstr_german, QStringLiteral("Bohrverfahren"));
    Label->Font()->SetTextAlign(6);
    Label->Font()->SetFontColor(0x800000);
    Label->SetField_Name(QStringLiteral("DRILLMETH"));
    Label->Position()->SetBounds(12, 40, 100, 17);
    return ItemDialogPicture(Label.get(), Label.get());
}

} // namespace quarvo::shots
