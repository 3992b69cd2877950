// The scenes of the analysis input parameters and of the mixed-sample command: the frame of a definition of the
// kernel configuration beside the frame of its numeric setting (with its kernel unit and unit systems), and the
// mixed-sample window in its help-picture form.
#include "ShotScenes.h"

#include "analyses/TQClass_Ostrel_Config.h"
#include "editors/management/Meth_DBSampleMixer.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "editors/measurement/TQFRM_InputProperty.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"

#include <QHBoxLayout>
#include <QWidget>

namespace quarvo::shots {

// Builds the configuration in memory first and then hands two of its objects to two frames: the
// property to Definition, its numeric part to Setting. Config is declared before Host, so the
// window and its child frames are destroyed first, while the objects they show still exist.
QImage InputPropertyScene(TShotSession& Session) {
    auto Config = CreateRoot<TQClass_Ostrel_Config>();
    const struct {
        const char* GUID;
        const char* Long;
        const char* Short;
    } Units[] = {{"{U1}", "degree", "°"}, {"{U2}", "radian", "rad"}};
    for (const auto& U : Units) {
        auto* Unit = Config->Ostrel_UnitConfig()->OstrelUnits()->AddClassToCollection<TQClass_Ostrel_Unit>();
        Unit->SetPVString(1, QLatin1String(U.GUID));
        Unit->SetPVString(2, QLatin1String(U.Long));
        // The degree sign is not ASCII, so this text is read as UTF-8; read as Latin-1, its two
        // bytes would become two characters.
        Unit->SetPVString(3, QString::fromUtf8(U.Short));
    }
    for (const char* Name : {"EC 7", "Imperial"}) {
        auto* System = Config->Ostrel_UnitConfig()->OstrelUnitSystems()->AddClassToCollection<TQClass_Ostrel_UnitSystem>();
        // The GUID is the name in braces: "EC 7" becomes "{EC 7}", the form in which field 20 of
        // the numeric setting names it below.
        System->SetPVString(1, QStringLiteral("{") + QLatin1String(Name) + u'}');
        System->SetPVString(2, QLatin1String(Name));
    }
    TQClass_InputProperties* List = Config->InputProperties();
    auto* Property = List->AddClassToCollection<TQClass_InputProperty>();
    Property->SetMacroName(QStringLiteral("Phi"));
    Property->SetPVString(3, QStringLiteral("Friction angle"));
    Property->SetPVString(7, QStringLiteral("phi_k"));
    Property->SetPVBoolean(10, true);
    Property->SetPVString(12, QStringLiteral("Strength"));
    auto* Cohesion = List->AddClassToCollection<TQClass_InputProperty>();
    Cohesion->SetMacroName(QStringLiteral("Coh"));
    // Refers to the second property by its GUID, so Cohesion has to be created before this line
    // can run.
    Property->SetPVString(11, Cohesion->PropertyGUID());
    // A reference and not a copy: the values set below go into the numeric part that belongs to
    // Property.
    TQClass_InputPropertyNumeric& Numeric = *Property->NumericDefinitions();
    Numeric.SetPVString(1, QStringLiteral("°"));
    Numeric.SetPVByte(2, 1);
    Numeric.SetPVReal(3, 0);
    Numeric.SetPVReal(4, 45);
    Numeric.SetPVReal(5, 20);
    Numeric.SetPVReal(6, 40);
    Numeric.SetPVReal(7, 30);
    Numeric.SetPVReal(8, 2.5);
    Numeric.SetPVString(9, QStringLiteral("25\n30\n35"));
    Numeric.SetPVBoolean(12, true);
    Numeric.SetPVBoolean(14, true);
    Numeric.SetPVString(15, QStringLiteral("mean, 5% quantile"));
    // The GUID of the degree unit from the table above; the two have to be changed together.
    Numeric.SetPVString(19, QStringLiteral("{U1}"));
    Numeric.SetPVString(20, QStringLiteral("{EC 7},{Imperial}"));

    // Qt::Window makes Host a window of its own although it has a parent; without the flag it
    // would be drawn inside the main window.
    QWidget Host(&Session.MainWindow(), Qt::Window);
    auto* Layout = new QHBoxLayout(&Host);
    auto* Definition = new TQFRM_InputProperty(&Host);
    auto* Setting = new TQFRM_InputPropertyNumeric(&Host);
    Definition->SetPropertyClassObject(Property, nullptr);
    Setting->SetPropertyClassObject(&Numeric, nullptr);
    // The list names the base class because the two pointers have different types, from which no
    // common element type could be deduced.
    for (TQ3PropertyFrame* Frame : std::initializer_list<TQ3PropertyFrame*>{Definition, Setting}) {
        Frame->SetupEdits();
        Frame->setFrameShape(QFrame::StyledPanel);
        // Equal stretch shares the width evenly, and the top alignment lets each frame keep its
        // own height instead of filling the row.
        Layout->addWidget(Frame, 1, Qt::AlignTop);
    }
    Host.resize(860, 700);
    Host.show();
    return Picture(Host);
}

// Switches the form to its help-picture mode before the modal run starts. The lambda holds Form by
// reference, which is sound because Form lives until the picture has been returned.
QImage SampleMixerScene(TShotSession& Session) {
    TSampleMixer Form(&Session.MainWindow());
    Form.SetHelpCtrlClassMode();
    return PictureOfModal([&] { ExecModal(Form); });
}

} // namespace quarvo::shots
