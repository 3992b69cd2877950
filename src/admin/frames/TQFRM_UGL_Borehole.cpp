/*
 * Keeps a combo box and the vector FEntries in step, so that the index of the chosen line finds
 * the standard or description type behind it. Binding looks up the configuration, so it has to
 * come before SetupEdits, which fills the list from it. CB1Change writes a real change into the
 * description and then tells the tree and the host. FillList runs inside a setup scope from both
 * of its callers, and while FInSetup is set the change handler does nothing.
 */
#include "admin/frames/TQFRM_UGL_Borehole.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/FrameSetupScope.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_UGL_Borehole)

namespace {

// Sent to PropertyChange after a completed change only; a cancelled or ignored choice returns
// before it.
constexpr quint16 ChangeCode = 296;

// Without a configuration or its system part the switch counts as off, so CB1Change takes the path
// that asks and clears.
bool ChangeUGLGUIDOn() {
    const TQClass_QuarvoConfigSystem* system = QuarvoConfig ? QuarvoConfig->GetConfigSystem() : nullptr;
    return system && system->ChangeUGLGUID;
}

} // namespace

TQFRM_UGL_Borehole::TQFRM_UGL_Borehole(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GroupPanel(new TQuarvoGroupBox(this)), LB1(new TQuarvoLabel(GroupPanel)),
      CB1(new TQuarvoCBDropDownList(GroupPanel)) {
    GroupPanel->setObjectName(QStringLiteral("GroupPanel"));
    LB1->setObjectName(QStringLiteral("LB1"));
    CB1->setObjectName(QStringLiteral("CB1"));
    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(GroupPanel);
    frameLayout->addStretch(1);
    auto* row = new QHBoxLayout(GroupPanel);
    row->addWidget(LB1);
    row->addWidget(CB1, 1);
    LB1->SetCaption(GetText(3946) + QLatin1Char(':'));
    // activated: choosing the shown entry again is a choice too (and changes nothing)
    connect(CB1, &QComboBox::activated, this, [this] {
        if (!FInSetup) GuardedCall([this] { CB1Change(); });
    });
    resize(sizeHint().expandedTo(QSize(400, 0)));
}

// Null when nothing is bound and also when the bound object is of another class, so callers have
// to test it.
TQClass_UGL_Borehole* TQFRM_UGL_Borehole::Borehole() const {
    return dynamic_cast<TQClass_UGL_Borehole*>(GetPropertyClassObject());
}

void TQFRM_UGL_Borehole::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The base class binds first, because Borehole() reads the object it has bound.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_UGL_Borehole* borehole = Borehole();
    UGL_Config = borehole ? borehole->UGL_Config() : nullptr;
}

void TQFRM_UGL_Borehole::SetupEdits() {
    TFrameSetupScope setup(FInSetup);
    FillList();
}

void TQFRM_UGL_Borehole::FillList() {
    // List and entries are emptied together; without a description or configuration both stay
    // empty and CB1Change finds no valid index.
    CB1->clear();
    FEntries.clear();
    TQClass_UGL_Borehole* borehole = Borehole();
    if (!UGL_Config || !borehole) return;
    auto add = [this](const QString& AText, TEntry AEntry) {
        FEntries.push_back(AEntry);
        CB1->addItem(AText);
    };
    if (!UGL_Config->HasDescriptionTypes()) {
        // the standards themselves, the description's own one selected
        int selected = -1;
        for (int s = 0; s < UGL_Config->StandardCount(); ++s)
            if (TQClass_UGL_Conf_Standard* standard = UGL_Config->Standard(s)) {
                // count() is read before the line is added and so is the index that line will get.
                // It can differ from s, because null standards are skipped: with standard 0 null
                // and standard 1 matching, s is 1 but the line is 0.
                if (selected < 0 && standard->StandardID() == borehole->StandardID()) selected = CB1->count();
                add(standard->Name(), TEntry{nullptr, standard});
            }
        CB1->setCurrentIndex(selected);
        return;
    }
    TQClass_UGL_Conf_Standard* ownStandard = borehole->UGL_Config_Standard();
    if (!ownStandard) {
        add(GetText(2893), TEntry{});
        // A QComboBox selects its first line by itself when it was empty, so -1 must be set to
        // show that nothing is chosen.
        CB1->setCurrentIndex(-1);
        return;
    }
    TStringList lines;
    std::vector<TEntry> candidates;
    // A StandardID other than 0 marks a description that follows a standard directly. Its standard
    // is added first, which the selection below relies on. Each line carries its index in
    // candidates as its number.
    if (borehole->StandardID() != 0) {
        lines.AddObjectInt(ownStandard->Name(), int(candidates.size()));
        candidates.push_back(TEntry{nullptr, ownStandard});
    }
    for (int s = 0; s < UGL_Config->StandardCount(); ++s) {
        const TQClass_UGL_Conf_Standard* standard = UGL_Config->Standard(s);
        const TQClass_UGL_Conf_DescriptionTypes* types = standard ? standard->UGL_Conf_DescriptionTypes() : nullptr;
        for (int t = 0; types && t < types->Count(); ++t)
            if (TQClass_UGL_Conf_DescriptionType* type = types->DescriptionType(t)) {
                lines.AddObjectInt(standard->Name() + QLatin1Char(' ') + type->DescriptionTypeName(),
                                   int(candidates.size()));
                candidates.push_back(TEntry{type, nullptr});
            }
    }
    borehole->RemoveExistingDescriptionTypesFromList(lines);
    for (int i = 0; i < lines.Count(); ++i) add(lines[i], candidates[std::size_t(lines.ObjectInt(i))]);

    int selected = -1;
    if (borehole->StandardID() != 0) {
        selected = 0;
    } else if (!borehole->DescriptionTypeMacro().isEmpty()) {
        for (int i = 0; i < int(FEntries.size()); ++i)
            if (const TQClass_UGL_Conf_DescriptionType* type = FEntries[std::size_t(i)].DescriptionType;
                type && type->DescriptionTypeDataSourceMacro().compare(borehole->DescriptionTypeMacro(),
                                                                       Qt::CaseInsensitive) == 0)
                selected = i;
    }
    CB1->setCurrentIndex(selected);
}

void TQFRM_UGL_Borehole::CB1Change() {
    TQClass_UGL_Borehole* borehole = Borehole();
    const int index = CB1->currentIndex();
    if (FInSetup || !borehole || index < 0 || index >= int(FEntries.size())) return;
    // A copy, because FillList rebuilds FEntries and would invalidate a reference.
    const TEntry entry = FEntries[std::size_t(index)];
    const bool byStandard = UGL_Config && !UGL_Config->HasDescriptionTypes();
    if (byStandard) {
        if (!entry.Standard || entry.Standard->StandardID() == borehole->StandardID()) return;
    } else if (!entry.DescriptionType) {
        // the description's own older standard, or "unknown"
        return;
    }
    // Opened only after the FInSetup test above, which would otherwise end the handler at once.
    TFrameSetupScope setup(FInSetup);
    auto assign = [&] {
        if (byStandard) {
            borehole->SetStandardID(entry.Standard->StandardID());
        } else {
            borehole->SetDescriptionTypeMacro(entry.DescriptionType->DescriptionTypeDataSourceMacro());
            borehole->SetStandardID(0);
        }
    };
    if (ChangeUGLGUIDOn()) {
        assign();
    } else {
        // The question comes before anything is written. Any answer but Yes leaves the description
        // as it was, and FillList puts the box back to its current state.
        if (borehole->HasLayersOrSamples() &&
            MsgDlgButtons(GetText(5838) + QLatin1Char(' ') + GetText(5839), GetText(1732),
                          {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                          TMsgDlgType::mtConfirmation) != mrYes) {
            FillList();
            return;
        }
        // FillList selects by the values in the description, so the assignment has to precede it.
        assign();
        FillList();
        borehole->ClearAllDescriptionsAfterStandardChange();
    }
    borehole->TreeViewUI_RefreshChildNodes(false);
    RefreshClassName();
    PropertyChange(ChangeCode);
}

// ShowErrorMessage decides only about the message, not about the result. With an empty macro and
// StandardID 0 the frame is invalid; with StandardID 3 and no macro it is valid.
bool TQFRM_UGL_Borehole::FrameIsValid(bool ShowErrorMessage) {
    const TQClass_UGL_Borehole* borehole = Borehole();
    if (!borehole || !UGL_Config || !UGL_Config->HasDescriptionTypes()) return true;
    if (!borehole->DescriptionTypeMacro().isEmpty() || borehole->StandardID() != 0) return true;
    if (ShowErrorMessage) MsgDlgButtonsRes(5636, 1635, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK, TMsgDlgType::mtError);
    return false;
}

} // namespace quarvo
