// What the pages of the kernel objects share: the input-value sub-pages, which are reached through the frame
// registry (their classes live in a higher layer), the watch on the values such a sub-page edits, and the
// unit-system drop-down lists.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QString>

#include <functional>

class QComboBox;

namespace quarvo {

class TQClass_InputPropertiesValues;
class TQClass_InputPropertyValue;
class TQClass_Ostrel_Config;

namespace kernelpages {

// The program's kernel configuration; none.
TQClass_Ostrel_Config* KernelConfig();

// A sub-page of the registered frame class of that name, owned by AOwner, linked to AParentFrame and placed; none
// when the class is not registered.
TQ3PropertyFrame* CreateNamedSubFrame(const char* AFrameClassName, QWidget* AOwner, const QString& AName, int ALeft,
                                      int ATop, TQ3PropertyFrame* AParentFrame);

// AOnChange runs after every change of the value that its own event reports (after the handler bound before),
// as long as AGuard lives.
void WatchValue(TQClass_InputPropertyValue* AValue, QObject* AGuard, std::function<void()> AOnChange);
// The same for every value of the set.
void WatchValues(TQClass_InputPropertiesValues* ASet, QObject* AGuard, const std::function<void()>& AOnChange);

// The list holds the user names of the kernel unit systems valid for the use (1 ground mass, 2 foundation, 3
// analysis) with the systems as item data; the one with the GUID is selected, none when no name matches.
void FillUnitSystems(QComboBox* AList, quint8 AValidFor, const QString& ASelectedGUID);
// The GUID of the chosen unit system; empty when the entry carries none.
QString ChosenUnitSystemGUID(const QComboBox* AList);

// "Count of variations: " + the count text.
QString VariationCaption(const QString& ACount);

// Hides the unit-system label and list of a result object's page, moves the comment label up to the list label's
// place and enlarges the memo's top by the same distance.
void HideUnitSystem(QWidget* AUnitLabel, QWidget* AUnitList, QWidget* ACommentLabel, QWidget* AMemo);

} // namespace kernelpages
} // namespace quarvo

namespace quarvo {
// Registers the page classes of the kernel objects and definitions (at start-up, with the class numbers).
void RegisterKernelPages();
} // namespace quarvo
