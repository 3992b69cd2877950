#pragma once

namespace quarvo {

// The reports' share of start-up: the object frames get their measurement-data lists from here.
void RegisterClassIds_reports();

} // namespace quarvo
