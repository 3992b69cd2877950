/*
 * Shows an object type's name, version and dependencies and lets two creation options be switched.
 * SetPropertyClassObject fills the labels and rebuilds the dependency list, SetupEdits loads the
 * check boxes, and a click writes the new state straight into the object type. The page holds no
 * copy of the object type: each step fetches it again through ObjectType(). Whether the boxes are
 * enabled depends on the system configuration and not on the edit mode.
 */
#include "admin/frames/TQfrm_ObjectTypeSystem.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/frames/FrameSetupScope.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQfrm_ObjectTypeSystem)

namespace {

// Word wrap lets a long text grow in height instead of forcing the page wider. The parent widget
// owns the label.
QLabel* WrappedLabel(QWidget* AParent, const QString& AName, const QString& AText) {
    auto* Label = new QLabel(AText, AParent);
    Label->setObjectName(AName);
    Label->setWordWrap(true);
    return Label;
}

// Without a configuration object the options count as changeable; otherwise SystemEdit decides.
bool SystemMayChange() {
    return !QuarvoConfig || QuarvoConfig->GetConfigSystem()->SystemEdit;
}

} // namespace

TQfrm_ObjectTypeSystem::TQfrm_ObjectTypeSystem(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    setObjectName(QStringLiteral("TQfrm_ObjectTypeSystem"));
    setWindowTitle(GetText(2494));
    setMinimumSize(512, 421);
    SetAlignClient(true);
    auto* Main = new QVBoxLayout(this);
    auto* Upper = new QGridLayout;
    Picture = new QLabel(this);
    Picture->setObjectName(QStringLiteral("Picture"));
    Picture->setFixedSize(32, 32);
    // Index 39 needs a list of at least 40 images. With a shorter list or none, the label stays
    // blank but keeps its 32 by 32 space, so the layout does not shift.
    if (PropertyImages && PropertyImages->size() > 39) Picture->setPixmap(PropertyImages->at(39).pixmap(32, 32));
    LTName = new QLabel(GetText(1087), this);
    LTName->setObjectName(QStringLiteral("LTName"));
    QFont Bold = LTName->font();
    Bold.setBold(true);
    LTName->setFont(Bold);
    LTName->setStyleSheet(QStringLiteral("color: navy"));
    lbl_Version = new QLabel(this);
    lbl_Version->setObjectName(QStringLiteral("lbl_Version"));
    TracingLabel = WrappedLabel(this, QStringLiteral("TracingLabel"), GetText(2039));
    CB1 = new QCheckBox(GetText(2038), this);
    CB1->setObjectName(QStringLiteral("CB1"));
    LB2 = WrappedLabel(this, QStringLiteral("LB2"), GetText(2496));
    CB2 = new QCheckBox(GetText(2690), this);
    CB2->setObjectName(QStringLiteral("CB2"));
    Upper->addWidget(Picture, 0, 0, 2, 1, Qt::AlignTop);
    Upper->addWidget(LTName, 0, 1);
    Upper->addWidget(lbl_Version, 1, 1);
    Upper->addWidget(TracingLabel, 2, 1);
    Upper->addWidget(CB1, 3, 1);
    Upper->addWidget(LB2, 4, 1);
    Upper->addWidget(CB2, 5, 1);
    Upper->setColumnStretch(1, 1);
    Main->addLayout(Upper);
    Dependencies = new TQuarvoCxTreeList(this);
    Dependencies->setObjectName(QStringLiteral("Dependencies"));
    Dependencies->SimpleView();
    Dependencies->AddColumn(quint16(4129));
    auto* Lower = new QVBoxLayout;
    Lower->setContentsMargins(18, 5, 18, 5);
    Lower->addWidget(Dependencies);
    Main->addLayout(Lower, 1);
    // clicked comes from the user's action and, unlike toggled, is not emitted by setChecked.
    connect(CB1, &QCheckBox::clicked, this, [this] {
        if (!FInSetup) GuardedCall([&] { CB1Click(); });
    });
    connect(CB2, &QCheckBox::clicked, this, [this] {
        if (!FInSetup) GuardedCall([&] { CB2Click(); });
    });
}

TQClass_ObjectType* TQfrm_ObjectTypeSystem::ObjectType() const {
    return dynamic_cast<TQClass_ObjectType*>(GetPropertyClassObject());
}

void TQfrm_ObjectTypeSystem::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The base call comes first because ObjectType() reads the object back through
    // GetPropertyClassObject.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_ObjectType* Type = ObjectType();
    if (!Type) return;
    LTName->setText(Type->DisplayNameCLDefault());
    const QString Version = Type->VersionStr();
    // Version 1.2 appears as the caption, a blank and 1.2; an empty version clears the label, so
    // no caption stands without a value.
    lbl_Version->setText(Version.isEmpty() ? QString() : GetTextColon(2806) + QLatin1Char(' ') + Version);
    RebuildDependencies();
}

void TQfrm_ObjectTypeSystem::RebuildDependencies() {
    // Clearing comes before the checks, so a missing type or missing definitions leaves an empty
    // list, not the rows of the previous type.
    Dependencies->Clear();
    const TQClass_ObjectType* Type = ObjectType();
    if (!Type || !QuarvoObjectTypeDefinitions) return;
    // This tree only carries the dependencies from the definitions to the list and is destroyed on
    // return; row data still pointing into it would then dangle.
    auto Tree = CreateRoot<TQClass_QuarvoTree>();
    QuarvoObjectTypeDefinitions->DisplayDependencies(Type->Descriptor(), Tree.get());
    Dependencies->BuildFromQuarvoTree(Tree.get(), {});
    // the rows keep no pointer to the temporary tree's nodes
    for (TQuarvoCxTreeListNode* Node : Dependencies->AllNodes()) Node->SetData(nullptr);
    // The count check protects the access to row 0, as a type may have no dependencies. Only the
    // first top-level row is opened here.
    if (Dependencies->Root()->Count() > 0) Dependencies->Root()->Items(0)->SetExpanded(true);
}

void TQfrm_ObjectTypeSystem::SetupEdits() {
    TFrameSetupScope Setup(FInSetup);
    const TQClass_ObjectType* Type = ObjectType();
    // Without an object type both boxes are shown unchecked.
    CB1->setChecked(Type && Type->CanCreate());
    CB2->setChecked(Type && Type->CanCreateMesProgramms());
}

void TQfrm_ObjectTypeSystem::SetFrameEditMode(bool EditMode) {
    inherited::SetFrameEditMode(EditMode);
    // Set after the base call, so these values replace whatever it did to the two boxes. The list
    // below gets true even when EditMode is false.
    CB1->setEnabled(SystemMayChange());
    CB2->setEnabled(SystemMayChange());
    Dependencies->SetFrameEditMode(true);
}

void TQfrm_ObjectTypeSystem::CB1Click() {
    if (TQClass_ObjectType* Type = ObjectType()) Type->SetCanCreate(CB1->isChecked());
}

void TQfrm_ObjectTypeSystem::CB2Click() {
    if (TQClass_ObjectType* Type = ObjectType()) Type->SetCanCreateMesProgramms(CB2->isChecked());
}

} // namespace quarvo
