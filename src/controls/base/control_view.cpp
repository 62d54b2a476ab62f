#include "controls/base/control_view.h"

// TODO(base): stop and free the running animation once views can play one.
CVueChamp::~CVueChamp() = default;

CVueChamp_Win32::~CVueChamp_Win32() = default;
