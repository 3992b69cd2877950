// The databases of the application as the items of a list view, for the windows that let the user choose one.
#pragma once

namespace quarvo {

class TQE_CustomListViewHandler;

// One list item per database of the application of every connection kind (ADO, FireDAC, remote), in list order;
// nothing without an application or its database list.
void ListViewUI_AddApplicationDatabases(TQE_CustomListViewHandler* AListViewHandler);

} // namespace quarvo
