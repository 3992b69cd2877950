// What the pages of data-sequence columns share: millimetre edits of stored tenths, whole-number spin edits, the
// break-distance dialog, labels that answer a click, and the nearest enclosing object of a class.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QtGlobal>

#include <functional>

class QHBoxLayout;
class QObject;
class QWidget;

namespace quarvo {

class TQ3PropertyFrame;
class TQClass_DataSeqTable;
class TQClass_ValueAxisParams;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

namespace chartpages {

// A real spin edit of one decimal, step 1, from AMin to AMax millimetres.
void SetupTenthsSpin(TQuarvoSpinEdit* ASpin, double AMin, double AMax);
// Shows stored tenths of a millimetre in millimetres.
void ShowTenths(TQuarvoSpinEdit* ASpin, int ATenths);
// The edit's checked value (limited to its range) times 10, rounded half to even, held inside 16 bits.
qint16 StoredTenths(const TQuarvoSpinEdit* ASpin);
// A whole-number spin edit from AMin to AMax, step 1.
void SetupIntSpin(TQuarvoSpinEdit* ASpin, int AMin, int AMax);
// The limits of a value axis's step edit: 1 to 100 on a logarithmic axis, else up to 1,000,000 and at least a
// hundredth of the user range from AFrom to ATo (0 without a user range).
void ApplyValueAxisStepLimits(const TQClass_ValueAxisParams& AParams, TQuarvoSpinEdit* AStep, double AFrom,
                              double ATo);

// The break distance in metres (0.1 to 10000.0, two decimals, step 1.0), captioned 3233 with ":" and labelled
// "[m] :", at the top-left corner of ALabel. True on OK with the limited value in AValue; false leaves it.
bool ExecuteBreakDistanceDialog(double& AValue, QWidget* ALabel);

// The break distance of a field that was entered: the dialog with AStored; on OK AStore takes the value, the field
// shows it (its change handler quiet) and APage posts 203. The focus goes back to the property tree in every case.
void EnterBreakDistance(TQ3PropertyFrame* APage, TQuarvoSpinEdit* AField, QWidget* ALabel, bool& AInSetup,
                        double AStored, const std::function<void(double)>& AStore);

// The decimals of a value table (the page's object): the switch (1226 with a colon) and the count (0 to 5, one
// digit) in a row; each change is stored with 202, and the count is enabled exactly while the switch is on.
QHBoxLayout* AddTableDecimals(TQ3PropertyFrame* APage, TQuarvoCheckBox* ASwitch, TQuarvoSpinEdit* ACount,
                              const bool& AInSetup);
// The stored decimals shown in the pair.
void ShowTableDecimals(const TQClass_DataSeqTable& ATable, TQuarvoCheckBox* ASwitch, TQuarvoSpinEdit* ACount);

// Runs AHandler when ALabel is clicked with the left button, not while AInSetup is raised.
void OnLabelClick(QObject* AContext, QWidget* ALabel, const bool& AInSetup, std::function<void()> AHandler);

// The nearest ancestor of AObject (not AObject itself) of class T; none without one.
template <class T> T* EnclosingOf(const TQ_Quarvo* AObject) {
    for (TQ_Quarvo* parent = AObject ? AObject->ParentQuarvo : nullptr; parent; parent = parent->ParentQuarvo)
        if (auto* found = dynamic_cast<T*>(parent)) return found;
    return nullptr;
}

} // namespace chartpages
} // namespace quarvo
