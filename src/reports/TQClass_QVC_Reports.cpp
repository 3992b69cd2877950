/*
 * Carries two kinds of quick-view settings between a configuration object and a report definition.
 * ReportHandlesQVConfig decides from the object's run-time class and the report's kind whether the
 * two fit, and both the fill and the apply function start with that test, so they agree on what is
 * handled. When filling returns false, the configuration has been left as it was.
 */
#include "reports/TQClass_QVC_Reports.h"

#include "base/QuarvoTexts.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "reports/TQClass_Report.h"

namespace quarvo {

// ---------------------------------------------------------------------------------------------------------------
// The comparison list

QUARVO_CLASS_IMPL(TQClass_QVC_ListComparison)

void TQClass_QVC_ListComparison::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
}

void TQClass_QVC_ListComparison::InitRuntime() {
    inherited::InitRuntime();
    StateIndex = 0;
}

void TQClass_QVC_ListComparison::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(3685);
}

QString TQClass_QVC_ListComparison::GetUserClassName() const {
    return GetText(6186);
}

// ---------------------------------------------------------------------------------------------------------------
// The measurement program

QUARVO_CLASS_IMPL(TQClass_QVC_MesProgram)

void TQClass_QVC_MesProgram::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
}

void TQClass_QVC_MesProgram::InitRuntime() {
    inherited::InitRuntime();
    StateIndex = 0;
}

void TQClass_QVC_MesProgram::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8483);
}

QString TQClass_QVC_MesProgram::GetUserClassName() const {
    return GetText(6124);
}

// ---------------------------------------------------------------------------------------------------------------
// The exchange with a report

bool ReportHandlesQVConfig(const TQClass_Report& AReport, const TQ_Quarvo& AConfig) {
    // A list-comparison report can accept this class and the program class below, because
    // GetMesProgram has a branch for it too.
    if (dynamic_cast<const TQClass_QVC_ListComparison*>(&AConfig)) return AReport.IsListComparison();
    if (dynamic_cast<const TQClass_QVC_MesProgram*>(&AConfig)) {
        // The outputs are thrown away; all that matters here is whether the report can deliver a
        // program.
        QString type, program;
        bool withType = true;
        return AReport.GetMesProgram(type, program, withType);
    }
    return false;
}

bool FillReportQVConfig(const TQClass_Report& AReport, TQ_Quarvo& AConfig) {
    if (!ReportHandlesQVConfig(AReport, AConfig)) return false;
    if (auto* list = dynamic_cast<TQClass_QVC_ListComparison*>(&AConfig)) {
        const TQClass_ListComparisonBase* base =
            AReport.GetListComparison() ? AReport.GetListComparison()->GetBase() : nullptr;
        // The test above looks only at the report's kind for this class, so the base can still be
        // missing here.
        if (!base) return false;
        list->DataType = base->DataType();
        list->SetListGroup(base->ListGroup());
        list->SetListname(base->Listname());
        return true;
    }
    // The reference cast cannot throw: the test above lets only two classes through, and the list
    // class has already returned.
    auto& program = dynamic_cast<TQClass_QVC_MesProgram&>(AConfig);
    QString type, name;
    bool withType = true;
    // The result needs no check, since the same call has just succeeded inside
    // ReportHandlesQVConfig.
    AReport.GetMesProgram(type, name, withType);
    program.SetDatType(type);
    program.SetMesProgram(name);
    program.WithDatTypeSelect = withType;
    return true;
}

bool ApplyReportQVConfig(TQClass_Report& AReport, const TQ_Quarvo& AConfig) {
    if (!ReportHandlesQVConfig(AReport, AConfig)) return false;
    if (const auto* list = dynamic_cast<const TQClass_QVC_ListComparison*>(&AConfig)) {
        TQClass_ListComparisonBase* base =
            AReport.GetListComparison() ? AReport.GetListComparison()->GetBase() : nullptr;
        if (!base) return false;
        // DataType is not written back; it is filled in only for choosing among the lists. True
        // follows even when both names are unchanged.
        base->SetListGroup(list->ListGroup());
        base->SetListname(list->Listname());
        return true;
    }
    const auto& program = dynamic_cast<const TQClass_QVC_MesProgram&>(AConfig);
    // WithDatTypeSelect stays behind, and for a list comparison SetMesProgram does not use the
    // data type either.
    return AReport.SetMesProgram(program.DatType(), program.MesProgram());
}

} // namespace quarvo
