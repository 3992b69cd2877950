// The scenes of the analysis input values: the input-values page in its row layout (a list, a range and a depth
// profile with its grid), and the same kind of set inside a graphic document, where every value keeps two rows.
#include "ShotScenes.h"

#include "admin/frames/TQFRM_InputPropertiesValues.h"
#include "document/TQClass_Graphic.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TQuarvoOM.h"

#include <QVBoxLayout>
#include <QWidget>

namespace quarvo::shots {

namespace {

using enum TInputPropertyVariationType;

TQClass_InputProperty* Define(TQClass_InputProperties& AList, const char* ADescription, const char* AUnit) {
    auto* Property = AList.AddClassToCollection<TQClass_InputProperty>();
    Property->SetMacroName(QString::fromLatin1(ADescription).left(3));
    Property->SetPVString(3, QLatin1String(ADescription));
    TQClass_InputPropertyNumeric* Numeric = Property->NumericDefinitions();
    Numeric->SetPVString(1, QString::fromUtf8(AUnit));
    Numeric->SetPVByte(2, 1);
    Numeric->SetPVReal(8, 0.5);
    for (int Allow : {11, 12, 13, 14}) Numeric->SetPVBoolean(Allow, true);
    Property->SortID = AList.Count();
    return Property;
}

// Friction angle as a list, cohesion as a range, the layer depths with the stiffness of each depth.
std::unique_ptr<TQClass_InputPropertiesValues> SceneSet(TQClass_InputProperties& AList) {
    Define(AList, "Friction angle", "°");
    Define(AList, "Cohesion", "kN/m²");
    TQClass_InputProperty* Depth = Define(AList, "Layer depth", "m");
    TQClass_InputProperty* Stiffness = Define(AList, "Stiffness", "MN/m²");
    Depth->NumericDefinitions()->SetPVBoolean(16, true);
    Depth->NumericDefinitions()->SetPVString(17, Stiffness->PropertyGUID());
    auto Set = CreateRoot<TQClass_InputPropertiesValues>();
    Set->PrepareFromConfig(&AList, nullptr, QString(), {});
    TQClass_InputPropertyValue* Friction = Set->Value(0);
    Friction->SetVariationType(ipnt_list);
    Friction->SetInputValueList(QStringLiteral("25.0,30.0,35.0"));
    Friction->SetPVBoolean(8, true);
    TQClass_InputPropertyValue* Cohesion = Set->Value(1);
    Cohesion->SetVariationType(ipnt_increment);
    Cohesion->SetIncrementStart(0), Cohesion->SetIncrementEnd(20), Cohesion->SetIncrement(5);
    TQClass_InputPropertyValue* Depths = Set->Value(2);
    Depths->SetVariationType(ipnt_list);
    Depths->SetInputValueList(QStringLiteral("0.0,2.5,6.0"));
    Set->Value(3)->SetInputValueList(QStringLiteral("12.0,25.0,40.0"));
    return Set;
}

QImage PageScene(TShotSession& Session, TQClass_InputPropertiesValues& ASet) {
    RegisterProgramPropertyFrames();
    QWidget Host(&Session.MainWindow(), Qt::Window);
    auto* Page = new TQFRM_InputPropertiesValues(&Host);
    Page->resize(560, Page->height());
    Page->SetPropertyClassObject(&ASet, nullptr);
    Page->SetupEdits();
    Host.resize(std::max(Page->width(), 560) + 20, Page->height() + 20);
    Page->move(10, 10);
    Host.show();
    return Picture(Host);
}

} // namespace

QImage InputValuesPageScene(TShotSession& Session) {
    auto List = CreateRoot<TQClass_InputProperties>();
    auto Set = SceneSet(*List);
    return PageScene(Session, *Set);
}

QImage InputValueTwoRowsScene(TShotSession& Session) {
    auto List = CreateRoot<TQClass_InputProperties>();
    auto Graphic = CreateRoot<TQClass_Graphic>();
    auto Set = SceneSet(*List);
    // a value set of a layer query in a log column lies inside its graphic document
    Set->ParentQuarvo = Graphic.get();
    return PageScene(Session, *Set);
}

} // namespace quarvo::shots
