// The bindings of TQFDQuery to edit controls. A plain control follows the field of the query's current record
// through one QDataWidgetMapper per query (the query's binding source), and every change the user makes is written
// to the field at once. A look-up control (a QComboBox) lists the long texts of a dictionary from its own helper
// table and writes the code of the chosen line into the field.
#pragma once

#include <QString>

class QWidget;

namespace quarvo {

class TQClass_Dictionary;
class TQFDQuery;

void QFDQuery_AddComponentLink(TQFDQuery& AQuery, QWidget* AComponent, const QString& ABindingFieldName);
// AComponent must be a QComboBox; anything else raises.
void QFDQuery_AddLookupComponentLink(TQFDQuery& AQuery, QWidget* AComponent, const QString& ABindingFieldName,
                                     TQClass_Dictionary* AQuarvoDictionary);

// Makes the two functions the query's binder (database/TQFDQuery.h).
void RegisterQFDQueryBinder();

} // namespace quarvo
