/*
 * Lets the user pick a description type for the ground-description export and turns that pick into
 * the text the method works with. SetPropertyClassObject fills the list and hooks the run events,
 * SetupEdits then shows the method's stored index, and BeforeExecute translates the selected entry
 * just before the run. The list and FDescriptionTypes are filled side by side and share their
 * indexes.
 */
#include "exchange/publications/TQFRM_PublicationMethodExportGroundDescriptions.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "exchange/publications/PublicationFrameParts.h"
#include "exchange/publications/TQClass_QueryMethod_ExportGroundDescriptions.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_PublicationMethodExportGroundDescriptions)

using namespace publicationframes;

TQFRM_PublicationMethodExportGroundDescriptions::TQFRM_PublicationMethodExportGroundDescriptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)),
      lbl_ExportGroundDesc(Named(new TQuarvoLabel(FramePanel), "lbl_ExportGroundDesc")),
      lbl_DescriptionType(Named(new TQuarvoLabel(FramePanel), "lbl_DescriptionType")),
      ddl_DescriptionTypes(Named(new TQuarvoCBDropDownList(FramePanel), "ddl_DescriptionTypes")) {
    lbl_ExportGroundDesc->SetCaption(GetText(4295) + QStringLiteral("\n\n") + GetText(4296));
    lbl_ExportGroundDesc->setWordWrap(true);
    lbl_DescriptionType->SetCaption(WithColon(3946));
    auto* layout = new QVBoxLayout(FramePanel);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(lbl_ExportGroundDesc);
    layout->addWidget(lbl_DescriptionType);
    layout->addWidget(ddl_DescriptionTypes);
    layout->addStretch(1);
    // Only the index is stored while the user chooses; the matching text is built in
    // BeforeExecute. The guard keeps the index from being overwritten while the list is cleared
    // and refilled.
    connect(ddl_DescriptionTypes, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            Guarded(FInSetup, [this] {
                if (TQClass_PublicationMethodExportGroundDescriptions* method = Method())
                    method->FDescriptionItemIndex = ddl_DescriptionTypes->currentIndex();
            }));
    FramePanel->resize(400, 200);
    // the page fills the window's client area
    SetAlignClient(true);
}

// Null for a missing object or one of another class, which the callers treat as nothing to do.
TQClass_PublicationMethodExportGroundDescriptions* TQFRM_PublicationMethodExportGroundDescriptions::Method() const {
    return dynamic_cast<TQClass_PublicationMethodExportGroundDescriptions*>(FPropQuarvo);
}

// The inherited call must come first, since Method() reads the property it takes over. Without a
// database the descriptor is empty, no configuration is looked up and only the first entry
// remains.
void TQFRM_PublicationMethodExportGroundDescriptions::SetPropertyClassObject(TQ_Quarvo* AProperty,
                                                                             TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_PublicationMethodExportGroundDescriptions* method = Method();
    if (!method) return;
    FInSetup = true;
    const TQClass_ObjectTypeDefinitions* definitions =
        method->Database ? method->Database->ObjectTypeDefinitions() : nullptr;
    GDDesc = definitions ? definitions->GroundDescription_GetObjectStructureDescriptor() : QString();
    ddl_DescriptionTypes->clear();
    FDescriptionTypes.clear();
    ddl_DescriptionTypes->addItem(GetText(2665));
    // The null keeps the positions aligned: with types A and B the list indexes 0, 1 and 2 stand
    // for none, A and B.
    FDescriptionTypes.push_back(nullptr);
    if (const TQClass_UGL_Conf* conf =
            QuarvoUGLConfigs && !GDDesc.isEmpty() ? QuarvoUGLConfigs->FindUGL(GDDesc) : nullptr) {
        TStringList names;
        conf->AddDescriptionTypesNames(names, false);
        for (int i = 0; i < names.Count(); ++i) {
            ddl_DescriptionTypes->addItem(names.Strings(i));
            FDescriptionTypes.push_back(dynamic_cast<TQClass_UGL_Conf_DescriptionType*>(names.Objects(i)));
        }
    }
    // Done while FInSetup is still up, so the method's own index survives and SetupEdits can show
    // it afterwards.
    ddl_DescriptionTypes->setCurrentIndex(0);
    FInSetup = false;
    method->FBeforeExecute = [this](TObject*, bool& AllowExecute) { BeforeExecute(AllowExecute); };
    method->FAfterExecute = [](TObject*) { MsgDlgRes(2862, 4294, TMsgDlgType::mtInformation); };
}

void TQFRM_PublicationMethodExportGroundDescriptions::SetupEdits() {
    const TQClass_PublicationMethodExportGroundDescriptions* method = Method();
    if (!method) return;
    FInSetup = true;
    // An index beyond the list leaves the combo box without a selection (-1), which BeforeExecute
    // treats like the first entry.
    ddl_DescriptionTypes->setCurrentIndex(method->FDescriptionItemIndex);
    FInSetup = false;
}

// This page never holds a run back: AllowExecute is true from the first line, even without a
// method.
void TQFRM_PublicationMethodExportGroundDescriptions::BeforeExecute(bool& AllowExecute) {
    AllowExecute = true;
    TQClass_PublicationMethodExportGroundDescriptions* method = Method();
    if (!method) return;
    // Assigned and not appended to, so repeated runs do not pile up types. Descriptor D with a
    // type whose macro is M gives "D:M"; without a type it stays "D".
    method->FDescriptionTypeDesc = GDDesc;
    const int index = ddl_DescriptionTypes->currentIndex();
    if (index >= 0 && index < int(FDescriptionTypes.size()) && FDescriptionTypes[size_t(index)])
        method->FDescriptionTypeDesc +=
            QLatin1Char(':') + FDescriptionTypes[size_t(index)]->DescriptionTypeDataSourceMacro();
}

} // namespace quarvo
