// What the pages of a report's settings share: the programme list of a measurement data type, the parameter named
// in an entry's last square brackets, and the parameter button that first asks the report for its data source.
#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QGridLayout;

namespace quarvo {

class TQ3PropertyFrame;
class TQ_Quarvo;
class TQuarvoButtonEdit;
class TQuarvoImage;

namespace reportpages {

// The grid at the top of the page above a stretch, the spin edits kept at their height, the page as high as it needs.
void PlaceOnPage(TQ3PropertyFrame* APage, QGridLayout* AGrid);

// "<All parameters>": the first programme entry, stored as an empty programme name.
QString AllParamsPlaceHolderText();

// The programmes of the data type ADatType in the system's measurement description, after APlaceHolder, with
// AStored selected (none when the list lacks it) or the first entry when AStored is empty. A data type the
// description does not know leaves the list as it is; false then.
bool FillProgrammeList(QComboBox* AList, const QString& ADatType, const QString& AStored,
                       const QString& APlaceHolder);

// The data-type edit (a three-dots button beside its 16 x 16 image) and the editable programme box.
void SetupDataTypeControls(TQuarvoButtonEdit* AEdit, TQuarvoImage* ALegend, QComboBox* AProgrammes);
// The table choice dialog (caption 3141, list 2380, the report image, no options) for property APropID of AObject
// with the edit's entry, at the page's centre; on OK the edit shows the chosen entry with its image.
void ChooseDataType(TQ3PropertyFrame* APage, TQ_Quarvo* AObject, int APropID, TQuarvoButtonEdit* AEdit,
                    TQuarvoImage* ALegend);
// The programme name of a list entry: empty for APlaceHolder.
inline QString ProgrammeOfEntry(const QString& AEntry, const QString& APlaceHolder) {
    return AEntry == APlaceHolder ? QString() : AEntry;
}
// The image of report settings in the table choice.
inline constexpr quint16 ReportImage = 70;

// The text inside the last pair of square brackets of AEntry, trimmed; empty without "]".
QString BracketParameter(const QString& AEntry);

// The parameter button of a settings object: with a data source of the report above AObject, the bracket macro
// editor (caption 3050) on property 1 with the edit's text at the page's centre, and on OK the edit shows the
// result. Without a data source only the report's message 3729; without a report nothing.
void EditParameterWithBracketMacro(TQ3PropertyFrame* APage, TQ_Quarvo* AObject, TQuarvoButtonEdit* AEdit);
// EditParameterWithBracketMacro on AObject() when the edit's button is pressed or the edit is entered, not while
// AInSetup is raised; the focus then goes back to the property tree.
void OnParameterButton(TQ3PropertyFrame* APage, TQuarvoButtonEdit* AEdit, const bool& AInSetup,
                       std::function<TQ_Quarvo*()> AObject);

} // namespace reportpages
} // namespace quarvo
